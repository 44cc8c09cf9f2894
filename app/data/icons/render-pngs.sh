#!/bin/sh
# Renders the committed PNG icons from the hand-drawn SVGs. Needs
# rsvg-convert (Debian: librsvg2-bin); the build itself never runs this.
# The 16 px picture has its own drawing on the pixel grid; every other size
# comes from the scalable drawing.
set -eu
cd "$(dirname "$0")"
id=io.github.numoria.Numoria
rsvg-convert -w 16 -h 16 "$id-16px.svg" -o "$id-16.png"
for size in 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$id.svg" -o "$id-$size.png"
done
