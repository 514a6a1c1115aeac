// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real window: SDL2 video, keyboard and audio. This header names no SDL
// type, so only backend_sdl.cpp includes SDL.
#pragma once

#include <memory>
#include <string>

#include "1_platform/platform.h"

namespace kavo::platform {

// Opens the window (hidden until the first frame is presented). Returns null
// with `error` set when SDL cannot start.
std::unique_ptr<Backend> createSdlBackend(std::string& error);

}  // namespace kavo::platform
