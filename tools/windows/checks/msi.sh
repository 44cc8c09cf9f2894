# The Windows Installer package (build-windows/dist/numoria-VERSION-x64.msi)
# under Wine, as a school's IT uses it, each case in a fresh Wine prefix:
#
#   install    msiexec /i /qn /l*v: the log; Program Files\Numoria holds
#              the zip's program folder file for file; the Start-menu entry;
#              the entry in Settings > Apps (name, version, publisher, the
#              icon); numoria.com --version from Program Files, and its
#              --pdf of a set against the Linux program's, page by page;
#              then msiexec /x by file: nothing left of it
#   upgrade    a package of a lower version (the zip's folder, one file
#              changed and one more), then this one over it: one product,
#              this version, the new files and nothing else; then msiexec
#              /x by product code: nothing left
#   repair     installed, then damaged (a file gone, a file spoilt, the
#              Start-menu entry gone), then msiexec /i of the same package:
#              whole again; then the lower version over it: refused with
#              the package's message, and the install stays
#   at once    two msiexec /i of the package started together: Windows
#              Installer lets one run and refuses the other (1618,
#              "Another installation is already in progress"); either way
#              the install must be whole after
#   rollback   a folder of the install made unwritable (chattr +i on the
#              Linux side, which even root cannot write into): the install
#              fails and leaves nothing of it behind
#
# "Nothing left" is measured on the prefix itself: its files and its
# registry keys (system.reg, user.reg) before the install and after the
# removal, less the empty folders Windows Installer keeps for itself.
#
# Sourced by tools/windows/test (with its pass, fail, skip, $wine, $tmp,
# $linux and $out), or run alone against a finished build:
#
#   tools/windows/checks/msi.sh      # needs build-windows/dist and build/app/numoria
#
# shellcheck shell=bash

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  root=$(cd "$here/../.." && pwd)
  out=$root/build-windows
  linux=$root/build
  started=$(date +%s)
  passed=0 failed=0
  not_run=()
  pass() { passed=$((passed + 1)); printf 'PASS  %s\n' "$*"; }
  fail() { failed=$((failed + 1)); printf 'FAIL  %s\n' "$*"; }
  skip() { not_run+=("$*"); }
  say() { printf 'msi: %s\n' "$*" >&2; }
  wine=$(command -v wine64 || true)
  [ -n "$wine" ] || wine=/usr/lib/wine/wine64
  tmp=$(mktemp -d /tmp/numoria-msi.XXXXXX)
  # NUMORIA_KEEP=1 keeps the prefixes and logs, and says where.
  trap 'if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
        chattr -R -i "$tmp" 2>/dev/null || true
        if [ -n "${NUMORIA_KEEP:-}" ]; then say "kept $tmp"; else rm -rf "$tmp"; fi' EXIT
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
  unset DISPLAY WAYLAND_DISPLAY
  source "$here/checks/pages.sh"
  msi_alone=1
else
  msi_alone=
fi

msi_saved_prefix=${WINEPREFIX:-}
msi_tmp=$tmp/msi
pages=${pages:-$tmp/pages}
mkdir -p "$msi_tmp" "$pages"
msi_package=$(ls "$out"/dist/numoria-*-x64.msi 2>/dev/null | head -n1 || true)
msi_zip=$(ls "$out"/dist/numoria-*-windows-x64.zip 2>/dev/null | head -n1 || true)
msi_icon=$out/release/windows/numoria.ico

# The Windows path of a file on the Linux side (Wine's drive Z: is /).
msi_winpath() { local p=$1; printf 'Z:%s' "${p//\//\\}"; }

# msi_fresh NAME: a fresh Wine prefix for one case, and what it holds
# before anything is installed ($msi_tmp/NAME.before.*).
msi_fresh() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
  export WINEPREFIX=$msi_tmp/$1.prefix
  rm -rf "$WINEPREFIX"
  "$wine" wineboot -i >/dev/null 2>&1 || true
  wineserver -w 2>/dev/null || true
  msi_snapshot "$msi_tmp/$1.before"
}

# msi_snapshot BASE: the prefix's files (BASE.files) and registry keys
# (BASE.keys), once Wine has written its registry out.
msi_snapshot() {
  wineserver -w 2>/dev/null || true
  (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort) >"$1.files" || true
  local hive
  for hive in system user userdef; do
    [ -f "$WINEPREFIX/$hive.reg" ] || continue
    sed -n 's/^\(\[.*\]\) [0-9]*$/\1/p' "$WINEPREFIX/$hive.reg" | sed "s|^|$hive |"
  done | LC_ALL=C sort >"$1.keys"
}

# msi_leftovers NAME: what is in the prefix now and was not before the case
# began, less the empty folders and keys Windows Installer keeps for
# itself once it has run (C:\windows\Installer, its Products, Features,
# UpgradeCodes and per-machine UserData keys); one line each, nothing when
# clean.
msi_leftovers() {
  msi_snapshot "$msi_tmp/$1.after"
  {
    LC_ALL=C comm -13 "$msi_tmp/$1.before.files" "$msi_tmp/$1.after.files" |
      grep -vxF './windows/Installer' | sed 's/^/file /' || true
    LC_ALL=C comm -13 "$msi_tmp/$1.before.keys" "$msi_tmp/$1.after.keys" |
      grep -vE '^system \[Software\\\\(Classes\\\\Installer\\\\(Products|Features|UpgradeCodes)|Microsoft\\\\Windows\\\\CurrentVersion\\\\Installer\\\\(UpgradeCodes|UserData\\\\S-1-5-18\\\\(Products|Components)))\]$' |
      sed 's/^/key /' || true
  }
}

# msiexec ARGUMENT...: Wine's msiexec, from the package's folder; its exit
# status, once Wine has finished.
msi_run() {
  local status=0
  (cd "$msi_tmp" && timeout 600 "$wine" msiexec "$@") >>"$msi_tmp/msiexec.out" 2>&1 || status=$?
  wineserver -w 2>/dev/null || true
  return "$status"
}

msi_dir() { printf '%s' "$WINEPREFIX/drive_c/Program Files/Numoria"; }

# msi_same_as DIR REFERENCE: empty when DIR holds exactly REFERENCE's files,
# byte for byte; else what differs, one line each.
msi_same_as() {
  local dir=$1 ref=$2 f
  [ -d "$dir" ] || { echo "no folder $dir"; return 0; }
  diff <(cd "$ref" && find . -type f | LC_ALL=C sort) <(cd "$dir" && find . -type f | LC_ALL=C sort) |
    sed -n 's/^< \(.*\)/missing \1/p; s/^> \(.*\)/not in the zip: \1/p' || true
  while IFS= read -r f; do
    if [ -f "$dir/$f" ] && ! cmp -s "$ref/$f" "$dir/$f"; then echo "differs: $f"; fi
  done < <(cd "$ref" && find . -type f | LC_ALL=C sort)
}

# msi_products: the products named Numoria in Settings > Apps (the
# machine's Uninstall keys), one line each: CODE<TAB>VERSION<TAB>PUBLISHER.
msi_products() {
  wineserver -w 2>/dev/null || true
  awk '
    /^\[/ { flush(); key = ""; name = ""; ver = ""; pub = "" }
    /^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\[^\\]*\]/ {
      key = $0; sub(/^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\/, "", key); sub(/\].*/, "", key)
    }
    key != "" && /^"DisplayName"=/ { name = value($0) }
    key != "" && /^"DisplayVersion"=/ { ver = value($0) }
    key != "" && /^"Publisher"=/ { pub = value($0) }
    function value(line) { sub(/^"[^"]*"=(str\([0-9]\):)?"/, "", line); sub(/"$/, "", line); return line }
    function flush() { if (key != "" && name == "Numoria") printf "%s\t%s\t%s\n", key, ver, pub }
    END { flush() }' "$WINEPREFIX/system.reg"
}

# msi_uninstall_value CODE NAME: the value NAME of the product's key under
# HKLM\...\Uninstall, as Windows reads it.
msi_uninstall_value() {
  awk -v k="[Software\\\\\\\\Microsoft\\\\\\\\Windows\\\\\\\\CurrentVersion\\\\\\\\Uninstall\\\\\\\\$1]" -v n="\"$2\"=" '
      index($0, k) == 1 { on = 1; next } /^\[/ { on = 0 }
      on && index($0, n) == 1 { sub(/^"[^"]*"=(str\([0-9]\):)?"/, ""); sub(/"$/, ""); gsub(/\\\\/, "\\"); print }' \
    "$WINEPREFIX/system.reg" || true
}

# msi_squished GUID: the form Windows Installer files a GUID under in the
# registry ({12345678-9ABC-DEF0-1234-56789ABCDEF0} -> 87654321CBA90FED...).
msi_squished() {
  local g=${1//[\{\}-]/} r='' i
  rev_part() { local s=$1 o='' j; for ((j = ${#s} - 1; j >= 0; j--)); do o+=${s:j:1}; done; printf '%s' "$o"; }
  r+=$(rev_part "${g:0:8}")$(rev_part "${g:8:4}")$(rev_part "${g:12:4}")
  for i in 16 18 20 22 24 26 28 30; do r+=${g:i+1:1}${g:i:1}; done
  printf '%s' "$r"
}

# msi_shortcut: the Start-menu entry's file, wherever Wine put it.
msi_shortcut() {
  find "$WINEPREFIX/drive_c/ProgramData" "$WINEPREFIX/drive_c/users" -path '*Start Menu/Programs/Numoria.lnk' 2>/dev/null |
    head -n1 || true
}

# msi_status STATUS: Windows Installer's own code for a Wine exit status.
# Wine hands Linux the low 8 bits of a program's exit code: 1603 (a fatal
# error) arrives as 67, 1618 (another install in progress) as 82, 3010
# (done, a restart needed) as 194, 1638 (another version installed) as 102.
msi_status() {
  local code
  for code in 0 1602 1603 1618 1638 3010; do
    if [ $((code & 255)) -eq "$1" ]; then
      if [ "$code" -eq "$1" ]; then echo "$code"; else echo "$code (exit status $1)"; fi
      return
    fi
  done
  echo "exit status $1"
}

msi_property() { msiinfo export "$1" Property | awk -F '\t' -v p="$2" '$1 == p { print $2 }' | tr -d '\r'; }

msi_check() {
  if [ -z "$msi_package" ] || [ -z "$msi_zip" ]; then
    fail "msi: no numoria-VERSION-x64.msi and zip in $out/dist (tools/windows/build makes them)"
    return 0
  fi
  say "the Windows Installer package: $(basename "$msi_package")"
  local msi_version code upgrade_code w_msi log status project_version
  project_version=$(basename "$msi_package" | sed 's/^numoria-\(.*\)-x64\.msi$/\1/')
  msi_version=$(msi_property "$msi_package" ProductVersion || true)
  code=$(msi_property "$msi_package" ProductCode || true)
  upgrade_code=$(msi_property "$msi_package" UpgradeCode || true)
  w_msi=$(msi_winpath "$msi_package")

  # The zip's program folder, the reference for every comparison.
  local ref=$msi_tmp/zip
  rm -rf "$ref"
  mkdir -p "$ref"
  if ! unzip -q "$msi_zip" -d "$ref" || [ ! -f "$ref/Numoria/numoria.exe" ]; then
    fail "msi: could not unpack $(basename "$msi_zip")"
    return 0
  fi
  ref=$ref/Numoria

  # ------------------------------------------------------------ the package
  # What it is made to do, read from its tables: for every user, into
  # Program Files\Numoria, the entry in the Start menu for all users, and
  # the same files as the zip.
  local allusers scope menu instdir
  allusers=$(msi_property "$msi_package" ALLUSERS || true)
  scope=$(msiinfo suminfo "$msi_package" | sed -n 's/^Template: //p' || true)
  instdir=$(msiinfo export "$msi_package" Directory | awk -F '\t' '$1 == "INSTALLDIR" { print $2 "\\" $3 }' | tr -d '\r' || true)
  menu=$(msiinfo export "$msi_package" Shortcut | awk -F '\t' '$1 == "StartMenuNumoria" { print $2 ":" $5 }' | tr -d '\r' || true)
  if [ "$allusers" = 1 ] && [ "$scope" = 'x64;1033' ] && [ "$instdir" = 'ProgramFiles64Folder\Numoria' ] &&
    [ "$menu" = 'ProgramMenuFolder:[#numoria.exe]' ]; then
    pass "msi: the package is for every user (ALLUSERS 1, x64), into ProgramFiles64Folder\\Numoria, its Start-menu entry in ProgramMenuFolder (the all-users Start menu on Windows) starting numoria.exe"
  else
    fail "msi: ALLUSERS '$allusers', platform '$scope', folder '$instdir', Start-menu entry '$menu'"
  fi
  local extracted=$msi_tmp/extracted differs
  rm -rf "$extracted"
  mkdir -p "$extracted"
  msiextract -C "$extracted" "$msi_package" >/dev/null 2>&1 || true
  differs=$(msi_same_as "$extracted/Numoria" "$ref")
  if [ -z "$differs" ]; then
    pass "msi: the package holds the zip's program folder, file for file ($(cd "$ref" && find . -type f | wc -l) files, each byte for byte)"
  else
    fail "msi: the package's files are not the zip's: $(head -n 5 <<<"$differs" | tr '\n' ';')"
  fi

  # ------------------------------------------------------------ install
  say "installing silently into a fresh prefix"
  msi_fresh install
  log=$msi_tmp/install.log
  status=0
  msi_run /i "$w_msi" /qn /l*v "$(msi_winpath "$log")" || status=$?
  local dir
  dir=$(msi_dir)
  if [ "$status" -eq 0 ] && [ -f "$dir/numoria.exe" ]; then
    pass "msi: msiexec /i $(basename "$msi_package") /qn installs it (exit status 0) into C:\\Program Files\\Numoria"
  else
    fail "msi: msiexec /i /qn: exit status $status, $(ls "$dir" 2>/dev/null | wc -l) files in C:\\Program Files\\Numoria"
  fi
  if [ -s "$log" ] && grep -q "ProductCode = $code" "$log" && grep -q 'Action ended .*: INSTALL\. Return value 1\.' "$log"; then
    pass "msi: /l*v wrote its log ($(wc -l <"$log") lines: the product code, every action, INSTALL ended with success)"
  else
    fail "msi: /l*v wrote no log of the install to $log"
  fi
  differs=$(msi_same_as "$dir" "$ref")
  if [ -z "$differs" ]; then pass "msi: C:\\Program Files\\Numoria holds the zip's program folder, file for file"
  else fail "msi: C:\\Program Files\\Numoria is not the zip's folder: $(head -n 5 <<<"$differs" | tr '\n' ';')"; fi

  local products shortcut
  mapfile -t products < <(msi_products)
  local location uninstall
  location=$(msi_uninstall_value "$code" InstallLocation)
  uninstall=$(msi_uninstall_value "$code" UninstallString)
  if [ ${#products[@]} -eq 1 ] && [ "${products[0]}" = "$code"$'\t'"$msi_version"$'\t'"Numoria authors" ] &&
    [ "$location" = 'C:\Program Files\Numoria\' ] && [ "$uninstall" = "MsiExec.exe /X$code" ]; then
    pass "msi: one entry in Settings > Apps: Numoria $msi_version, published by Numoria authors ($code), InstallLocation $location, UninstallString $uninstall"
  else
    fail "msi: the entries in Settings > Apps: ${products[*]:-none} (InstallLocation '$location', UninstallString '$uninstall'), not one of Numoria $msi_version by Numoria authors in C:\\Program Files\\Numoria"
  fi
  local product_icon
  product_icon=$(awk -v k="[Software\\\\\\\\Classes\\\\\\\\Installer\\\\\\\\Products\\\\\\\\$(msi_squished "$code")]" '
      index($0, k) == 1 { on = 1; next } /^\[/ { on = 0 }
      on && /^"ProductIcon"=/ { sub(/^"ProductIcon"="/, ""); sub(/"$/, ""); gsub(/\\\\/, "\\"); print }' \
    "$WINEPREFIX/system.reg" || true)
  local icon_file=${product_icon#C:}
  icon_file=$WINEPREFIX/drive_c${icon_file//\\//}
  if [ -n "$product_icon" ] && [ -f "$icon_file" ] && cmp -s "$icon_file" "$msi_icon"; then
    pass "msi: Settings > Apps shows Numoria's icon ($product_icon, the program's numoria.ico)"
  else
    fail "msi: no product icon for Settings > Apps (ProductIcon '${product_icon:-none}')"
  fi
  shortcut=$(msi_shortcut)
  if [ -n "$shortcut" ]; then
    local where=${shortcut#"$WINEPREFIX"/drive_c/}
    pass "msi: the Start-menu entry Numoria.lnk is made (C:\\${where//\//\\})"
    case $where in
      users/*) skip "msi: the Start-menu entry for every user: Wine 8's Windows Installer puts ProgramMenuFolder in the installing user's Start menu even for ALLUSERS=1 (its own FIXME); Windows puts it in the all-users one (C:\\ProgramData), as the package's tables above ask" ;;
    esac
  else
    fail "msi: no Start-menu entry Numoria.lnk"
  fi

  # The installed program, from Program Files.
  local said
  status=0
  said=$(cd "$pages" && timeout 300 "$wine" 'C:\Program Files\Numoria\numoria.com' --version 2>&1 | tr -d '\r') || status=$?
  if [ "$status" -eq 0 ] && grep -qF "$project_version" <<<"$said"; then
    pass "msi: C:\\Program Files\\Numoria\\numoria.com --version: \"$said\", exit status 0"
  else
    fail "msi: C:\\Program Files\\Numoria\\numoria.com --version: \"$said\", exit status $status"
  fi
  local args=(--set 482913 --sheets 1-36 --sheet-numbers --paper A4) lstatus=0
  status=0
  (cd "$pages" && timeout 600 "$wine" 'C:\Program Files\Numoria\numoria.com' --pdf msi-A4.pdf "${args[@]}") \
    >"$msi_tmp/pdf.log" 2>&1 || status=$?
  env QT_QPA_PLATFORM=offscreen CUPS_SERVER=/nonexistent/cups.sock DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent \
    "$linux/app/numoria" --pdf "$pages/msi-linux-A4.pdf" "${args[@]}" >"$msi_tmp/linux-pdf.log" 2>&1 || lstatus=$?
  if [ "$status" -eq 0 ] && [ -f "$pages/msi-A4.pdf" ] && [ "$lstatus" -eq 0 ] && [ -f "$pages/msi-linux-A4.pdf" ]; then
    pass "msi: the installed numoria.com --pdf ${args[*]}: exit status 0, as the Linux program's"
    compare_pages msi-A4 "$pages/msi-A4.pdf" "$pages/msi-linux-A4.pdf"
  else
    fail "msi: --pdf ${args[*]}: exit status $status from Program Files, $lstatus on Linux: $(tr -d '\r' <"$msi_tmp/pdf.log" | head -n 3 | tr '\n' ' ')"
  fi
  wineserver -w 2>/dev/null || true

  # Removed by the package's file: nothing left.
  say "removing it by its file"
  status=0
  msi_run /x "$w_msi" /qn || status=$?
  local left
  left=$(msi_leftovers install)
  mapfile -t products < <(msi_products)
  if [ "$status" -eq 0 ] && [ -z "$left" ] && [ ${#products[@]} -eq 0 ]; then
    pass "msi: msiexec /x $(basename "$msi_package") /qn (exit status 0) leaves no file, folder, shortcut, registry key or entry in Settings > Apps, nor anything numoria.com made when it ran (it keeps no settings)"
  else
    fail "msi: msiexec /x by file: exit status $status, ${#products[@]} entries in Settings > Apps, left: $(head -n 8 <<<"$left" | tr '\n' ';')"
  fi

  # ------------------------------------------------------------ upgrade
  # A lower version: the zip's folder with its translation changed and a
  # file the newer version no longer has.
  local old_stage=$msi_tmp/old/Numoria old_msi=$msi_tmp/numoria-0.99-x64.msi old_version old_code
  rm -rf "$msi_tmp/old"
  mkdir -p "$msi_tmp/old"
  cp -r "$ref" "$old_stage"
  printf 'an older translation\n' >>"$old_stage/translations/qtbase_ja.qm"
  printf 'a file of the older version\n' >"$old_stage/older-only.txt"
  old_version=$("$here/make-msi" "$old_stage" 0.99 "$msi_icon" "$old_msi" 2>"$msi_tmp/old-msi.log") || old_version=
  old_code=$(msi_property "$old_msi" ProductCode 2>/dev/null || true)
  if [ "$old_version" != 0.99.0 ] || [ "$(msi_property "$old_msi" UpgradeCode)" != "$upgrade_code" ]; then
    fail "msi: could not make the lower version's package: $(tr '\n' ' ' <"$msi_tmp/old-msi.log")"
  else
    say "an upgrade from version $old_version"
    msi_fresh upgrade
    status=0
    msi_run /i "$(msi_winpath "$old_msi")" /qn || status=$?
    mapfile -t products < <(msi_products)
    if [ "$status" -eq 0 ] && [ -f "$(msi_dir)/older-only.txt" ] && [ "${products[*]}" = "$old_code"$'\t'0.99.0$'\t'"Numoria authors" ]; then
      pass "msi: the lower version 0.99.0 installs (exit status 0, its own files, one entry)"
    else
      fail "msi: the lower version 0.99.0: exit status $status, entries: ${products[*]:-none}"
    fi
    status=0
    msi_run /i "$w_msi" /qn /l*v "$(msi_winpath "$msi_tmp/upgrade.log")" || status=$?
    mapfile -t products < <(msi_products)
    differs=$(msi_same_as "$(msi_dir)" "$ref")
    if [ "$status" -eq 0 ] && [ ${#products[@]} -eq 1 ] && [ "${products[0]}" = "$code"$'\t'"$msi_version"$'\t'"Numoria authors" ]; then
      pass "msi: $msi_version over 0.99.0 (exit status 0): one entry in Settings > Apps, Numoria $msi_version; the older product is gone"
    else
      fail "msi: $msi_version over 0.99.0: exit status $status, entries: ${products[*]:-none}"
    fi
    if [ -z "$differs" ]; then
      pass "msi: after the upgrade C:\\Program Files\\Numoria holds the new files, file for file, and nothing of the older version"
    else
      fail "msi: after the upgrade: $(head -n 5 <<<"$differs" | tr '\n' ';')"
    fi
    if [ -n "$(msi_shortcut)" ]; then pass "msi: after the upgrade the Start-menu entry is there"
    else fail "msi: after the upgrade there is no Start-menu entry"; fi

    say "removing it by its product code"
    status=0
    msi_run /x "$code" /qn || status=$?
    left=$(msi_leftovers upgrade)
    mapfile -t products < <(msi_products)
    if [ "$status" -eq 0 ] && [ -z "$left" ] && [ ${#products[@]} -eq 0 ]; then
      pass "msi: msiexec /x $code /qn (exit status 0) leaves nothing of either version"
    else
      fail "msi: msiexec /x by product code: exit status $status, ${#products[@]} entries, left: $(head -n 8 <<<"$left" | tr '\n' ';')"
    fi
  fi

  # ------------------------------------------------------------ repair
  say "a damaged install, repaired by installing again"
  msi_fresh repair
  msi_run /i "$w_msi" /qn || true
  dir=$(msi_dir)
  shortcut=$(msi_shortcut)
  rm -f "$dir/numoria.com" ${shortcut:+"$shortcut"}
  if [ -f "$dir/Qt6Core.dll" ]; then printf 'spoilt' >"$dir/Qt6Core.dll"; fi
  status=0
  msi_run /i "$w_msi" /qn /l*v "$(msi_winpath "$msi_tmp/repair.log")" || status=$?
  differs=$(msi_same_as "$dir" "$ref")
  mapfile -t products < <(msi_products)
  if [ "$status" -eq 0 ] && [ -z "$differs" ] && [ -n "$(msi_shortcut)" ] && [ ${#products[@]} -eq 1 ]; then
    pass "msi: numoria.com deleted, Qt6Core.dll spoilt, the Start-menu entry deleted: msiexec /i of the same package (exit status 0) puts every file back as the zip's and the entry back, one entry in Settings > Apps"
  else
    fail "msi: repair by installing again: exit status $status, ${#products[@]} entries, Start-menu entry '$(msi_shortcut)', $(head -n 5 <<<"$differs" | tr '\n' ';')"
  fi
  if [ -f "$old_msi" ]; then
    status=0
    msi_run /i "$(msi_winpath "$old_msi")" /qn /l*v "$(msi_winpath "$msi_tmp/downgrade.log")" || status=$?
    differs=$(msi_same_as "$dir" "$ref")
    mapfile -t products < <(msi_products)
    # Windows shows the launch condition's message; Wine's log has the
    # condition failing, not its text, which is read from the package.
    local message
    message=$(msiinfo export "$old_msi" LaunchCondition | awk -F '\t' '$1 == "NOT WIX_DOWNGRADE_DETECTED" { print $2 }' | tr -d '\r' || true)
    if [ "$status" -eq $((1603 & 255)) ] && grep -qF "WIX_DOWNGRADE_DETECTED = $code" "$msi_tmp/downgrade.log" &&
      grep -q 'LaunchConditions\. Return value 0\.' "$msi_tmp/downgrade.log" &&
      [ "$message" = 'A newer version of Numoria is already installed.' ] &&
      [ -z "$differs" ] && [ "${products[*]}" = "$code"$'\t'"$msi_version"$'\t'"Numoria authors" ]; then
      pass "msi: the lower version over this one is refused by its launch condition (error $(msi_status "$status"), \"$message\"); Numoria $msi_version stays whole"
    else
      fail "msi: the lower version over this one: $(msi_status "$status"), message '$message', entries ${products[*]:-none}, $(head -n 3 <<<"$differs" | tr '\n' ';')"
    fi
  fi

  # ------------------------------------------------------------ at once
  say "two installs at once"
  msi_fresh once
  local first_status=0 second_status=0 first_pid
  (cd "$msi_tmp" && timeout 600 "$wine" msiexec /i "$w_msi" /qn /l*v "$(msi_winpath "$msi_tmp/first.log")") \
    >>"$msi_tmp/msiexec.out" 2>&1 &
  first_pid=$!
  (cd "$msi_tmp" && timeout 600 "$wine" msiexec /i "$w_msi" /qn /l*v "$(msi_winpath "$msi_tmp/second.log")") \
    >>"$msi_tmp/msiexec.out" 2>&1 || second_status=$?
  wait "$first_pid" || first_status=$?
  wineserver -w 2>/dev/null || true
  differs=$(msi_same_as "$(msi_dir)" "$ref")
  local extra
  extra=$(sed -n 's/^not in the zip: //p' <<<"$differs" | tr '\n' ' ')
  differs=$(grep -v '^not in the zip: ' <<<"$differs" || true)
  mapfile -t products < <(msi_products)
  if [ "$first_status" -eq $((1618 & 255)) ] || [ "$second_status" -eq $((1618 & 255)) ]; then
    pass "msi: two installs at once: one refused by Windows Installer with 1618 ($(msi_status "$first_status"), $(msi_status "$second_status"))"
    [ -z "$extra" ] || fail "msi: two installs at once left files that are not the zip's: $extra"
  else
    skip "msi: a second msiexec /i while one runs: Wine 8's Windows Installer has no lock between installs, so it does not refuse the second with 1618 (\"Another installation is already in progress\"): here both ran, the first ending with $(msi_status "$first_status"), the second with $(msi_status "$second_status")${extra:+, leaving in Program Files\\Numoria the temporary files ${extra% }}"
  fi
  if [ -z "$differs" ] && [ ${#products[@]} -eq 1 ] && [ -n "$(msi_shortcut)" ]; then
    pass "msi: after two installs at once the install is whole: every file of the zip as the zip's, one entry in Settings > Apps, the Start-menu entry"
  else
    fail "msi: after two installs at once: ${#products[@]} entries, $(head -n 5 <<<"$differs" | tr '\n' ';')"
  fi

  # ------------------------------------------------------------ rollback
  say "an install that fails part way"
  msi_fresh rollback
  local blocked
  blocked="$(msi_dir)/translations"
  mkdir -p "$blocked"
  if ! chattr +i "$blocked" 2>/dev/null; then
    skip "msi: a failed install rolls back: chattr +i does not work on $msi_tmp here (it needs root and a file system that keeps the immutable flag), so no folder of the install can be made unwritable to Wine"
    rmdir "$blocked" "$(msi_dir)" 2>/dev/null || true
  else
    msi_snapshot "$msi_tmp/rollback.before"
    # What the install writes before it fails, as seen from the Linux side
    # while it runs: the files rolled back must first have been there.
    local watch=$msi_tmp/rollback.seen watcher
    rm -f "$watch" "$watch.stop"
    (while [ ! -f "$watch.stop" ]; do find "$(msi_dir)" -type f >>"$watch" 2>/dev/null; sleep 0.002; done) &
    watcher=$!
    status=0
    msi_run /i "$w_msi" /qn /l*v "$(msi_winpath "$msi_tmp/rollback.log")" || status=$?
    touch "$watch.stop"
    wait "$watcher" 2>/dev/null || true
    chattr -i "$blocked" 2>/dev/null || true
    local written
    written=$(sort -u "$watch" 2>/dev/null | wc -l || true)
    left=$(msi_leftovers rollback)
    mapfile -t products < <(msi_products)
    # Wine rolls back the files, the shortcut and the product's entries,
    # but keeps its record of the package's components (HKLM ...\Installer\
    # UserData\S-1-5-18\Components\<component>): those are told apart,
    # each matched to a component of the package.
    local components kept_components=0 other
    components=$(msiinfo export "$msi_package" Component | awk -F '\t' 'NR > 3 { print $2 }' | tr -d '\r' |
      while IFS= read -r g; do msi_squished "$g"; echo; done || true)
    other=$(while IFS= read -r line; do
      [ -n "$line" ] || continue
      local squished=${line##*\\\\Components\\\\}
      squished=${squished%]}
      if [[ $line == 'key system [Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Components\\'* ]] &&
        grep -qxF "$squished" <<<"$components"; then
        continue
      fi
      echo "$line"
    done <<<"$left")
    kept_components=$(grep -c 'UserData\\\\S-1-5-18\\\\Components\\\\' <<<"$left" || true)
    if [ "$status" -eq $((1603 & 255)) ] && [ "$written" -gt 0 ] && [ -z "$other" ] && [ ${#products[@]} -eq 0 ]; then
      pass "msi: with C:\\Program Files\\Numoria\\translations unwritable the install fails ($(msi_status "$status")) after writing $written files, and rolls back: none of its files, no shortcut, no entry in Settings > Apps, no key of the product is left"
    else
      fail "msi: with C:\\Program Files\\Numoria\\translations unwritable: $(msi_status "$status"), $written files seen written, ${#products[@]} entries, left: $(head -n 8 <<<"$other" | tr '\n' ';')"
    fi
    if [ "${kept_components:-0}" -gt 0 ]; then
      skip "msi: a failed install rolls back completely: Wine 8's Windows Installer keeps its record of the ${kept_components} components it had registered (HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Components\\...) after rolling back; Windows removes those too"
    fi
    # Installed once the folder is writable again, and removed: the
    # failed attempt leaves nothing in the way.
    status=0
    msi_run /i "$w_msi" /qn || status=$?
    differs=$(msi_same_as "$(msi_dir)" "$ref")
    local again=$status
    status=0
    msi_run /x "$w_msi" /qn || status=$?
    left=$(msi_leftovers rollback)
    if [ "$again" -eq 0 ] && [ -z "$differs" ] && [ "$status" -eq 0 ] && [ -z "$left" ]; then
      pass "msi: after the failed install, installing again gives the zip's files, and removing it leaves nothing (not even the records above)"
    else
      fail "msi: after the failed install: install $(msi_status "$again"), removal $(msi_status "$status"), $(head -n 3 <<<"$differs" | tr '\n' ';') left: $(head -n 4 <<<"$left" | tr '\n' ';')"
    fi
  fi

  wineserver -k 2>/dev/null || true
  if [ -n "$msi_saved_prefix" ]; then export WINEPREFIX=$msi_saved_prefix; else unset WINEPREFIX; fi
}

msi_check

if [ -n "$msi_alone" ]; then
  for t in "${not_run[@]}"; do printf 'not run under Wine: %s\n' "$t"; done
  printf '%s passed, %s failed\n' "$passed" "$failed"
  say "took $(( $(date +%s) - started )) s"
  [ "$failed" -eq 0 ]
fi
