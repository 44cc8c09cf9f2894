#!/usr/bin/env bash
# Two programs that each start the private spooler: the second waits for the
# first to be gone, then prints on a spooler whose emulated printer lives
# (the first one's daemons went with it).
#
#   spooler_turns.sh SPOOLER_HELPER NUMORIA
set -euo pipefail
helper=$1 numoria=$2
scratch=$(mktemp -d)
trap 'kill "${first_pid:-}" "${second_pid:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT

QT_QPA_PLATFORM=offscreen "$numoria" --pdf "$scratch/sheet.pdf" --sheets 1 >/dev/null

coproc FIRST { exec "$helper" 2>"$scratch/first.log"; }
first_pid=$FIRST_PID
first_out=${FIRST[0]} first_in=${FIRST[1]}
IFS= read -r -t 120 first_server <&"$first_out" || { echo "the first spooler did not start"; cat "$scratch/first.log"; exit 1; }

# The second through pipes of its own (bash keeps one coprocess at a time).
mkfifo "$scratch/second.in" "$scratch/second.out"
"$helper" <"$scratch/second.in" >"$scratch/second.out" 2>"$scratch/second.log" &
second_pid=$!
exec {second_in}>"$scratch/second.in" {second_out}<"$scratch/second.out"

echo quit >&"$first_in"
wait "$first_pid" || true
first_pid=

IFS= read -r -t 120 second_server <&"$second_out" || { echo "the second spooler did not start"; cat "$scratch/second.log"; exit 1; }
if [ "$second_server" = "$first_server" ]; then echo "both spoolers at $first_server"; exit 1; fi

CUPS_SERVER=$second_server lp -d numoria-test "$scratch/sheet.pdf" >/dev/null
echo "wait 1" >&"$second_in"
IFS= read -r -t 60 completed <&"$second_out" || completed=0
echo quit >&"$second_in"
if [ "$completed" != 1 ]; then
  echo "the second spooler completed $completed jobs, not 1"
  cat "$scratch/second.log"
  exit 1
fi
echo "the second spooler started after the first was gone, and printed"
