// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graphics surface: a 16-colour indexed framebuffer and the drawing state
// and primitives the program draws with, on the screen or on a printer page.
//
// Coordinates passed to the primitives are relative to the viewport's top-left
// corner; drawing is clipped to the viewport when its clip flag is set, and
// always to the device. Angles are degrees counter-clockwise from 3 o'clock.
//
// Every primitive plots each pixel of its shape once, so a shape drawn in
// exclusive-or mode shows whole and a second identical call removes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kavo::gfx {

namespace detail {
struct Scratch;
}

class VectorSink;  // vector_sink.h

// Memory the primitives reuse between calls. It is not part of a surface's
// value: a copy starts without it, and it is made on first use.
class ScratchSpace {
 public:
  ScratchSpace();
  ~ScratchSpace();
  ScratchSpace(const ScratchSpace&);
  ScratchSpace& operator=(const ScratchSpace&);
  detail::Scratch& get();

 private:
  std::unique_ptr<detail::Scratch> scratch_;
};

// A device: the 640 x 480 screen or a printer page of any size.
struct Surface {
  Surface() = default;
  Surface(int width_px, int height_px);

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // palette indices 0 to 15, row by row
  int bkColour = 0;             // the colour that index 0 shows as
  // A pixel's width to its height, as xAsp / yAsp: a printer page whose dots
  // are closer together down the paper than across has xAsp above yAsp.
  int xAsp = 10000, yAsp = 10000;
  uint64_t version = 0;  // bumped by every change, so a presenter can skip an unchanged frame
  ScratchSpace scratch;
  // Also hears every shape drawn, when set: an exported page's vectors.
  VectorSink* vectors = nullptr;

  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

enum LineStyle { kSolidLine = 0, kDottedLine = 1 };
enum Thickness { kNormalWidth = 1, kThickWidth = 3 };
enum WriteMode { kCopyPut = 0, kXorPut = 1 };
enum FillStyle { kEmptyFill = 0, kSolidFill = 1, kHatchFill = 7 };
enum FontId { kDefaultFont = 0, kTriplexFont = 1, kSmallFont = 2 };
enum Direction { kHorizDir = 0, kVertDir = 1 };
enum HorizJust { kLeftText = 0, kCentreText = 1, kRightText = 2 };
enum VertJust { kBottomText = 0, kVCentreText = 1, kTopText = 2 };

struct ViewPort {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // absolute device pixels
  bool clip = true;
};

struct LineSettings {
  int style = kSolidLine;
  int thickness = kNormalWidth;
};

struct FillSettings {
  int style = kSolidFill;
  int colour = 15;
};

struct TextSettings {
  int font = kDefaultFont;
  int direction = kHorizDir;
  int size = 1;  // 1 to 10; 0 uses the user ratio below
  int horiz = kLeftText;
  int vert = kTopText;
  int multX = 1, divX = 1, multY = 1, divY = 1;
};

// The drawing state of the current device. Plain, small data: read the
// fields, or copy the whole state out and back to restore it.
struct Graphics {
  Surface* device = nullptr;
  ViewPort viewport;
  int colour = 15;
  LineSettings line;
  int writeMode = kCopyPut;
  FillSettings fill;
  TextSettings text;
  int cpX = 0, cpY = 0;  // the current position, viewport-relative
};

// Puts the drawing state back as it was when the guard was made.
class StateGuard {
 public:
  explicit StateGuard(Graphics& g) : g_(g), saved_(g) {}
  ~StateGuard() { g_ = saved_; }
  StateGuard(const StateGuard&) = delete;
  StateGuard& operator=(const StateGuard&) = delete;

 private:
  Graphics& g_;
  Graphics saved_;
};

// Makes `device` current and resets the state: whole-device viewport with
// clipping, colour 15, solid thin lines, copy mode, solid fill in 15, the
// 8 x 8 font at size 1, current position (0, 0).
void attach(Graphics& g, Surface& device);

int maxX(const Graphics& g);
int maxY(const Graphics& g);
// The device's pixel shape: the screen's pixels are square (10000, 10000).
void aspectRatio(const Graphics& g, int& xAsp, int& yAsp);

void setViewport(Graphics& g, const ViewPort& vp);  // also moves the current position to (0, 0)
void clearViewport(Graphics& g);                    // background colour, current position (0, 0)
void setBkColour(Graphics& g, int colour);
int bkColour(const Graphics& g);

void putPixel(Graphics& g, int x, int y, int colour);
int getPixel(const Graphics& g, int x, int y);

void line(Graphics& g, int x1, int y1, int x2, int y2);
void moveTo(Graphics& g, int x, int y);
void lineTo(Graphics& g, int x, int y);
void lineRel(Graphics& g, int dx, int dy);
void rectangle(Graphics& g, int x1, int y1, int x2, int y2);

// Curves. Thick means three concentric outlines at radius - 1, radius and
// radius + 1. Dotted applies the line pattern along each quarter of the
// outline, counting the pixels from the vertical axis outwards.
// Arcs select the pixels whose parametric angle atan2(-dy / ry, dx / rx)
// lies between the start and end angle; an end below the start wraps past 360.
void circle(Graphics& g, int x, int y, int radius);
void arc(Graphics& g, int x, int y, int startDeg, int endDeg, int radius);
void ellipse(Graphics& g, int x, int y, int startDeg, int endDeg, int xRadius, int yRadius);
// The point of an arc at `deg`, as the arc's end lines and pie slices use it.
void arcPoint(int x, int y, int deg, int xRadius, int yRadius, int& px, int& py);

// Filled shapes: the outline in the current colour and line thickness, the
// inside in the fill style (empty fills with colour 0). Always copy mode.
void fillEllipse(Graphics& g, int x, int y, int xRadius, int yRadius);
void pieSlice(Graphics& g, int x, int y, int startDeg, int endDeg, int xRadius, int yRadius);
void bar(Graphics& g, int x1, int y1, int x2, int y2);  // no outline

// Fills the 4-connected region around (x, y) up to pixels of `border` or the
// viewport's edge. A seed on the border or outside the viewport fills nothing.
void floodFill(Graphics& g, int x, int y, int border);

// Text in the current text settings and colour, code page 437 bytes.
void outTextXY(Graphics& g, int x, int y, std::string_view text);
// At the current position; horizontal left-justified text then advances it.
void outText(Graphics& g, std::string_view text);
int textWidth(const Graphics& g, std::string_view text);
int textHeight(const Graphics& g, std::string_view text);
// How many pixel rows the descenders of the current font reach below the
// box of textHeight (0 for the 8 x 8 font, whose cell holds them). Lines
// textHeight + textDescent + 1 apart never touch, unless a line holds
// brackets, which reach above the capitals.
int textDescent(const Graphics& g);

}  // namespace kavo::gfx
