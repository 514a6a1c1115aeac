// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "3_screen/questions.h"

#include "1_platform/key_codes.h"
#include "3_screen/keys.h"

namespace kavo::ui {

namespace {

// Draws every line in Triplex at size 3, centred horizontally on the screen's middle column (maxX
// / 2); each y is the top of its text. Only the colour is put back afterwards, so the text
// settings stay as set here.
void centredLines(Context& ctx, std::initializer_list<std::pair<std::string_view, int>> lines, int colour) {
  gfx::Graphics& g = ctx.g();
  const int saved = g.colour;
  g.text = {gfx::kTriplexFont, gfx::kHorizDir, 3, gfx::kCentreText, gfx::kTopText};
  g.colour = colour;
  const int x = gfx::maxX(g) / 2;
  // Each line is cut to its first 80 characters before drawing.
  for (auto [text, y] : lines) gfx::outTextXY(g, x, y, text.substr(0, 80));
  g.colour = saved;
}

}  // namespace

void showPromptLines(Context& ctx, std::string_view l1, std::string_view l2, std::string_view l3,
                     int colour) {
  // Three prompt rows 30 pixels apart, at y = 20, 50 and 80.
  centredLines(ctx, {{l1, 20}, {l2, 50}, {l3, 80}}, colour);
}

void showQuestionScreen(Context& ctx, std::string_view l1, std::string_view l2, std::string_view l3,
                        std::string_view l4) {
  // The first line is a heading at y = 30; the three answer lines follow 50 pixels apart from y =
  // 150.
  centredLines(ctx, {{l1, 30}, {l2, 150}, {l3, 200}, {l4, 250}}, ctx.config.promptColour);
}

uint8_t askLeaveDrawing(Context& ctx) {
  showQuestionScreen(ctx, "DO YOU REALLY HAVE TO GO?", "Press <A> to ABANDON this Plan now",
                     "Press <S> to SAVE this Plan first", "<ESC> to RETURN to the CURRENT PLAN");
  // The accepted set also holds 'X', which none of the four lines mentions, so the caller can get
  // Esc, A, S or X back.
  return readKeyFromSet(ctx, keySet({key::kEsc, 'A', 'S', 'X'}));
}

void showLoadQuestion(Context& ctx) {
  // Only draws the question; the caller reads the answer key itself.
  showQuestionScreen(ctx, "LOAD a NEW FILE?", "Press <A> to ABANDON this Plan now",
                     "Press <S> to SAVE this Plan first", "<ESC> to RETURN to the CURRENT PLAN");
}

void showAbandonQuestion(Context& ctx) {
  showQuestionScreen(ctx, "ABANDON THIS PLAN?", "Press <A> to abandon this Plan now",
                     "<S> to save this Plan first.", "<ESC> to RETURN to the CURRENT PLAN");
}

}  // namespace kavo::ui
