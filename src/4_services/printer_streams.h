// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printer languages: a page, as it lies on the paper, turned into the
// bytes a printer of each kind prints it from. Blank stretches of paper are
// fed past without sending dots; each stream ends by ejecting the page.
#pragma once

#include <cstdint>
#include <string>

#include "4_services/devices.h"
#include "4_services/page_bitmap.h"

namespace kavo::print {

// ESC/P for 9-pin printers at 120 x 144 dpi. Eight wires 1/72 inch apart
// print a band of 16 rows in two passes, the even rows and then the odd
// rows a 1/216-inch feed lower (the nearest the printer feeds to 1/144):
//   ESC @, ESC U 1            reset; print in one direction so passes align
//   ESC * 1 nL nH d...        120-dpi bit image, a byte a column, top wire in bit 7
//   CR, ESC J n               carriage back, feed n/216 inch
//   FF, ESC @                 eject
std::string encodeEscP(const PageBitmap& paper);

// ESC/P2 for 24-pin printers at 180 dpi, 24 rows a band:
//   ESC @, ESC ( G 1 0 1      reset, graphics mode
//   ESC ( U 1 0 20            unit 20/3600 = 1/180 inch
//   ESC . 1 20 20 24 nL nH    24 raster rows nL + 256 nH dots wide, each row
//                             packed with run-length counts (below)
//   CR, ESC ( v 2 0 nL nH     feed n units
//   FF, ESC @                 eject
std::string encodeEscP2(const PageBitmap& paper);

// The Proprinter X24's graphics at 180 dpi, 24 wires a band:
//   ESC [ \ 4 0 0 0 0 180     vertical units of 1/180 inch
//   ESC [ g n1 n2 11 d...     24-wire 180-dpi graphics; n1 + 256 n2 counts
//                             the 11 and the data, 3 bytes a column, top first
//   CR, ESC J n               carriage back, feed n/180 inch
//   FF                        eject
std::string encodeProprinter(const PageBitmap& paper);

// PCL raster graphics at 75 or 150 dpi on letter paper:
//   ESC E, ESC & l 0 O, ESC & l 2 A     reset, portrait, letter
//   ESC * t dpi R, ESC * p 0 x 0 Y      resolution, top left
//   ESC * r width S, ESC * r 1 A        raster width, start at the cursor
//   ESC * b 2 M                         (packed only) compression mode 2
//   ESC * b n W d...                    one row, blank bytes at its end left off
//   ESC * b n Y                         (packed only) skip n blank rows
//   ESC * r B, FF, ESC E                end of raster, eject, reset
// Unpacked streams send a blank row as ESC * b 0 W.
std::string encodePcl(const PageBitmap& paper, int dpi, bool packed);

// The stream for the page of `setup`, drawn as `page` (landscape pages
// turned onto the paper first).
std::string encodePage(const PageSetup& setup, const PageBitmap& page);

// TIFF PackBits, as ESC/P2 and PCL mode 2 use it: a count byte 0 to 127
// followed by count + 1 bytes as they are, or 257 - n followed by one byte
// repeated n times (n 2 to 128).
void packBits(const uint8_t* data, int n, std::string& out);

}  // namespace kavo::print
