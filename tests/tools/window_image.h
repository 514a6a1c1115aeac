// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tools share: the picture of a window, read from the X
// server by the window's id as xdotool gives it.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace kavo::test {

// The window's whole image and its size, over the connection left in
// `display` for the caller to close; nothing, with a message naming `tool` on
// standard error, when there is no display or no such window.
inline XImage* readWindow(const char* tool, const char* windowId, Display*& display, XWindowAttributes& a) {
  display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "%s: no display\n", tool);
    return nullptr;
  }
  const Window window = std::strtoul(windowId, nullptr, 0);
  XImage* image = XGetWindowAttributes(display, window, &a)
                      ? XGetImage(display, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap)
                      : nullptr;
  if (!image) std::fprintf(stderr, "%s: cannot read the window\n", tool);
  return image;
}

}  // namespace kavo::test
