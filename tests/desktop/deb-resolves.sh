#!/usr/bin/env bash
# Would `apt-get install ./numoria_*.deb` on a fresh Debian install everything
# the package needs? Simulated against an empty dpkg status (nothing
# installed) and without recommended packages, from this machine's package
# lists. Skipped (77) when apt has no package lists.
# usage: deb-resolves.sh OUT_DIR
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: see the head of $0 ($# arguments given)" >&2; exit 2; }
command -v apt-get >/dev/null || { echo "no apt-get: skipped"; exit 77; }
deb=$(ls "$1"/*.deb)
if ! apt-cache show libqt6core6 >/dev/null 2>&1; then
  echo "apt has no package lists (apt-get update): skipped"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/numoria-apt.XXXXXX")
trap 'rm -rf "$work"' EXIT
: >"$work/status"
# A private status and no cache files, so the machine's own apt state is
# neither read nor written.
plan=$(apt-get install --simulate --no-install-recommends \
  -o Dir::State::status="$work/status" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= \
  -o Debug::NoLocking=1 "$(realpath "$deb")" 2>&1)
rc=$?
if [ $rc -ne 0 ]; then
  echo "$plan" >&2
  echo "FAIL: apt cannot install the package on an empty system" >&2
  exit 1
fi
installs=$(grep -c '^Inst ' <<<"$plan")
echo "apt would install $installs packages, among them:"
grep -E '^Inst (numoria|fonts-ipafont-gothic|qt6-translations-l10n|libqt6(core|gui|widgets|printsupport)6|libcups2) ' <<<"$plan"
for p in numoria fonts-ipafont-gothic qt6-translations-l10n libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
  libcups2; do
  grep -q "^Inst $p " <<<"$plan" || { echo "FAIL: $p would not be installed" >&2; exit 1; }
done
