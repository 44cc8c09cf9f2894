# Sourced by tools/windows/test, after the A4 and B5 comparison, with the
# installed program there: one focus set (fraction quotients: set 482913,
# sheets 1 to 36 with their labels, 482913-1-4 to 482913-36-4) saved as PDF
# by the Windows and the Linux program and compared page by page as those
# are (compare_pages); and the title of each file names the unit.
# shellcheck shell=bash

focus_args=(--set 482913 --focus fraction-quotients --sheets 1-36 --sheet-numbers --paper A4)
focus_status=0
wine_numoria --pdf windows-focus.pdf "${focus_args[@]}" >"$tmp/pdf-focus.log" 2>&1 || focus_status=$?
focus_lstatus=0
linux_numoria --pdf "$pages/linux-focus.pdf" "${focus_args[@]}" >"$tmp/linux-pdf-focus.log" 2>&1 || focus_lstatus=$?
if [ "$focus_status" -eq 0 ] && [ -f "$pages/windows-focus.pdf" ] && [ "$focus_lstatus" -eq 0 ] &&
  [ -f "$pages/linux-focus.pdf" ]; then
  pass "--pdf ${focus_args[*]}: Windows and Linux each wrote their PDF, exit status 0"
  compare_pages focus "$pages/windows-focus.pdf" "$pages/linux-focus.pdf"
  for focus_side in windows linux; do
    focus_title=$(pdfinfo -enc UTF-8 "$pages/$focus_side-focus.pdf" 2>/dev/null | sed -n 's/^Title: *//p')
    # The unit's words are English in every language; the rest is the user's.
    if [[ $focus_title == *482913*', fractions ÷' ]]; then
      pass "focus: the $focus_side PDF is titled \"$focus_title\""
    else
      fail "focus: the $focus_side PDF is titled \"$focus_title\", not for set 482913 of fractions ÷"
    fi
  done
else
  fail "--pdf ${focus_args[*]}: exit status $focus_status on Windows, $focus_lstatus on Linux"
  sed 's/^/      /' "$tmp/pdf-focus.log" "$tmp/linux-pdf-focus.log" | tr -d '\r' | head -n 20
fi
