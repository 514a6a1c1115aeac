// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a floor plan in the standard colours, walls in white
// on blue, a door gap, the red cross hairs of the drawing cursor. The window
// shows it; at build time it becomes the desktop's PNG icons.
#pragma once

#include "1_platform/frame.h"

namespace kavo::platform {

constexpr int kIconSize = 32;

// The icon at `scale` times 32 x 32 pixels, each of its pixels a square.
Frame iconFrame(int scale = 1);

}  // namespace kavo::platform
