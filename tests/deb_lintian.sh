#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package that cpack makes, checked by lintian with its pedantic
# and informational tags shown: any error or warning fails. The package's
# own overrides (dist/lintian-overrides) answer the tags that stay, each
# with its reason. Skipped where lintian is not installed (tools/setup.sh
# installs it) and in a build that is no release, which no package is made
# from.
#   deb_lintian.sh BUILD_DIR BUILD_TYPE
set -eu
build=$1
build_type=$2
if ! command -v lintian >/dev/null; then
  echo "SKIPPED: lintian is not installed (tools/setup.sh installs it)"
  exit 77
fi
case $build_type in
  Release | RelWithDebInfo | MinSizeRel) ;;
  *)
    echo "SKIPPED: a $build_type build makes no package to check"
    exit 77
    ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  echo "FAIL: cpack could not build the package"
  exit 1
}
deb=$(ls "$work"/out/kavo_*.deb)
# lintian says on standard error that it runs as root; only its tags count.
lintian --pedantic --display-info --display-experimental "$deb" >"$work/lintian.txt" 2>"$work/lintian.err" || true
cat "$work/lintian.txt"
if grep -v 'running with root privileges' "$work/lintian.err" | grep -q .; then
  cat "$work/lintian.err"
  echo "FAIL: lintian could not check the package"
  exit 1
fi
if grep -q '^[EW]: ' "$work/lintian.txt"; then
  echo "FAIL: lintian reports errors or warnings"
  exit 1
fi
echo "deb_lintian: no errors or warnings"
