#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kavo on the desktop, installed into a temporary prefix and looked at as a
# desktop looks at it: a plan file's type from the shared MIME database, the
# desktop entry and the program it opens plans with, a thumbnail made
# through the installed thumbnailer's command line as a file manager makes
# it, and the icons at each size and as SVG.
#   desktop_install.sh BUILD_DIR PLAN.PLN
set -eu
build=$1
plan=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
for tool in update-mime-database update-desktop-database desktop-file-validate gio python3 rsvg-convert; do
  command -v "$tool" >/dev/null || {
    echo "SKIP: $tool is not installed (tools/setup.sh installs it)"
    exit 77
  }
done

prefix=$work/prefix
share=$prefix/share
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  fail "cmake --install failed"
}
# Only what was installed here, and no user's own types or associations.
export XDG_DATA_HOME=$work/home-data XDG_CONFIG_HOME=$work/home-config XDG_DATA_DIRS=$share
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

# A small reader of the PNG files written here (8-bit, not interlaced):
#   png.py FILE  prints WIDTH HEIGHT and the number of dark, light and other
#   pixels; png.py FILE OTHER  prints how many pixels differ.
cat >"$work/png.py" <<'PY'
import struct, sys, zlib

def read(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + ": not a PNG"
    at, idat, palette = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and interlace == 0 and colour in (0, 2, 3, 6), path + ": a kind not read here"
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = {0: 1, 2: 3, 3: 1, 6: 4}[colour]
    raw, stride = zlib.decompress(idat), width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    def pixel(row, x):
        v = row[x * channels:(x + 1) * channels]
        if colour == 3: return palette[v[0]]
        if colour == 0: return (v[0],) * 3
        return tuple(v[:3])
    return width, height, [pixel(r, x) for r in rows for x in range(width)]

w, h, pixels = read(sys.argv[1])
if len(sys.argv) == 3:
    w2, h2, others = read(sys.argv[2])
    print(w * h if (w, h) != (w2, h2) else sum(a != b for a, b in zip(pixels, others)))
else:
    dark = sum(max(p) < 96 for p in pixels)
    light = sum(min(p) > 224 for p in pixels)
    print(w, h, dark, light, len(pixels) - dark - light)
PY
png() { python3 "$work/png.py" "$@"; }

# The type: a plan is application/x-kavo-plan by its name, in either case,
# also beside the system's types, where *.pln is a PlanPerfect spreadsheet.
update-mime-database "$share/mime" || fail "update-mime-database failed"
mkdir "$work/plans"
cp "$plan" "$work/plans/HOUSE.PLN"
cp "$plan" "$work/plans/house.pln"
for dirs in "$share" "$share:/usr/local/share:/usr/share"; do
  for f in HOUSE.PLN house.pln; do
    type=$(XDG_DATA_DIRS=$dirs gio info -a standard::content-type "$work/plans/$f" 2>/dev/null |
      sed -n 's/^ *standard::content-type: //p')
    [ "$type" = application/x-kavo-plan ] || fail "$f is of the type \"$type\" with XDG_DATA_DIRS=$dirs"
  done
done

# The desktop entry: valid, opening plans, with the file in its command.
entry=$share/applications/kavo.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'MimeType=application/x-kavo-plan;' "$entry" || fail "the desktop entry does not open plans"
grep -q '^Exec=kavo .*%f' "$entry" || fail "the desktop entry's command takes no file"
update-desktop-database "$share/applications" || fail "update-desktop-database failed"
grep -qx 'application/x-kavo-plan=kavo.desktop;' "$share/applications/mimeinfo.cache" ||
  fail "the desktop's cache does not give plans to Kavo: $(cat "$share/applications/mimeinfo.cache")"
# With no default chosen, a plan opens in the program registered for it
# (which gio lists only when its command is found).
handlers=$(PATH=$prefix/bin:$PATH gio mime application/x-kavo-plan 2>&1)
grep -qx $'\tkavo.desktop' <<<"$handlers" || fail "gio knows no program for plans: $handlers"

# The thumbnailer, run as a file manager runs it: %s the size, %i the
# plan's path, %u its URI, %o the PNG to write, %% a percent sign.
thumbnailer=$share/thumbnailers/kavo.thumbnailer
[ -f "$thumbnailer" ] || fail "no thumbnailer installed"
grep -qx 'MimeType=application/x-kavo-plan;' "$thumbnailer" || fail "the thumbnailer is not for plans"
exec_line=$(sed -n 's/^Exec=//p' "$thumbnailer")
[ -n "$exec_line" ] || fail "the thumbnailer has no Exec line"
for size in 128 256; do
  out=$work/thumbnail-$size.png
  args=()
  for word in $exec_line; do
    case $word in
      %s) args+=("$size") ;;
      %i) args+=("$work/plans/HOUSE.PLN") ;;
      %u) args+=("file://$work/plans/HOUSE.PLN") ;;
      %o) args+=("$out") ;;
      %%) args+=("%") ;;
      *) args+=("$word") ;;
    esac
  done
  (cd "$work" && PATH=$prefix/bin:$PATH "${args[@]}") || fail "the thumbnailer failed: ${args[*]}"
  read -r w h dark light mid <<<"$(png "$out")"
  [ "$w" -eq "$size" ] || [ "$h" -eq "$size" ] || fail "a $size thumbnail is $w x $h"
  [ "$w" -le "$size" ] && [ "$h" -le "$size" ] || fail "a $size thumbnail is $w x $h"
  [ "$dark" -gt $((w * h / 50)) ] || fail "the $size thumbnail is blank: $dark dark pixels of $((w * h))"
  [ "$light" -gt $((w * h / 2)) ] || fail "the $size thumbnail is no drawing on paper: $light light pixels"
  echo "thumbnail $size: $w x $h, $dark dark, $light light, $mid between"
done

# The icons: each size a PNG of that size, the SVG a valid document whose
# picture is the 32 x 32 PNG's.
icons=$share/icons/hicolor
for size in 16 24 32 48 64 128 256; do
  icon=$icons/${size}x$size/apps/kavo.png
  [ -f "$icon" ] || fail "no $size x $size icon"
  read -r w h _ <<<"$(png "$icon")"
  [ "$w" -eq "$size" ] && [ "$h" -eq "$size" ] || fail "the $size x $size icon is $w x $h"
done
svg=$icons/scalable/apps/kavo.svg
python3 -c 'import sys, xml.etree.ElementTree as t; r = t.parse(sys.argv[1]).getroot()
assert r.tag == "{http://www.w3.org/2000/svg}svg", r.tag' "$svg" || fail "the SVG icon is no SVG document"
rsvg-convert -w 32 -h 32 -b white -o "$work/svg-32.png" "$svg" || fail "rsvg-convert cannot draw the SVG icon"
differ=$(png "$work/svg-32.png" "$icons/32x32/apps/kavo.png")
[ "$differ" -eq 0 ] || fail "the SVG icon drawn at 32 differs from the 32 x 32 PNG in $differ pixels"
grep -q '<icon name="kavo"/>' "$share/mime/packages/kavo.xml" || fail "plans have no icon"
echo "desktop_install: type, entry, thumbnailer and icons as installed"
