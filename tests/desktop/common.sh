# Checks shared by the desktop tests: what an installed Numoria tree must hold.
# Sourced by the scripts beside it; every check prints what it found wrong and
# counts it in $failures.

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
note() { echo "-- $*"; }

need_tools() {
  local t
  for t in "$@"; do
    command -v "$t" >/dev/null 2>&1 || { echo "FAIL: '$t' is not installed (tools/install-deps)" >&2; exit 1; }
  done
}

# The value of Key in the desktop file $1 (one group, so no group tracking).
desktop_key() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

# Width and height of a PNG, from its IHDR chunk.
png_size() {
  local b
  b=($(od -An -tu1 -j16 -N8 "$1"))
  echo "$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))x$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))"
}

# check_tree PREFIX APP_ID VERSION "ICON SIZES"
# PREFIX is the installed /usr (or its stand-in).
check_tree() {
  local prefix=$1 id=$2 version=$3 sizes=$4
  local desktop=$prefix/share/applications/$id.desktop
  local metainfo=$prefix/share/metainfo/$id.metainfo.xml

  # The launcher.
  if [ ! -f "$desktop" ]; then
    fail "no launcher at ${desktop#"$prefix"/}"
  else
    local out
    if ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then
      fail "desktop-file-validate on the launcher: $out"
    fi
    [ "$(desktop_key "$desktop" Type)" = Application ] || fail "launcher: Type is not Application"
    [ "$(desktop_key "$desktop" Name)" = Numoria ] || fail "launcher: Name is not Numoria"
    local k
    for k in 'Name\[ja\]' Comment 'Comment\[ja\]' GenericName Keywords; do
      [ -n "$(desktop_key "$desktop" "$k")" ] || fail "launcher: no ${k//\\/}"
    done
    # The Japanese entries must really be Japanese (not an English copy).
    LC_ALL=C grep -q "^Comment\[ja\]=.*[^ -~]" "$desktop" || fail "launcher: Comment[ja] holds no Japanese text"
    [ "$(desktop_key "$desktop" Icon)" = "$id" ] || fail "launcher: Icon is not the application id $id"
    [ "$(desktop_key "$desktop" Terminal)" = false ] || fail "launcher: Terminal is not false"
    local cats=";$(desktop_key "$desktop" Categories)"
    case $cats in *";Education;"*) ;; *) fail "launcher: Categories lack Education ($cats)";; esac
    case $cats in *";Math;"*) ;; *) fail "launcher: Categories lack Math ($cats)";; esac
    exec_cmd=$(desktop_key "$desktop" Exec)
    exec_cmd=${exec_cmd%% *}
    [ -x "$prefix/bin/$exec_cmd" ] || fail "launcher: Exec=$exec_cmd, but there is no program bin/$exec_cmd"
  fi

  # The metainfo.
  if [ ! -f "$metainfo" ]; then
    fail "no metainfo at ${metainfo#"$prefix"/}"
  else
    local out
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate --no-net: $out"
    grep -q "<id>$id</id>" "$metainfo" || fail "metainfo: the component id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
      || fail "metainfo: the launchable is not $id.desktop"
    local bin
    bin=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo")
    [ -n "$bin" ] && [ "$bin" = "${exec_cmd:-}" ] || fail "metainfo: provides binary '$bin', the launcher runs '${exec_cmd:-}'"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo: no release $version"
    grep -q '<content_rating type="oars-1\.[01]"' "$metainfo" || fail "metainfo: no OARS content rating"
    grep -q '<project_license>[^<]*GPL-3.0-or-later' "$metainfo" || fail "metainfo: project licence is not GPL-3.0-or-later"
    local shots
    shots=$(grep -c '<image[^>]*>https://[^<]*\.png</image>' "$metainfo")
    [ "$shots" -ge 2 ] || fail "metainfo: $shots screenshot images, the window and a sheet expected"
    grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo: no default screenshot"
  fi

  # The icons: the scalable drawing and one PNG per size, each as big as its
  # directory says.
  local svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
  if [ ! -f "$svg" ]; then
    fail "no scalable icon at ${svg#"$prefix"/}"
  else
    grep -q '<svg[^>]*viewBox=' "$svg" || fail "scalable icon: no <svg> element with a viewBox"
  fi
  local n png
  [ -n "$sizes" ] || fail "no icon sizes to check"
  for n in $sizes; do
    png=$prefix/share/icons/hicolor/${n}x${n}/apps/$id.png
    if [ ! -f "$png" ]; then
      fail "no ${n} px icon at ${png#"$prefix"/}"
    elif [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
      fail "${png#"$prefix"/} is not a PNG"
    elif [ "$(png_size "$png")" != "${n}x${n}" ]; then
      fail "${png#"$prefix"/} is $(png_size "$png"), not ${n}x${n}"
    fi
  done
  # Any further size directory must hold a picture of its size too.
  for png in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
    [ -f "$png" ] || continue
    n=${png#"$prefix"/share/icons/hicolor/}
    n=${n%%/*}
    case " $sizes " in *" ${n%%x*} "*) continue;; esac
    [ "$(png_size "$png")" = "$n" ] || fail "${png#"$prefix"/} is $(png_size "$png"), not $n"
  done

  # Nothing beyond the program and its standard companions.
  local f rel
  while IFS= read -r f; do
    rel=${f#"$prefix"/}
    case $rel in
      bin/numoria) ;;
      share/applications/"$id".desktop) ;;
      share/metainfo/"$id".metainfo.xml) ;;
      share/icons/hicolor/scalable/apps/"$id".svg) ;;
      share/icons/hicolor/*x*/apps/"$id".png) ;;
      share/man/man1/numoria.1.gz) ;;
      share/bash-completion/completions/numoria) ;;
      share/doc/numoria/copyright | share/doc/numoria/changelog.gz) ;;
      *) fail "installed but not part of the program: $rel" ;;
    esac
  done < <(find "$prefix" \( -type f -o -type l \) | sort)
}
