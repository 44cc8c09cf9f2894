# Sourced by tools/windows/test, after the A4 and B5 comparison, with the
# installed program there: two focus sets, one drawn from the review
# (fraction quotients: set 482913, sheets 1 to 36 with their labels,
# 482913-1-4 to 482913-36-4) and one unit of its own (division with a
# remainder: 482913-1-12 to 482913-36-12), each saved as PDF by the Windows
# and the Linux program and compared page by page as those are
# (compare_pages); the title of each file names the unit, in English or in
# Japanese as the program speaks; and the unit's set written as text
# (--text) is the same, line for line, on both. A remainder's answer is
# drawn in the program's language (7 あまり 3, 7 R 3), so the Linux program
# is made to speak the language the Windows one spoke (Wine's locale).
# shellcheck shell=bash

# name, the unit's words in English, in Japanese
focus_units=(
  "fraction-quotients|fractions ÷|分数のわり算"
  "divide-remainder|dividing with a remainder|あまりのあるわり算"
)
# LANGUAGE for the Linux program: the language of what the Windows program
# wrote into the file $1.
focus_language() { if grep -q 'セット\|あまり' "$1"; then echo ja; else echo en; fi; }
for focus_unit in "${focus_units[@]}"; do
  IFS='|' read -r focus_name focus_english focus_japanese <<<"$focus_unit"
  focus_args=(--set 482913 --focus "$focus_name" --sheets 1-36 --sheet-numbers --paper A4)
  focus_status=0
  wine_numoria --pdf "windows-$focus_name.pdf" "${focus_args[@]}" >"$tmp/pdf-$focus_name.log" 2>&1 ||
    focus_status=$?
  focus_lstatus=0
  LANGUAGE=$(focus_language "$tmp/pdf-$focus_name.log") \
    linux_numoria --pdf "$pages/linux-$focus_name.pdf" "${focus_args[@]}" >"$tmp/linux-pdf-$focus_name.log" 2>&1 ||
    focus_lstatus=$?
  if [ "$focus_status" -eq 0 ] && [ -f "$pages/windows-$focus_name.pdf" ] && [ "$focus_lstatus" -eq 0 ] &&
    [ -f "$pages/linux-$focus_name.pdf" ]; then
    pass "--pdf ${focus_args[*]}: Windows and Linux each wrote their PDF, exit status 0"
    compare_pages "$focus_name" "$pages/windows-$focus_name.pdf" "$pages/linux-$focus_name.pdf"
    for focus_side in windows linux; do
      focus_title=$(pdfinfo -enc UTF-8 "$pages/$focus_side-$focus_name.pdf" 2>/dev/null | sed -n 's/^Title: *//p')
      # The unit is named in the language the program speaks.
      if [[ $focus_title == *482913*", $focus_english" || $focus_title == *482913*" $focus_japanese" ]]; then
        pass "$focus_name: the $focus_side PDF is titled \"$focus_title\""
      else
        fail "$focus_name: the $focus_side PDF is titled \"$focus_title\", not for set 482913 of $focus_english"
      fi
    done
  else
    fail "--pdf ${focus_args[*]}: exit status $focus_status on Windows, $focus_lstatus on Linux"
    sed 's/^/      /' "$tmp/pdf-$focus_name.log" "$tmp/linux-pdf-$focus_name.log" | tr -d '\r' | head -n 20
  fi
done

# The unit of its own as text: the same 504 lines from both.
focus_text_args=(--text --set 482913 --focus divide-remainder --sheets 1-36)
focus_status=0
wine_numoria "${focus_text_args[@]}" >"$tmp/windows-focus.raw" 2>"$tmp/text-focus.log" || focus_status=$?
tr -d '\r' <"$tmp/windows-focus.raw" >"$tmp/windows-focus.txt"
focus_lstatus=0
LANGUAGE=$(focus_language "$tmp/windows-focus.txt") \
  linux_numoria "${focus_text_args[@]}" >"$tmp/linux-focus.txt" 2>"$tmp/linux-text-focus.log" || focus_lstatus=$?
if [ "$focus_status" -eq 0 ] && [ "$focus_lstatus" -eq 0 ] && [ "$(wc -l <"$tmp/linux-focus.txt")" -eq 504 ] &&
  cmp -s "$tmp/windows-focus.txt" "$tmp/linux-focus.txt"; then
  pass "${focus_text_args[*]}: the same 504 lines on Windows and Linux"
else
  fail "${focus_text_args[*]}: Windows and Linux differ (exit status $focus_status and $focus_lstatus)"
  diff "$tmp/windows-focus.txt" "$tmp/linux-focus.txt" | head -n 10 | sed 's/^/      /'
  tr -d '\r' <"$tmp/text-focus.log" | head -n 5 | sed 's/^/      /'
fi
