#!/usr/bin/env bash
# Shows that tests/layers.sh tells each leak between the layers: a copy of the
# program's folders passes as it is; then each case below adds one line to one
# file of the copy (a file that is not there is made) and expects the check to
# pass ("OK") or to fail naming that file with the words given; the file is
# put back before the next case.
#
# usage: layers_test.sh SOURCE_DIR [QT_INCLUDE_DIR]
set -uo pipefail
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 SOURCE_DIR [QT_INCLUDE_DIR]" >&2; exit 2; }
source_dir=$(cd "$1" && pwd) || exit 2
qt_include=${2:-}
check=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/layers.sh

# name | file | line added | expected: OK, or words of the failure
cases=(
  "a path through .. from the top|printing/planted.cpp|#include \"printing/../window/main_window.h\"|printing/ includes from window/"
  "a path through .. from the file's folder|render/bodies/planted.cpp|#include \"../../app/language.h\"|render/ includes from app/"
  "a path out of the tree|render/planted.cpp|#include \"../../outside.h\"|leaves the source tree"
  "a path through .. that stays in its layer|render/planted.cpp|#include \"render/../render/sheet.h\"|OK"
  "a quoted Qt header|cli/planted.cpp|#include \"QWidget\"|is not a file of the program's folders"
  "a generated header|problems/planted.cpp|#include \"version.h\"|OK"
  "problems/ on types/|problems/planted.cpp|#include \"types/generation.h\"|problems/ includes from types/"
  "problems/ on Qt|problems/planted.h|#include <QString>|problems/ uses the standard library only"
  "types/ on a system header|types/planted.cpp|#include <unistd.h>|types/ uses the standard library only"
  "problems/ on the standard library|problems/planted.cpp|#include <queue>|OK"
  "render/ on a module-prefixed widget|render/planted.cpp|#include <QtWidgets/QWidget>|render/ uses Qt Core and Qt Gui only"
  "render/ on a printer|render/planted.h|#include <QPrinter>|render/ uses Qt Core and Qt Gui only"
  "render/ on a lowercase printer|render/planted.cpp|#include <qprinter.h>|render/ uses Qt Core and Qt Gui only"
  "render/ on Print Support by its module|render/planted.cpp|#include <QtPrintSupport/QPrinterInfo>|render/ uses Qt Core and Qt Gui only"
  "render/ on Qt Gui|render/planted.cpp|#include <QtGui/QImage>|OK"
  "render/ on Qt Core in lowercase|render/planted.cpp|#include <qstring.h>|OK"
  "printing/ on a lowercase widget|printing/planted.cpp|#include <qwidget.h>|printing/ uses no widgets"
  "printing/ on the print dialog|printing/planted.h|#include <QPrintDialog>|printing/ uses no widgets"
  "printing/ on a lowercase module-prefixed dialog|printing/planted.cpp|#include <QtPrintSupport/qpagesetupdialog.h>|printing/ uses no widgets"
  "printing/ on the printer|printing/planted.cpp|#include <QPrinter>|OK"
  "cli/ on the widgets module|cli/planted.cpp|#include <QtWidgets>|cli/ uses no widgets"
  "cli/ on the preview widget|cli/planted.cpp|#include <QPrintPreviewWidget>|cli/ uses no widgets"
  "cli/ on the window|cli/planted.cpp|#include \"window/main_window.h\"|cli/ includes from window/"
  "window/ on the command line|window/planted.cpp|#include \"cli/terminal.h\"|window/ includes from cli/"
  "printing/ on the program|printing/planted.cpp|#include \"app/language.h\"|printing/ includes from app/"
  "app/ on both front ends|app/planted.cpp|#include \"window/main_window.h\"|OK"
  "app/ on the command line|app/planted.cpp|#include \"cli/terminal.h\"|OK"
  "libcups in the window|window/planted.cpp|#include <cups/cups.h>|only the print service"
  "libcups in printing/ beside the print service|printing/planted.cpp|#include <cups/ipp.h>|only the print service"
  "printing/ on a sub-folder above|printing/run/print_device.h|#include \"printing/cups/print_service.h\"|printing/run/ includes from printing/cups/"
  "printing/ on a sub-folder beside|printing/cups/queue_device.cpp|#include \"printing/engine/page_sink.h\"|printing/cups/ includes from printing/engine/"
  "printing/ on a sub-folder below|printing/printers/print_path.cpp|#include \"printing/walk_away/walk_away.h\"|OK"
  "printing/ on a sub-folder of no layer|printing/planted/planted.cpp|#include \"printing/run/print_problem.h\"|is not one of printing/'s sub-folders"
  "a loop inside a sub-folder|printing/run/print_device.h|#include \"printing/run/print_run.h\"|includes run both ways"
  "a loop through three files|problems/problem.h|#include \"problems/problem_store.h\"|includes run both ways"
  "a header that its .cpp includes|render/sheet.h|#include \"render/sheet.h\"|OK"
  "libcups in the print service|printing/cups/print_service.cpp|#include <cups/ipp.h>|OK"
  "windows.h in another case|printing/planted.cpp|#include <Windows.h>|is the system's"
  "the spooler's header|window/planted.cpp|#include <winspool.h>|is the system's"
  "signals in C++ spelling|cli/planted.cpp|#include <csignal>|is the system's"
  "a sys/ header|window/planted.h|#include <sys/stat.h>|is the system's"
  "a pseudo-terminal|app/planted.cpp|#include <pty.h>|is the system's"
  "a terminal in a POSIX file|cli/planted_posix.cpp|#include <termios.h>|OK"
  "the spooler in a Windows file|printing/planted_windows.cpp|#include <winspool.h>|OK"
  "a test for Windows|app/planted.cpp|#if defined(_WIN32)|asks which system it is built for"
  "a test for Qt's Linux|window/planted.h|#ifdef Q_OS_LINUX|asks which system it is built for"
  "a test for a header|printing/planted.cpp|#if __has_include(<unistd.h>)|asks which system it is built for"
  "a test for Linux after another|cli/planted.cpp|#elif X && defined(__linux__)|asks which system it is built for"
  "a test in a Linux file|printing/planted_linux.cpp|#ifdef __linux__|OK"
  "the print service's test|printing/planted.cpp|#if NUMORIA_HAVE_CUPS|OK"
)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/numoria-layers.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT
read -ra folders < <("$check" --folders)
(cd "$source_dir" && find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 cp --parents -t "$scratch") || exit 2

run_check() { output=$("$check" "$scratch" ${qt_include:+"$qt_include"} 2>&1); status=$?; }

failed=0
run_check
if [ "$status" -eq 0 ] && [[ $output == *"layers OK"* ]]; then
  echo "PASS  the tree as it is"
else
  echo "FAIL  the tree as it is: exit status $status"$'\n'"$output"
  failed=$((failed + 1))
fi

for row in "${cases[@]}"; do
  IFS='|' read -r name file line expected <<<"$row"
  path=$scratch/$file
  had_file=0
  if [ -f "$path" ]; then had_file=1; cp "$path" "$scratch/.kept"; fi
  mkdir -p "$(dirname "$path")"
  printf '%s\n' "$line" >>"$path"
  run_check
  if [ "$expected" = OK ]; then
    if [ "$status" -eq 0 ]; then verdict=PASS; else verdict=FAIL; fi
  else
    verdict=FAIL
    if [ "$status" -eq 1 ] && grep -F "FAIL: $file:" <<<"$output" | grep -qF "$expected"; then verdict=PASS; fi
  fi
  if [ "$verdict" = PASS ]; then
    echo "PASS  $name: $file + $line"
  else
    echo "FAIL  $name: $file + $line: expected $expected, got exit status $status"$'\n'"$output"
    failed=$((failed + 1))
  fi
  if [ "$had_file" = 1 ]; then mv "$scratch/.kept" "$path"; else rm -f "$path"; fi
done

echo "$((${#cases[@]} + 1 - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
