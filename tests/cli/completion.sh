#!/usr/bin/env bash
# usage: completion.sh COMPLETION-FILE
# The bash completion offers exactly the printer names --list-printers gives,
# one a line, spaces and Japanese letters included.
set -u
completion=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cat >"$dir/numoria" <<'STUB'
#!/bin/sh
[ "$1" = --list-printers ] || exit 2
printf '%s\n' 'classroom' 'Room 5 Laser' '職員室'
STUB
chmod +x "$dir/numoria"
PATH=$dir:$PATH
source "$completion"
fails=0
check() {  # typed-so-far, expected words...
  local cur=$1; shift
  COMP_WORDS=(numoria --printer "$cur"); COMP_CWORD=2
  _numoria
  local got; got=$(printf '%s|' "${COMPREPLY[@]}")
  local want; want=$(printf '%s|' "$@")
  [ "$got" = "$want" ] || { echo "completing '$cur': got '$got', want '$want'"; fails=$((fails + 1)); }
}
check '' classroom 'Room\ 5\ Laser' 職員室
check 'Ro' 'Room\ 5\ Laser'
check '職' 職員室
check 'x'
exit $fails
