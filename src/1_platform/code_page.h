// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 437, the character set of the PC's text screen and of DOS file
// names, and text in it made fit for places that want UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavo::platform {

// The Unicode character of a code page 437 byte of 128 or above; below 128
// the byte itself.
char32_t fromCp437(uint8_t byte);

// Whether `text` is well-formed UTF-8: no stray or overlong bytes, no
// surrogates, nothing beyond U+10FFFF.
bool isUtf8(std::string_view text);

// A name (of a file, a plan) as UTF-8, for a document's title and the like:
// kept as it is when it is UTF-8 already, otherwise read as code page 437,
// the character set a DOS name is written in. Never fails.
std::string utf8Name(std::string_view name);

// Text in code page 437 as UTF-8, every byte read as code page 437.
std::string utf8Text(std::string_view text);

}  // namespace kavo::platform
