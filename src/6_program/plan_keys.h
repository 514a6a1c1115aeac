// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing screen's keys that leave the plan for the text screens or
// replace it: load, save, delete a file, a new plan, abandon, leave. Every
// question that offers to save first keeps the plan on the screen when the
// save is cancelled or fails, so no answer loses unsaved work.
#pragma once

#include "3_screen/context.h"

namespace kavo::screen {

void loadKey(Context& ctx);        // F2, Alt+L
void saveKey(Context& ctx);        // Alt+S
void deleteFileKey(Context& ctx);  // Ctrl+D
void newPlanKey(Context& ctx);     // Alt+N, Alt+A
void abandonKey(Context& ctx);     // Ctrl+Home
void leaveQuestion(Context& ctx);  // Esc, Alt+X

}  // namespace kavo::screen
