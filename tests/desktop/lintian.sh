#!/usr/bin/env bash
# lintian on the package: no error may remain; warnings are listed.
# usage: lintian.sh OUT_DIR
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: see the head of $0 ($# arguments given)" >&2; exit 2; }
command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (tools/install-deps)" >&2; exit 1; }
deb=$(ls "$1"/*.deb)
report=$(lintian --display-info --pedantic --fail-on none "$deb" 2>&1)
rc=$?
echo "$report"
[ $rc -eq 0 ] || { echo "FAIL: lintian itself failed ($rc)" >&2; exit 1; }
errors=$(grep -c '^E: ' <<<"$report")
warnings=$(grep -c '^W: ' <<<"$report")
echo "lintian: $errors error(s), $warnings warning(s)"
[ "$errors" -eq 0 ]
