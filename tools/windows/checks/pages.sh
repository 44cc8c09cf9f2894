# Sourced by tools/windows/test and checks/msi.sh: compare_pages LABEL
# WINDOWS.pdf LINUX.pdf, each page of the Windows PDF against the same page
# of the Linux one, as 50 dpi grey pictures in $pages/LABEL; each page counts
# once (pass and fail are the caller's).
# shellcheck shell=bash
compare_pages() {
  local label=$1 windows=$2 linux_pdf=$3 nw nl
  nw=$(pdfinfo "$windows" 2>/dev/null | awk '/^Pages:/ {print $2}')
  nl=$(pdfinfo "$linux_pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
  if [ -z "$nw" ] || [ "$nw" != "$nl" ]; then
    fail "$label: the Windows PDF has ${nw:-no} pages, the Linux one ${nl:-no}"
    return
  fi
  local sw sl
  sw=$(pdfinfo "$windows" | sed -n 's/^Page size: *//p')
  sl=$(pdfinfo "$linux_pdf" | sed -n 's/^Page size: *//p')
  if [ "$sw" = "$sl" ]; then pass "$label: paper $sw on both"; else fail "$label: paper $sw on Windows, $sl on Linux"; fi
  local dir=$pages/$label
  mkdir -p "$dir"
  pdftoppm -r 50 -gray "$windows" "$dir/w"
  pdftoppm -r 50 -gray "$linux_pdf" "$dir/l"
  local i=0 w l ae
  for w in "$dir"/w-*.pgm; do
    i=$((i + 1))
    l=$dir/l-${w##*/w-}
    if cmp -s "$w" "$l"; then
      pass "$label page $i of $nw: identical to Linux's"
    else
      ae=$(compare -metric AE "$w" "$l" null: 2>&1 || true)
      fail "$label page $i of $nw: differs from Linux's in $ae of its pixels at 50 dpi"
    fi
  done
}
