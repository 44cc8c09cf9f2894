# Sourced by tools/windows/test after its GO in the installed window, while
# the private scheduler ($server) runs (without one the program does not
# start under Wine here): 「PDFに保存…」
# (Save as PDF…) in the installed program's window, under Xvfb with xdotool,
# as a teacher does it: 枚数 36, Save as PDF…, OK in the small dialog (one
# file), a file name typed into Windows's own save dialog. The file's 36
# pages are compared with the Linux program's --pdf of the same set (its
# number read from the document's title), page by page (compare_pages).
# The paper in force is the scheduler's printer's, A4, as the Linux --pdf's.

pdf_window_check() {
  local dir=$pages/pdf-window
  local saved=$dir/class.pdf linux_pdf=$dir/linux.pdf script=$tmp/pdf-window.sh shot=$tmp/pdf-window.png
  mkdir -p "$dir"
  rm -f "$saved" "$linux_pdf" "$shot" "$tmp/pdf-window.log" "$tmp/pdf-window.found"
  # Wine's drive Z: is the root (asking winepath would start a wineserver
  # with no display, which the window would then show itself on).
  local windows_path=Z:${saved//\//\\}
  cat >"$script" <<'WINDOW'
set -u
"$WINE" "$INSTALLED/numoria.exe" >>"$LOG" 2>&1 &
id=$(timeout 240 xdotool search --sync --onlyvisible --name '^Numoria[0-9]' | head -n1)
[ -n "$id" ] || { echo "the window did not show" >>"$LOG"; import -window root "$SHOT"; exit 1; }
# The button stands at (164, 302), 124 x 30: clicked once its light face
# shows over the navy.
shows() {
  local mean
  mean=$(import -window "$id" png:- 2>/dev/null |
    convert png:- -crop 124x30+164+302 +repage -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null) || return 1
  awk -v m="${mean:-0}" 'BEGIN { exit !(m > 0.5) }'
}
for _ in $(seq 240); do shows && break; sleep 0.5; done
shows || { echo "the Save as PDF button did not show" >>"$LOG"; exit 1; }
# 枚数 (137, 15, 50 x 31): the whole class set.
xdotool mousemove --window "$id" 162 30 click 1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 36
xdotool mousemove --window "$id" 226 317 click 1
# The small dialog and the save dialog are both titled Save as PDF (PDFに保存).
dialog() {
  xdotool search --onlyvisible --name '(Save as PDF|PDFに保存)' 2>/dev/null | grep -vx "${1:-none}" | head -n1
}
small=
for _ in $(seq 120); do small=$(dialog); [ -n "$small" ] && break; sleep 0.5; done
[ -n "$small" ] || { echo "the small dialog did not show" >>"$LOG"; import -window root "$SHOT"; exit 1; }
xdotool windowfocus --sync "$small" 2>/dev/null || true
xdotool key --clearmodifiers Return
files=
for _ in $(seq 120); do files=$(dialog "$small"); [ -n "$files" ] && break; sleep 0.5; done
[ -n "$files" ] || { echo "the save dialog did not show" >>"$LOG"; import -window root "$SHOT"; exit 1; }
sleep 1
xdotool windowfocus --sync "$files" 2>/dev/null || true
# The name offered is selected in full first (Wine's dialog takes no Ctrl+A).
xdotool key --clearmodifiers End shift+Home BackSpace
xdotool type --delay 20 "$WINDOWS_PATH"
xdotool key --clearmodifiers Return
# The file appears whole (written beside, then renamed): under the name
# typed, or, where the dialog kept its own, the one it offered in Documents.
saved_file() {
  [ -f "$SAVED" ] && { echo "$SAVED"; return; }
  # A name typed beside the offered one is still this run's file.
  find "${SAVED%/*}" -maxdepth 1 -name '*.pdf' 2>/dev/null | head -n1 | grep . && return
  find -L "$WINEPREFIX/drive_c/users" -maxdepth 4 -name 'numoria-[0-9][0-9][0-9][0-9][0-9][0-9].pdf' 2>/dev/null | head -n1
}
for _ in $(seq 600); do [ -n "$(saved_file)" ] && break; sleep 0.5; done
found=$(saved_file)
[ -n "$found" ] || { echo "no file was saved" >>"$LOG"; import -window root "$SHOT"; exit 1; }
echo "$found" >"$FOUND"
WINDOW
  say "Save as PDF… in the installed program's window"
  (cd "$pages" && CUPS_SERVER=$server DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent WINE=$wine \
    INSTALLED=$installed LOG=$tmp/pdf-window.log SHOT=$shot SAVED=$saved WINDOWS_PATH=$windows_path \
    FOUND=$tmp/pdf-window.found timeout 700 xvfb-run -a -s "-screen 0 1024x768x24" bash "$script") || true
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  if [ -s "$tmp/pdf-window.found" ]; then saved=$(cat "$tmp/pdf-window.found"); fi
  if [ ! -f "$saved" ]; then
    fail "Save as PDF… in the window: nothing saved ($(grep -v 'X connection' "$tmp/pdf-window.log" 2>/dev/null | tail -n 3 | tr -d '\r' | tr '\n' ' ')); the screen then: $shot"
    if [ -f "$shot" ]; then cp "$shot" "$out/pdf-window-failed.png"; fi
    return 0
  fi
  local set
  set=$(pdfinfo "$saved" 2>/dev/null | sed -n 's/^Title:.*\([1-9][0-9]\{5\}\).*/\1/p') || true
  if [ -z "$set" ]; then
    fail "Save as PDF… in the window: no set number in the title of $saved"
    return 0
  fi
  pass "Save as PDF… in the window: set $set saved through Windows's save dialog as ${saved##*/}"
  if ! "$linux/app/numoria" --set "$set" --sheets 36 --pdf "$linux_pdf" >/dev/null 2>"$tmp/pdf-window-linux.log"; then
    fail "Save as PDF… in the window: the Linux program did not save set $set: $(tr '\n' ' ' <"$tmp/pdf-window-linux.log")"
    return 0
  fi
  compare_pages pdf-window "$saved" "$linux_pdf"
}

pdf_window_check
