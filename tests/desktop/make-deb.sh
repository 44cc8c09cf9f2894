#!/usr/bin/env bash
# Builds the Debian package with CPack from the build tree into OUT_DIR
# (emptied first), for the package tests that follow.
# usage: make-deb.sh BUILD_DIR OUT_DIR
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: see the head of $0 ($# arguments given)" >&2; exit 2; }
build=$1 out=$2
for t in cpack dpkg-shlibdeps dpkg-deb fakeroot; do
  command -v "$t" >/dev/null || { echo "FAIL: '$t' is not installed (tools/install-deps)" >&2; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"
cd "$build"
cpack -G DEB --config CPackConfig.cmake -B "$out"
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one .deb in $out, found: ${debs[*]}" >&2; exit 1; }
dpkg-deb --info "${debs[0]}"
