# Sourced by tools/windows/test once the installer has installed ($installed):
# the installer's own pictures, made by make-installer-pictures into
# build-windows/pictures, are what the installer carries. The two bitmaps
# have the sizes and the form NSIS's pages take (24-bit BMP, 164 x 314 and
# 150 x 57); the icon of numoria-VERSION-setup.exe is install.ico, and the
# icon of the uninstall.exe it wrote is uninstall.ico, image for image
# (icoutils' wrestool reads a program's icon back out).
# shellcheck shell=bash

pictures_dir=$out/pictures
for picture in welcome.bmp:164x314 header.bmp:150x57; do
  picture_file=$pictures_dir/${picture%%:*}
  picture_is=$(identify -format '%m %wx%h %[channels] %z' "$picture_file" 2>/dev/null || true)
  picture_bytes=$(stat -c %s "$picture_file" 2>/dev/null || echo 0)
  picture_w=${picture#*:} picture_w=${picture_w%x*}
  picture_h=${picture#*x}
  # 24 bits a pixel, rows padded to four bytes, behind a 54-byte header.
  picture_want=$(( 54 + ((picture_w * 3 + 3) / 4 * 4) * picture_h ))
  if [[ $picture_is == "BMP3 ${picture#*:} srgb "* ]] && [ "$picture_bytes" -eq "$picture_want" ]; then
    pass "installer pictures: ${picture%%:*} is a ${picture#*:} 24-bit BMP ($picture_bytes bytes)"
  else
    fail "installer pictures: ${picture%%:*} is '$picture_is', $picture_bytes bytes, not a ${picture#*:} 24-bit BMP of $picture_want"
  fi
done

# same_icon PROGRAM ICO: empty when PROGRAM's icon holds ICO's images, byte
# for byte; else what differs.
same_icon() {
  local dir
  dir=$(mktemp -d "$tmp/icon.XXXXXX")
  mkdir -p "$dir/program" "$dir/ico"
  if ! wrestool -x -t 14 "$1" >"$dir/program.ico" 2>/dev/null || [ ! -s "$dir/program.ico" ]; then
    echo "no icon in $(basename "$1")"
    return 0
  fi
  icotool -x -o "$dir/program" "$dir/program.ico" 2>/dev/null || true
  icotool -x -o "$dir/ico" "$2" 2>/dev/null || true
  local a b
  a=$(cd "$dir/program" && for f in *; do printf '%s %s\n' "${f#*_}" "$(md5sum <"$f" | cut -c1-32)"; done | sort)
  b=$(cd "$dir/ico" && for f in *; do printf '%s %s\n' "${f#*_}" "$(md5sum <"$f" | cut -c1-32)"; done | sort)
  [ "$a" = "$b" ] || diff <(echo "$b") <(echo "$a") | sed -n 's/^[<>] //p' | head -n 4 | tr '\n' ' ' || true
}

picture_differs=$(same_icon "$setup" "$pictures_dir/install.ico")
if [ -z "$picture_differs" ]; then
  pass "installer pictures: $(basename "$setup")'s icon is install.ico, its $(icotool -l "$pictures_dir/install.ico" | wc -l) sizes image for image"
else
  fail "installer pictures: $(basename "$setup")'s icon is not install.ico: $picture_differs"
fi
if [ -n "$installed" ] && [ -f "$installed/uninstall.exe" ]; then
  picture_differs=$(same_icon "$installed/uninstall.exe" "$pictures_dir/uninstall.ico")
  if [ -z "$picture_differs" ]; then
    pass "installer pictures: the installed uninstall.exe's icon is uninstall.ico, image for image"
  else
    fail "installer pictures: the installed uninstall.exe's icon is not uninstall.ico: $picture_differs"
  fi
else
  fail "installer pictures: no uninstall.exe was installed"
fi
