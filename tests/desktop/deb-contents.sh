#!/usr/bin/env bash
# The package unpacked into a scratch root (dpkg -x): its control fields, its
# dependencies, and the program, launcher, icons and metainfo in their places.
# usage: deb-contents.sh OUT_DIR APP_ID VERSION "ICON SIZES"
set -uo pipefail
[ $# -eq 4 ] || { echo "usage: see the head of $0 ($# arguments given)" >&2; exit 2; }
here=$(dirname "$0")
. "$here/common.sh"
need_tools dpkg dpkg-deb dpkg-query desktop-file-validate appstreamcli readelf ldd od

out=$1 id=$2 version=$3 sizes=$4
deb=$(ls "$out"/*.deb)
root=$out/root
rm -rf "$root"
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x $deb" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = numoria ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project is $version"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -ge 3 ] || fail "no long description"
[ "$(basename "$deb")" = "numoria_${version}_$(dpkg --print-architecture).deb" ] || fail "file name $(basename "$deb")"

# Every file belongs to root, as dpkg would install it.
others=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$others" ] || fail "files not owned by root: $others"

check_tree "$root/usr" "$id" "$version" "$sizes"
[ -x "$root/usr/bin/numoria" ] || fail "no program at usr/bin/numoria"
# The command line's options complete in bash: the file bash-completion
# loads for the program, which defines a completion for it.
completion=$root/usr/share/bash-completion/completions/numoria
if [ ! -f "$completion" ]; then
  fail "no bash completion at usr/share/bash-completion/completions/numoria"
else
  bash -n "$completion" || fail "the bash completion is not valid bash"
  grep -q 'complete -F _numoria numoria' "$completion" || fail "the bash completion completes nothing for numoria"
  grep -q -- '--answer-key' "$completion" || fail "the bash completion lacks the command line's options"
fi
[ -s "$root/usr/share/doc/numoria/copyright" ] || fail "no usr/share/doc/numoria/copyright"
grep -q '^License: OFL-1.1' "$root/usr/share/doc/numoria/copyright" || fail "copyright: no licence stanza for the glyph font"

# Dependencies: the runtime packages the program and its window need (Qt's
# translations among them, for Qt's dialogs in Japanese), each satisfied by a
# package installed here.
depends=$(field Depends)
note "Depends: $depends"
declare -A named=()
IFS=',' read -ra relations <<<"$depends"
for rel in "${relations[@]}"; do
  ok=0
  IFS='|' read -ra alts <<<"$rel"
  for alt in "${alts[@]}"; do
    alt=$(echo "$alt" | sed 's/^ *//; s/ *$//')
    pkg=${alt%% *}; pkg=${pkg%%:*}
    named[$pkg]=1
    have=$(dpkg-query -W -f='${db:Status-Abbrev} ${Version}' "$pkg" 2>/dev/null | grep '^ii' | awk '{print $2}')
    [ -n "$have" ] || continue
    if [[ $alt =~ \((<<|<=|=|>=|>>)\ *([^\)]*)\) ]]; then
      op=${BASH_REMATCH[1]} want=${BASH_REMATCH[2]}
      case $op in '<<') op=lt;; '<=') op=le;; '=') op=eq;; '>=') op=ge;; '>>') op=gt;; esac
      dpkg --compare-versions "$have" "$op" "$want" || continue
    fi
    ok=1
  done
  [ $ok = 1 ] || fail "dependency not satisfied on this system: $rel"
done
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libcups2 fonts-ipafont-gothic qt6-translations-l10n \
  libc6 libstdc++6; do
  [ -n "${named[$pkg]:-}" ] || fail "Depends does not name $pkg"
done

# Each library the program links against directly resolves here and comes
# from a package that Depends names.
prog=$root/usr/bin/numoria
if [ -x "$prog" ]; then
  missing=$(ldd "$prog" | grep 'not found')
  [ -z "$missing" ] || fail "libraries not found: $missing"
  for lib in $(readelf -d "$prog" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    # ldd names the dynamic loader by its path, the others by their soname.
    path=$(ldd "$prog" | awk -v l="$lib" '$1 == l { print $3 } $1 ~ ("/" l "$") { print $1 }')
    [ -n "$path" ] || { fail "$lib: not resolved"; continue; }
    real=$(readlink -f "$path")
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$real" 2>/dev/null || dpkg -S "${path#/usr}" 2>/dev/null)
    owner=${owner%%:*}
    [ -n "$owner" ] || { fail "$lib ($path) belongs to no package"; continue; }
    [ -n "${named[$owner]:-}" ] || fail "$lib comes from $owner, which Depends does not name"
  done
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "package contents OK"
