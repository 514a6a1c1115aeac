#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: built with cpack, unpacked with dpkg -x into an empty
# directory tree, and run from there against the system's libraries: the
# version, exports of a plan, and the exit codes of the command line.
#   deb_package.sh BUILD_DIR PLAN.PLN
set -eu
build=$1
plan=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  fail "cpack could not build the package"
}
deb=$(ls "$work"/out/kavo_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libcairo2 libcups2 libpng16 libdxflib3; do
  [[ $depends == *"$lib"* ]] || fail "the package does not depend on $lib: $depends"
done

root=$work/root
dpkg -x "$deb" "$root"
for f in usr/bin/kavo usr/share/kavo/X24.BGI usr/share/kavo/DJ500B.BGI usr/share/applications/kavo.desktop \
  usr/share/icons/hicolor/32x32/apps/kavo.png usr/share/icons/hicolor/128x128/apps/kavo.png \
  usr/share/icons/hicolor/16x16/apps/kavo.png usr/share/icons/hicolor/256x256/apps/kavo.png \
  usr/share/icons/hicolor/scalable/apps/kavo.svg usr/share/mime/packages/kavo.xml \
  usr/share/thumbnailers/kavo.thumbnailer \
  usr/share/man/man1/kavo.1.gz usr/share/doc/kavo/copyright usr/share/doc/kavo/changelog.gz \
  usr/share/lintian/overrides/kavo; do
  [ -f "$root/$f" ] || fail "the package lacks /$f"
done
desktop-file-validate "$root/usr/share/applications/kavo.desktop" || fail "the desktop entry is not valid"
file "$root/usr/share/icons/hicolor/128x128/apps/kavo.png" | grep -q 'PNG image data, 128 x 128' ||
  fail "the 128 x 128 icon is not a PNG of that size"
zcat "$root/usr/share/man/man1/kavo.1.gz" | grep -q '^\.SH EXIT STATUS' || fail "the manual page is not there"
zcat "$root/usr/share/man/man1/kavo.1.gz" | grep -q '^\.I /usr/share/kavo/X24\.BGI' ||
  fail "the manual page does not name /usr/share/kavo for the driver files"

kavo=$root/usr/bin/kavo
! ldd "$kavo" | grep -q 'not found' || fail "libraries missing: $(ldd "$kavo" | grep 'not found')"
version=$("$kavo" --version) || fail "kavo --version failed"
[[ $version == "kavo "[0-9]* ]] || fail "kavo --version said: $version"

cd "$work"
cp "$plan" HOUSE.PLN
"$kavo" export HOUSE.PLN house.pdf --scale || fail "the PDF export failed"
pdfinfo house.pdf | grep -q 'Page size: *612 x 792' || fail "the PDF is not a letter page"
"$kavo" export HOUSE.PLN house.png || fail "the PNG export failed"
file house.png | grep -q 'PNG image data, 680 x 880' || fail "the PNG is not the page at 80 dpi"
"$kavo" export HOUSE.PLN house.svg --landscape --dpi 150 || fail "the SVG export failed"
grep -q '<path' house.svg || fail "the SVG holds no paths"

expect_exit() {
  local want=$1
  shift
  local got=0
  "$kavo" "$@" >/dev/null 2>&1 || got=$?
  [ "$got" -eq "$want" ] || fail "kavo $* ended with $got, not $want"
}
expect_exit 2 export NOPE.PLN x.png
expect_exit 2 export HOUSE.PLN x.gif
expect_exit 1 export HOUSE.PLN no-such-directory/x.png
expect_exit 2 --no-such-option
expect_exit 2 NOPE.PLN
got=0
"$kavo" --help >/dev/full 2>/dev/null || got=$?
[ "$got" -eq 1 ] || fail "kavo --help to a full disk ended with $got, not 1"
grep -qx 'Exec=kavo --documents %f' "$root/usr/share/applications/kavo.desktop" ||
  fail "the desktop entry does not start Kavo in the documents"
echo "deb_package: the package installs and runs"
