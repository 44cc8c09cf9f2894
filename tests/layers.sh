#!/usr/bin/env bash
# Each layer includes only from itself and the layers below it, and the two
# lowest use the standard library only:
#   problems/  problems/
#   types/     problems/ types/
#   render/    problems/ render/ (and Qt)
#   app/       everything above (and Qt)
# usage: layers.sh SOURCE_DIR
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 SOURCE_DIR" >&2; exit 2; }
cd "$1" || exit 2

failures=0
# check LAYER "ALLOWED LAYERS" STD_ONLY(0|1)
check() {
  local layer=$1 allowed=$2 std_only=$3 line file text target
  while IFS= read -r line; do
    file=${line%%:*}
    text=${line#*:}
    text=${text#*:}
    target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"/]*\)\/.*/\1/p' <<<"$text")
    [ -n "$target" ] || continue
    case " $allowed " in *" $target "*) ;; *)
      echo "FAIL: $file includes from $target/: $text" >&2
      failures=$((failures + 1));;
    esac
  done < <(grep -rn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$layer")
  if [ "$std_only" = 1 ]; then
    while IFS= read -r line; do
      echo "FAIL: $layer/ is standard library only: $line" >&2
      failures=$((failures + 1))
    done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(Q|qt)' "$layer")
  fi
}

check problems "problems" 1
check types "problems types" 1
check render "problems render" 0
check app "problems types render app" 0

[ "$failures" -eq 0 ] || { echo "$failures include(s) against the layering" >&2; exit 1; }
echo "layers OK"
