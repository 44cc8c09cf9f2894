#!/usr/bin/env bash
# The program unpacked from the package starts without a display and stays
# up with its window shown: first on Qt's offscreen platform, then on a
# virtual X server, where the window's navy face must appear on the screen.
# usage: deb-starts.sh OUT_DIR
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: see the head of $0 ($# arguments given)" >&2; exit 2; }
here=$(dirname "$0")
. "$here/common.sh"
need_tools xvfb-run xauth import od

out=$1
prog=$out/root/usr/bin/numoria
[ -x "$prog" ] || { echo "FAIL: no program at $prog (run the contents test first)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/numoria-start.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work
chmod 700 "$work"

# run_two_seconds LOG: runs the program for two seconds; fails when it ended
# by itself before that.
run_two_seconds() {
  "$prog" >"$1" 2>&1 &
  local pid=$!
  sleep 2
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"; wait "$pid" 2>/dev/null
    return 0
  fi
  wait "$pid"; local rc=$?
  echo "the program ended by itself with status $rc:" >&2
  cat "$1" >&2
  return 1
}

QT_QPA_PLATFORM=offscreen run_two_seconds "$work/offscreen.log" \
  || fail "does not keep running on the offscreen platform"
note "offscreen: running after 2 s"

# From the command line, with no display at all: two sheets saved, told on
# standard output.
line=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en CUPS_SERVER=/nonexistent/cups.sock \
  "$prog" --pdf "$work/sheets.pdf" --sheets 2 --set 482913 2>"$work/cli.log")
rc=$?
[ $rc -eq 0 ] || fail "the command line ended with status $rc: $(cat "$work/cli.log")"
[ "$line" = "Set 482913: sheets 1-2 saved to $work/sheets.pdf" ] || fail "the command line said '$line'"
[ -s "$work/sheets.pdf" ] || fail "the command line saved no PDF"
note "command line: $line"

# On the X server: the program's screen is grabbed while it runs.
cat >"$work/on-x.sh" <<INNER
#!/usr/bin/env bash
set -u
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
"$prog" >"$work/x.log" 2>&1 &
pid=\$!
sleep 2
kill -0 \$pid 2>/dev/null || { echo "ended by itself:"; cat "$work/x.log"; exit 1; }
import -window root -depth 8 "rgb:$work/screen.rgb"
rc=\$?
kill \$pid; wait \$pid 2>/dev/null
exit \$rc
INNER
chmod +x "$work/on-x.sh"
if xvfb-run -a -s "-screen 0 640x480x24" "$work/on-x.sh" >&2; then
  # Pixels of the window's navy background (#000080) on the otherwise black
  # screen: the 296 x 393 client area is mostly navy; ask for half of it.
  navy=$(od -An -v -tx1 -w3 "$work/screen.rgb" | grep -c '^ 00 00 80$')
  note "X: $navy navy pixels on the screen"
  [ "$navy" -ge $((296 * 393 / 2)) ] || fail "X: the window does not show ($navy navy pixels)"
else
  fail "X: the program did not keep running, or the screen could not be grabbed"
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "program starts and shows its window"
