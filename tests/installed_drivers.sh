#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An installed Kavo finds the driver files it ships: installed into a
# temporary prefix, the printer menus of a program run from there, in an
# empty directory, show the X24 and DeskJet drivers as a directory holding
# their files does, not as missing. The program is the headless one, so its
# screen can be compared; it finds its files as the installed kavo does.
#   installed_drivers.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  fail "cmake --install failed"
}
cp "$build/kavo-headless" "$work/prefix/bin/"
keys="Esc 4 4 9" # the option menu, the printer data menu, more drivers

mkdir "$work/empty" "$work/with-files" "$work/control"
cp "$build/X24.BGI" "$build/DJ500B.BGI" "$work/with-files/"
(cd "$work/empty" && "$work/prefix/bin/kavo-headless" "$keys" "$work/installed.png" >/dev/null)
(cd "$work/with-files" && "$build/kavo-headless" "$keys" "$work/reference.png" >/dev/null)
(cd "$work/control" && "$build/kavo-headless" "$keys" "$work/missing.png" >/dev/null)
cmp -s "$work/reference.png" "$work/missing.png" && fail "the menu looks the same without the driver files"
cmp -s "$work/installed.png" "$work/reference.png" || fail "the installed program shows the driver files as missing"
echo "installed driver files: found"
