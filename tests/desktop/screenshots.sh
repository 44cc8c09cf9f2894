#!/usr/bin/env bash
# The metainfo's screenshots point into the repository (…/raw/main/<path>):
# each <path> must be a committed-size PNG picture in the source tree, or
# software centres show broken images.
# usage: screenshots.sh SOURCE_DIR METAINFO
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: see the head of $0 ($# arguments given)" >&2; exit 2; }
here=$(dirname "$0")
. "$here/common.sh"
src=$1 metainfo=$2
base='https://github.com/numoria/numoria/raw/main/'
urls=$(sed -n 's|.*<image[^>]*>\(https://[^<]*\)</image>.*|\1|p' "$metainfo")
[ "$(wc -w <<<"$urls")" -ge 2 ] || fail "fewer than two screenshot images in $metainfo"
for url in $urls; do
  case $url in
    "$base"*) ;;
    *) fail "screenshot outside the repository's raw files: $url"; continue ;;
  esac
  path=${url#"$base"}
  file=$src/$path
  if [ ! -f "$file" ]; then
    fail "screenshot $path is not in the source tree"
  elif [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    fail "screenshot $path is not a PNG"
  else
    size=$(png_size "$file")
    w=${size%x*} h=${size#*x}
    note "$path: $size"
    # Large enough to read, small enough for a software centre (AppStream
    # asks for no more than a few megapixels).
    [ "$w" -ge 200 ] && [ "$h" -ge 200 ] || fail "screenshot $path is only $size"
    [ $((w * h)) -le $((4096 * 4096)) ] || fail "screenshot $path is $size, too large"
  fi
done
[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "screenshots OK"
