/*
 * Reads keys into ctx.draw.key, upper-casing ASCII letters when asked. Questions are posed on the
 * graphics screen as centred Triplex lines at fixed heights in the prompt colour. askLeaveDrawing
 * shows the leave question, then beeps at every other key until Esc, A, S or X arrives.
 */
#include "ui/questions.h"

#include <algorithm>

namespace kavo::ui {

namespace {

constexpr uint8_t kEsc = 27;

// Only a to z change; every other byte, the zero that starts an extended key included, passes
// through unchanged.
uint8_t upCase(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 32) : c; }

void centredLines(Context& ctx, std::initializer_list<std::pair<std::string_view, int>> lines, int colour) {
  gfx::Graphics& g = ctx.g();
  const int saved = g.colour;
  g.text = {gfx::kTriplexFont, gfx::kHorizDir, 3, gfx::kCentreText, gfx::kTopText};
  g.colour = colour;
  const int x = gfx::maxX(g) / 2;
  // Each line is cut to 80 characters and centred on half the screen's largest x.
  for (auto [text, y] : lines) gfx::outTextXY(g, x, y, text.substr(0, 80));
  g.colour = saved;
}

}  // namespace

uint8_t readKeyRaw(Context& ctx) {
  ctx.draw.key = platform::readKey(ctx.pf);
  return ctx.draw.key;
}

uint8_t readKeyUpper(Context& ctx) {
  ctx.draw.key = upCase(platform::readKey(ctx.pf));
  return ctx.draw.key;
}

uint8_t readKeyFromSet(Context& ctx, std::initializer_list<uint8_t> allowed) {
  for (;;) {
    const uint8_t k = readKeyUpper(ctx);
    if (std::find(allowed.begin(), allowed.end(), k) != allowed.end()) return k;
    platform::beep(ctx.pf);
  }
}

void showQuestionScreen(Context& ctx, std::string_view l1, std::string_view l2, std::string_view l3,
                        std::string_view l4) {
  centredLines(ctx, {{l1, 30}, {l2, 150}, {l3, 200}, {l4, 250}}, ctx.config.promptColour);
}

uint8_t askLeaveDrawing(Context& ctx) {
  showQuestionScreen(ctx, "DO YOU REALLY HAVE TO GO?", "Press <A> to ABANDON this Plan now",
                     "Press <S> to SAVE this Plan first", "<ESC> to RETURN to the CURRENT PLAN");
  return readKeyFromSet(ctx, {kEsc, 'A', 'S', 'X'});
}

}  // namespace kavo::ui
