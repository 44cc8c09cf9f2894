#!/usr/bin/env bash
# cmake --install of the build tree into a scratch DESTDIR under /usr, then
# the launcher, the metainfo and the icons are checked where they landed.
# usage: install.sh BUILD_DIR APP_ID VERSION "ICON SIZES"
set -uo pipefail
[ $# -eq 4 ] || { echo "usage: see the head of $0 ($# arguments given)" >&2; exit 2; }
here=$(dirname "$0")
. "$here/common.sh"
need_tools cmake desktop-file-validate appstreamcli od

build=$1 id=$2 version=$3 sizes=$4
scratch=$(mktemp -d "${TMPDIR:-/tmp}/numoria-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

if ! DESTDIR=$scratch cmake --install "$build" --prefix /usr >"$scratch.log" 2>&1; then
  cat "$scratch.log" >&2; rm -f "$scratch.log"
  echo "FAIL: cmake --install failed" >&2
  exit 1
fi
rm -f "$scratch.log"
[ -z "$(find "$scratch" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "installed outside the prefix: $(ls "$scratch")"

check_tree "$scratch/usr" "$id" "$version" "$sizes"
note "checked $(find "$scratch" -type f | wc -l) installed files"
[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "install tree OK"
