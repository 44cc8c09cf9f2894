#!/usr/bin/env bash
# Checks the includes of the program's folders against the layering:
#
#   folder          may include from               and of the headers outside the tree
#   problems/       problems/                      the standard library only
#   types/          problems/ types/               the standard library only
#   render/         problems/ render/              the standard library, Qt Core and Qt Gui
#   printing/       problems/ types/               Qt, but no widgets
#                   render/ printing/
#   window/         the above and window/          Qt, widgets too
#   cli/            the above and cli/             Qt, but no widgets
#   app/            everything above               Qt
#
# The two front ends (window/, cli/) never include each other, and nothing
# below them includes them or app/. Inside printing/ the sub-folders are
# layers too:
#
#   sub-folder           may include from printing/'s
#   printing/run/        run/ (the run, what it prints, the device interface)
#   printing/walk_away/  run/ walk_away/ (work walked away from, a sheet's reply)
#   printing/pdf/        run/ pdf/ (PDF documents, the PDF file devices)
#   printing/engine/     run/ walk_away/ engine/ (through Qt's print engine)
#   printing/cups/       run/ walk_away/ pdf/ cups/ (over libcups)
#   printing/printers/   all of them (the printers, the path, the paper, the device)
#
# Inside every folder, the includes run one way: no file includes, through
# other files, one that includes it (a header and its .cpp count as one).
#
# A quoted include is resolved as the compiler does (beside the including
# file, else from the top of the tree, `..` and all) and must name a file of
# the tree's folders or a header the build generates; one that leaves the
# tree fails.
#
# "Widgets" is every header of Qt Widgets and the dialogs of Qt Print Support,
# in any spelling: <QWidget>, <QtWidgets/QWidget>, <qwidget.h>, <QtWidgets>.
# Which module a Qt header belongs to is read from Qt's include folder.
#
# Only the print service's files include libcups (<cups/...>), and only the
# platform files include a header of the system (<windows.h>, <unistd.h>,
# <sys/...>, <csignal>: anything that is not the standard library, Qt or
# libcups) or test which system it is built for (__linux__, _WIN32, Q_OS_...):
# CMake picks a platform file for its system, so nothing else needs to ask.
#
# The program's folders only: tests/, bench/ and tools/ are exempt (they fork,
# use terminals and reach into the layers for their fakes); what of them is
# one system's only is chosen by CMake.
#
# usage: layers.sh SOURCE_DIR [QT_INCLUDE_DIR]
#        layers.sh --folders   (lists the folders it checks)
set -uo pipefail

# The folders of the program and what each may include from.
folders=(problems types render printing window cli app)
declare -A may_include=(
  [problems]="problems"
  [types]="problems types"
  [render]="problems render"
  [printing]="problems types render printing"
  [window]="problems types render printing window"
  [cli]="problems types render printing cli"
  [app]="problems types render printing window cli app"
)
# Folders not yet held to the one-way rule inside them (none).
loops_allowed=" "
# printing/'s sub-folders, lowest first, and what each may include from.
printing_layers=(run walk_away pdf engine cups printers)
declare -A printing_may_include=(
  [run]="run"
  [walk_away]="run walk_away"
  [pdf]="run pdf"
  [engine]="run walk_away engine"
  [cups]="run walk_away pdf cups"
  [printers]="run walk_away pdf engine cups printers"
)
std_only_folders=" problems types "
qt_gui_only_folders=" render "
no_widget_folders=" printing cli "
# Headers the build writes (into its generated/ folder).
generated_headers=" version.h "
# The print service: the files that speak to libcups.
print_service_files=" printing/cups/print_service.cpp "
# Platform files: those whose names end in one of these before the extension
# (terminal_posix.cpp, terminal_windows.cpp, pdf_buffer_memfd.cpp).
platform_suffixes="_posix _windows _linux _memfd"
# The dialogs of Qt Print Support, and its module header, which includes them.
print_dialogs=" qprintdialog qpagesetupdialog qprintpreviewdialog qprintpreviewwidget qabstractprintdialog qtprintsupport qtprintsupportdepends "
# The C++ standard library (<csignal> and <signal.h> are left out: signals are
# the system's business, in the platform files).
standard_headers=" algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex
  concepts condition_variable coroutine deque exception execution filesystem format forward_list fstream
  functional future initializer_list iomanip ios iosfwd iostream istream iterator latch limits list locale
  map memory memory_resource mutex new numbers numeric optional ostream queue random ranges ratio regex
  scoped_allocator semaphore set shared_mutex source_location span sstream stack stdexcept stop_token
  streambuf string string_view syncstream system_error thread tuple type_traits typeindex typeinfo
  unordered_map unordered_set utility valarray variant vector version
  cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp cstdarg cstddef cstdint cstdio
  cstdlib cstring ctime cuchar cwchar cwctype
  assert.h ctype.h errno.h fenv.h float.h inttypes.h limits.h locale.h math.h setjmp.h stdarg.h stddef.h
  stdint.h stdio.h stdlib.h string.h time.h uchar.h wchar.h wctype.h "
standard_headers=" $(tr -s ' \n' '  ' <<<"$standard_headers") "
# The names that tell one system from another in a preprocessor test.
platform_macros='__linux__|__linux|linux|__gnu_linux__|__unix__|__unix|unix|_WIN32|_WIN64|WIN32|WIN64|__WIN32__|__WINDOWS__|Q_OS_[A-Z0-9_]+|__APPLE__|__MACH__|_MSC_VER|__MINGW32__|__MINGW64__|__CYGWIN__|_POSIX_VERSION|_POSIX_C_SOURCE|__has_include'

[ "${1:-}" = --folders ] && { echo "${folders[*]}"; exit 0; }
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 SOURCE_DIR [QT_INCLUDE_DIR]" >&2; exit 2; }
cd "$1" || exit 2
qt_include=${2:-}
if [ -z "$qt_include" ]; then
  for dir in /usr/include/*/qt6 /usr/include/qt6; do
    [ -d "$dir/QtCore" ] && { qt_include=$dir; break; }
  done
fi
[ -d "$qt_include/QtCore" ] || { echo "layers.sh: no Qt include folder (give it as the second argument)" >&2; exit 2; }

# Every header of Qt, by its name in lowercase without .h, to its module in
# lowercase: qwidget -> qtwidgets (from QWidget and qwidget.h alike).
declare -A qt_module=()
for dir in "$qt_include"/Qt*/; do
  module=${dir%/}
  module=${module##*/}
  module=${module,,}
  for header in "$dir"*; do
    [ -f "$header" ] || continue
    name=${header##*/}
    name=${name,,}
    qt_module[${name%.h}]=$module
  done
done

failures=0
fail() {
  echo "FAIL: $1: $2" >&2
  failures=$((failures + 1))
}

is_platform_file() {
  local stem=${1%.*} suffix
  for suffix in $platform_suffixes; do
    [[ $stem == *"$suffix" ]] && return 0
  done
  return 1
}

# The path of `1` (relative to the top of the tree) with `.` and `..` taken
# out, in `resolved`; false when it leaves the tree.
normalise() {
  local part
  local -a parts=()
  IFS=/ read -ra components <<<"$1"
  for part in "${components[@]}"; do
    case $part in
      "" | .) ;;
      ..)
        [ ${#parts[@]} -gt 0 ] || return 1
        unset 'parts[-1]'
        ;;
      *) parts+=("$part") ;;
    esac
  done
  local IFS=/
  resolved="${parts[*]}"
}

# check_quoted FILE FOLDER WHERE INCLUDED
check_quoted() {
  local file=$1 folder=$2 where=$3 included=$4 resolved target
  if [ -e "${file%/*}/$included" ]; then
    normalise "${file%/*}/$included" || { fail "$where" "\"$included\" leaves the source tree"; return; }
  else
    normalise "$included" || { fail "$where" "\"$included\" leaves the source tree"; return; }
  fi
  if [[ $resolved != */* ]]; then
    case $generated_headers in *" $resolved "*) return ;; esac
    fail "$where" "\"$included\" is not a file of the program's folders"
    return
  fi
  target=${resolved%%/*}
  case " ${may_include[$folder]} " in
    *" $target "*) ;;
    *) fail "$where" "$folder/ includes from $target/ (\"$included\" is $resolved)"; return ;;
  esac
  if [ "$folder" = printing ] && [ "$target" = printing ]; then
    check_printing_layer "$file" "$where" "$resolved"
  fi
  # Within the folder: an edge of the include graph, for the one-way check.
  if [ "$target" = "$folder" ] && [[ $loops_allowed != *" $folder "* ]]; then
    local from=${file%.*} to=${resolved%.*}
    [ "$from" = "$to" ] || echo "$from $to $where $included" >>"$edges"
  fi
}

# check_printing_layer FILE WHERE RESOLVED: a file of one of printing/'s
# sub-folders includes from those it may; a file directly in printing/ is
# left to the checks above.
check_printing_layer() {
  local path=${1#printing/} target=${3#printing/} from to
  [[ $path == */* ]] || return 0
  from=${path%%/*}
  if [ -z "${printing_may_include[$from]:-}" ]; then
    fail "$2" "printing/$from/ is not one of printing/'s sub-folders (${printing_layers[*]})"
    return
  fi
  if [[ $target != */* ]]; then
    fail "$2" "printing/ includes $3: printing/'s files are in its sub-folders"
    return
  fi
  to=${target%%/*}
  if [ -z "${printing_may_include[$to]:-}" ]; then
    fail "$2" "printing/$to/ is not one of printing/'s sub-folders (${printing_layers[*]})"
  else
    case " ${printing_may_include[$from]} " in
      *" $to "*) ;;
      *) fail "$2" "printing/$from/ includes from printing/$to/ (\"$3\"): it may include from ${printing_may_include[$from]}" ;;
    esac
  fi
}

# check_angled FILE FOLDER WHERE INCLUDED
check_angled() {
  local file=$1 folder=$2 where=$3 included=$4 lower=${4,,} key module=""
  case $standard_headers in *" $lower "*) return ;; esac
  if [[ $lower == qt*/* ]]; then
    module=${lower%%/*}
  else
    key=${lower%.h}
    module=${qt_module[$key]:-}
  fi
  if [ -n "$module" ]; then
    key=${lower##*/}
    key=${key%.h}
    case $std_only_folders in *" $folder "*)
      fail "$where" "$folder/ uses the standard library only: <$included>"; return ;;
    esac
    case $qt_gui_only_folders in *" $folder "*)
      [ "$module" = qtcore ] || [ "$module" = qtgui ] ||
        fail "$where" "$folder/ uses Qt Core and Qt Gui only: <$included> is of $module"
      return ;;
    esac
    case $no_widget_folders in *" $folder "*)
      if [ "$module" = qtwidgets ] || { [ "$module" = qtprintsupport ] && [[ $print_dialogs == *" $key "* ]]; }; then
        fail "$where" "$folder/ uses no widgets: <$included>"
      fi ;;
    esac
    return
  fi
  case $std_only_folders in *" $folder "*)
    fail "$where" "$folder/ uses the standard library only: <$included>"; return ;;
  esac
  if [[ $lower == cups/* ]]; then
    case $print_service_files in *" $file "*) ;; *)
      fail "$where" "only the print service ($(echo $print_service_files)) includes libcups: <$included>" ;;
    esac
    return
  fi
  is_platform_file "$file" ||
    fail "$where" "<$included> is the system's: only platform files (names ending in ${platform_suffixes// /, }) include it"
}

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
quoted_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)"'
angled_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<]([^>]*)[>]'
condition='^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif|elifdef|elifndef)([^A-Za-z0-9_].*)$'
platform_macro="(^|[^A-Za-z0-9_])($platform_macros)([^A-Za-z0-9_]|\$)"
while IFS= read -r line; do
  file=${line%%:*}
  rest=${line#*:}
  number=${rest%%:*}
  text=${rest#*:}
  where="$file:$number"
  folder=${file%%/*}
  if [[ $text =~ $quoted_include ]]; then
    check_quoted "$file" "$folder" "$where" "${BASH_REMATCH[1]}"
  elif [[ $text =~ $angled_include ]]; then
    check_angled "$file" "$folder" "$where" "${BASH_REMATCH[1]}"
  elif [[ $text =~ $condition ]] && [[ ${BASH_REMATCH[2]} =~ $platform_macro ]]; then
    is_platform_file "$file" ||
      fail "$where" "asks which system it is built for (${BASH_REMATCH[2]}): CMake picks a platform file instead"
  fi
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --include='*.cxx' \
  '^[[:space:]]*#[[:space:]]*(include|if|elif)' "${folders[@]}")

# One way inside each folder: the include graph of its files (a header and
# its .cpp as one) has no loop.
# Every include between files of a loop is named.
loops=" $(cut -d' ' -f1,2 "$edges" | sort -u | tsort 2>&1 >/dev/null | grep -v 'input contains a loop' |
  sed 's/^tsort: //' | tr '\n' ' ')"
if [ "$loops" != " " ]; then
  while read -r from to where included; do
    [[ $loops == *" $from "* && $loops == *" $to "* ]] &&
      fail "$where" "includes run both ways: \"$included\" is one of a loop of includes ($(echo $loops))"
  done <"$edges"
fi

[ "$failures" -eq 0 ] || { echo "$failures line(s) against the layering" >&2; exit 1; }
echo "layers OK"
