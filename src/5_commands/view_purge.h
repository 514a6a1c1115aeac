// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// View and purge: the plan replayed in the order it was drawn, up to the
// current element, which is highlighted, with its number and category in
// the status bar. - and + step back and forth, Home, End, PgUp and PgDn
// jump, and Del purges the current element, however old. Esc ends.
#pragma once

#include <string>

#include "3_screen/context.h"

namespace kavo::alter {

void viewPurge(Context& ctx);

// The status bar's label for element `p`: " Operation # " and the number
// with two decimals in eight places.
std::string operationText(int p);

}  // namespace kavo::alter
