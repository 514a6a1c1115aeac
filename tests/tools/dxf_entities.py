#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Kavo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a DXF file with ezdxf and prints what it holds, one item a line, for
the DXF export tests to check:

  UNITS <$INSUNITS>
  AUDIT <errors> <fixes>
  LAYER <name>
  BLOCK <name> <entities>
  LINE <layer> <x1> <y1> <x2> <y2>
  CIRCLE <layer> <cx> <cy> <r>
  ARC <layer> <cx> <cy> <r> <start> <end>
  ELLIPSE <layer> <cx> <cy> <major x> <major y> <ratio> <start> <end>
  TEXT <layer> <x> <y> <height> <rotation> <halign> <valign> <text>
  INSERT <layer> <block> <x> <y> <xscale> <yscale> <rotation>

Exit code 3 when ezdxf is not installed, 2 when the file is no DXF file."""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf is not installed")
    sys.exit(3)


def num(v):
    return "%.6f" % v


def entity(e, out):
    t = e.dxftype()
    layer = e.dxf.layer
    if t == "LINE":
        s, f = e.dxf.start, e.dxf.end
        out.append(["LINE", layer, num(s.x), num(s.y), num(f.x), num(f.y)])
    elif t == "CIRCLE":
        c = e.dxf.center
        out.append(["CIRCLE", layer, num(c.x), num(c.y), num(e.dxf.radius)])
    elif t == "ARC":
        c = e.dxf.center
        out.append(["ARC", layer, num(c.x), num(c.y), num(e.dxf.radius), num(e.dxf.start_angle),
                    num(e.dxf.end_angle)])
    elif t == "ELLIPSE":
        c, m = e.dxf.center, e.dxf.major_axis
        out.append(["ELLIPSE", layer, num(c.x), num(c.y), num(m.x), num(m.y), num(e.dxf.ratio),
                    num(e.dxf.start_param), num(e.dxf.end_param)])
    elif t == "TEXT":
        p = e.dxf.align_point if (e.dxf.halign or e.dxf.valign) else e.dxf.insert
        out.append(["TEXT", layer, num(p.x), num(p.y), num(e.dxf.height), num(e.dxf.rotation),
                    str(e.dxf.halign), str(e.dxf.valign), e.plain_text()])
    elif t == "INSERT":
        p = e.dxf.insert
        out.append(["INSERT", layer, e.dxf.name, num(p.x), num(p.y), num(e.dxf.xscale), num(e.dxf.yscale),
                    num(e.dxf.rotation)])
    else:
        out.append(["OTHER", layer, t])


def main():
    try:
        doc = ezdxf.readfile(sys.argv[1])
    except (IOError, ezdxf.DXFStructureError) as e:
        print("not a DXF file:", e)
        sys.exit(2)
    auditor = doc.audit()
    for err in auditor.errors:
        print("# audit error:", err.message, file=sys.stderr)
    out = [["UNITS", str(doc.header.get("$INSUNITS", 0))],
           ["AUDIT", str(len(auditor.errors)), str(len(auditor.fixes))]]
    for layer in doc.layers:
        out.append(["LAYER", layer.dxf.name])
    for block in doc.blocks:
        if not block.name.startswith("*"):
            out.append(["BLOCK", block.name, str(len(block))])
    for e in doc.modelspace():
        entity(e, out)
    for row in out:
        print("\t".join(row))


main()
