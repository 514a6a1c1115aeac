// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A plan as a DXF drawing that CAD programs open, made with dxflib.
//
// The drawing is in the plan's true units: inches for a USA plan and
// millimetres for a metric one ($INSUNITS 1 or 4), a drawing-area pixel
// being ScaleFactor inches or 25 x ScaleFactor millimetres. The bottom left
// corner of the drawing area is the origin and y grows upwards.
//
// Every element is drawn through the one drawing path, as the screen shows
// it, with a DxfSink listening (dxf_sink.h says how erasing is applied).
// Each element's shapes go on the layer of its kind: walls (walls, framing,
// double rectangles and ovals), doors, dimensions, text, furniture,
// lines (lines and arcs), areas (rectangles, circles and ovals). Lines stay
// lines, round shapes become circles, arcs and ellipses, texts TEXT
// entities of their height, and each figure an insert of a block that
// holds its figure at size 1.0, turned, mirrored and scaled as placed.
#pragma once

#include <string>

#include "5_commands/export_page.h"

namespace kavo::plan {
struct PlanState;
}

namespace kavo::exporting {

// The drawing of `plan` as DXF file bytes; empty with `error` set when
// dxflib could not make it. `workDir` is an empty private directory that
// dxflib may write its file into.
std::string dxfOfPlan(plan::PlanState& plan, const std::string& workDir, std::string& error);

// kavo export PLAN.PLN OUT.dxf: returns an ExportResult.
int exportDxf(const ExportRequest& r, std::string& error);

}  // namespace kavo::exporting
