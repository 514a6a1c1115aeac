// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tutorial: the ordinary drawing screen on a real, empty plan, with a
// boxed page of instructions over the drawing area and the keyboard narrowed,
// page by page, to the keys the page talks about. Nine pages, stepped with
// PgDn, PgUp, Home and End.
#pragma once

#include "3_screen/context.h"

namespace kavo::screen {

constexpr int kTutorialPages = 9;

// Shows the next page (from 0: the first); not forward ends the tutorial.
void tutorialStep(Context& ctx, bool forward);
// Shows the page last shown again.
void showTutorialPageAgain(Context& ctx);
void endTutorial(Context& ctx);
// Before each key of the drawing loop: lets a key of the page's set through
// and turns any other into a key no command takes.
void tutorialKeyFilter(Context& ctx);

}  // namespace kavo::screen
