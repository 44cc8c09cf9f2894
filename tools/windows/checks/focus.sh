# Sourced by tools/windows/test, after the A4 and B5 comparison, with the
# installed program there: three focus sets, one drawn from the review
# (fraction quotients: set 482913, sheets 1 to 36 with their labels,
# 482913-1-4 to 482913-36-4), one unit of its own (division with a
# remainder: 482913-1-12 to 482913-36-12) and one column unit (long division
# by one digit, six problems a sheet: 482913-1-19 to 482913-36-19), each
# saved as PDF by the Windows and the Linux program and compared page by
# page as those are (compare_pages); the title of each file names the unit,
# in English or in Japanese as the program speaks; and the two units' sets
# written as text (--text) are the same, line for line, on both, as many
# lines as their sheets have problems. A remainder's answer is
# drawn in the program's language (7 あまり 3, 7 R 3), so the Linux program
# is made to speak the language the Windows one spoke (Wine's locale).
# shellcheck shell=bash

# name, the unit's words in English, in Japanese
focus_units=(
  "fraction-quotients|fractions ÷|分数のわり算"
  "divide-remainder|dividing with a remainder|あまりのあるわり算"
  "long-division-1|long division by 1 digit|わり算の筆算（÷1けた）"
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

# The units as text: the same lines from both, 36 sheets of 14 problems
# (504 lines) and of 6 (216).
for focus_text in "divide-remainder|504" "long-division-1|216"; do
  IFS='|' read -r focus_name focus_lines <<<"$focus_text"
  focus_text_args=(--text --set 482913 --focus "$focus_name" --sheets 1-36)
  focus_status=0
  wine_numoria "${focus_text_args[@]}" >"$tmp/windows-$focus_name.raw" 2>"$tmp/text-$focus_name.log" ||
    focus_status=$?
  tr -d '\r' <"$tmp/windows-$focus_name.raw" >"$tmp/windows-$focus_name.txt"
  focus_lstatus=0
  LANGUAGE=$(focus_language "$tmp/windows-$focus_name.txt") \
    linux_numoria "${focus_text_args[@]}" >"$tmp/linux-$focus_name.txt" 2>"$tmp/linux-text-$focus_name.log" ||
    focus_lstatus=$?
  if [ "$focus_status" -eq 0 ] && [ "$focus_lstatus" -eq 0 ] &&
    [ "$(wc -l <"$tmp/linux-$focus_name.txt")" -eq "$focus_lines" ] &&
    cmp -s "$tmp/windows-$focus_name.txt" "$tmp/linux-$focus_name.txt"; then
    pass "${focus_text_args[*]}: the same $focus_lines lines on Windows and Linux"
  else
    fail "${focus_text_args[*]}: Windows and Linux differ (exit status $focus_status and $focus_lstatus)"
    diff "$tmp/windows-$focus_name.txt" "$tmp/linux-$focus_name.txt" | head -n 10 | sed 's/^/      /'
    tr -d '\r' <"$tmp/text-$focus_name.log" | head -n 5 | sed 's/^/      /'
  fi
done
