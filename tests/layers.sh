#!/usr/bin/env bash
# Each layer includes only from itself and the layers below it, and the two
# lowest use the standard library only:
#   problems/  problems/
#   types/     problems/ types/
#   render/    problems/ render/ (and Qt)
#   printing/  problems/ types/ render/ printing/ (and Qt, but no widgets)
#   window/    the layers above and window/ (Qt Widgets)
#   cli/       the layers above and cli/ (Qt, but no widgets)
#   app/       everything above (and Qt)
# The two front ends never include each other.
# usage: layers.sh SOURCE_DIR
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 SOURCE_DIR" >&2; exit 2; }
cd "$1" || exit 2

failures=0
# The headers of Qt's widgets: QtWidgets, and the dialogs of QtPrintSupport.
widget_headers=" QPrintDialog QPageSetupDialog QPrintPreviewDialog QPrintPreviewWidget QAbstractPrintDialog "
for dir in /usr/include/*/qt6/QtWidgets /usr/include/qt6/QtWidgets; do
  [ -d "$dir" ] || continue
  for h in "$dir"/Q*; do
    case $h in *.h) ;; *) widget_headers+="$(basename "$h") ";; esac
  done
done
# A few that every build of Qt has, should the folder not be found.
widget_headers+="QApplication QWidget QDialog QMessageBox QProgressDialog QPushButton QLabel "

# check LAYER "ALLOWED LAYERS" STD_ONLY(0|1) [NO_WIDGETS(0|1)]
check() {
  local layer=$1 allowed=$2 std_only=$3 no_widgets=${4:-0} line file text target header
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
  if [ "$no_widgets" = 1 ]; then
    while IFS= read -r line; do
      header=$(sed -n 's/^[^:]*:[^:]*:[[:space:]]*#[[:space:]]*include[[:space:]]*<\(Qt[A-Za-z]*\/\)\{0,1\}\([A-Za-z]*\)>.*/\2/p' <<<"$line")
      [ -n "$header" ] || continue
      case " $widget_headers " in *" $header "*)
        echo "FAIL: $layer/ uses no widgets: $line" >&2
        failures=$((failures + 1));;
      esac
      case $line in *"<QtWidgets"*)
        echo "FAIL: $layer/ uses no widgets: $line" >&2
        failures=$((failures + 1));;
      esac
    done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$layer")
  fi
}

check problems "problems" 1
check types "problems types" 1
check render "problems render" 0
check printing "problems types render printing" 0 1
check window "problems types render printing window" 0
check cli "problems types render printing cli" 0 1
check app "problems types render printing window cli app" 0

[ "$failures" -eq 0 ] || { echo "$failures include(s) against the layering" >&2; exit 1; }
echo "layers OK"
