// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "6_program/colour_menu.h"

#include "1_platform/key_codes.h"
#include "3_screen/context.h"
#include "3_screen/cursor.h"
#include "3_screen/keys.h"
#include "3_screen/menu.h"
#include "3_screen/status_bar.h"
#include "3_screen/windows.h"

namespace kavo::ui {

namespace {

// The highest number each group may reach before step wraps it: foregrounds run 0 to 15, and menu
// and help backgrounds 0 to 7.
constexpr int kTextLimit = 15, kBackgroundLimit = 7;  // text backgrounds have eight colours

// Adds one and wraps to 0 at the limit, or above it. With limit 7, 6 becomes 7 and 7 becomes 0; a
// background already at 12 also becomes 0.
void step(uint8_t& colour, int limit) { colour = colour >= limit ? 0 : static_cast<uint8_t>(colour + 1); }

void writeLines(console::Console& c, std::initializer_list<const char*> lines) {
  for (const char* l : lines) console::writeLn(c, l);
}

// Redrawn after every step, so the frame, circle and cursor show the current colours. The graphics
// colour is saved and put back around the key list, which is drawn in the prompt colour, so the
// last line returns to the foreground.
void drawingSample(Context& ctx) {
  gfx::Graphics& g = ctx.g();
  const int maxX = gfx::maxX(g), maxY = gfx::maxY(g);
  plan::clearDrawingArea(g);
  gfx::rectangle(g, 100, 10, maxX - 100, maxY - 50);
  gfx::circle(g, maxX / 2, maxY / 2, 50);
  const int colour = g.colour;
  g.colour = ctx.config.promptColour;
  g.text = {gfx::kTriplexFont, gfx::kHorizDir, 3, gfx::kCentreText, gfx::kTopText};
  int y = 20;
  for (const char* l :
       {"<F> alters the Foreground ", "<B> alters the Background ", "<P> alters the Prompts    ",
        "<H> alters the Cross Hairs ", "<C> alters the Cursor      "}) {
    gfx::outTextXY(g, maxX / 2, y, l);
    y += 30;
  }
  g.colour = colour;
  screen::drawCursor(ctx, maxX / 2, maxY / 2);
  gfx::outTextXY(g, maxX / 2, maxY - 110, "<Enter> to Save, <Esc> to Quit");
}

void drawingColours(Context& ctx) {
  Configuration& cfg = ctx.config;
  screen::openDrawingScreen(ctx);
  screen::clearStatusBar(ctx);
  // Copied before any step so that Esc can put back the five drawing colours; the other fields are
  // never touched here.
  const Configuration before = cfg;
  for (;;) {
    drawingSample(ctx);
    uint8_t key;
    do {
      // An extended key comes as 0 and then its scan code; the scan code is read and dropped and
      // the wait goes on, so only the listed letters, Enter and Esc leave this loop.
      key = readKeyFromSet(ctx, keySet({key::kEnter, key::kEsc, 'B', 'C', 'F', 'H', 'P', 0}));
      if (key == 0) readKeyRaw(ctx);  // an extended key is passed over
    } while (key == 0);
    // Enter saves the settings as they now stand and closes every window; Esc puts back the five
    // colours and closes one window.
    if (key == key::kEnter) {
      platform::enterText(ctx.pf);
      saveSettings(ctx);
      closeAllWindows(ctx);
      return;
    }
    if (key == key::kEsc) {
      platform::enterText(ctx.pf);
      cfg.drawFore = before.drawFore, cfg.drawBack = before.drawBack, cfg.promptColour = before.promptColour;
      cfg.crossHairColour = before.crossHairColour, cfg.cursorColour = before.cursorColour;
      closeWindow(ctx);
      return;
    }
    // F and B also set the live graphics colour and background, since the sample on the next pass
    // is drawn with them.
    if (key == 'F') step(cfg.drawFore, kTextLimit), ctx.g().colour = cfg.drawFore;
    if (key == 'B') step(cfg.drawBack, kTextLimit), gfx::setBkColour(ctx.g(), cfg.drawBack);
    if (key == 'P') step(cfg.promptColour, kTextLimit);
    if (key == 'H') step(cfg.crossHairColour, kTextLimit);
    if (key == 'C') step(cfg.cursorColour, kTextLimit);
  }
}

void menuColours(Context& ctx) {
  Configuration& cfg = ctx.config;
  const Configuration before = cfg;
  console::Console& c = ctx.pf.display.console;
  for (;;) {
    // The window is opened afresh on each pass so that its colours, and the attributes set between
    // its lines, show the latest step; each pass ends by closing it again.
    openWindow(ctx, 10, 10, 70, 20, cfg.menuText, cfg.menuBack, " Change MENU colors");
    writeLines(c, {"", " Press <1> to alter the Text      ", " Press <2> to alter the Background"});
    // A text attribute keeps the foreground in its low four bits and the background times 16 above
    // them: text 14 on background 1 gives 30. With backgrounds held to 0 to 7, the largest is 15 +
    // 16 × 7 = 127.
    c.attr = static_cast<uint8_t>(cfg.menuHiText + 16 * cfg.menuHiBack);
    writeLines(c,
               {" Press <3> to alter the Highlighted Text", " Press <4> to alter the Highlight Background"});
    // Back to the plain menu colours for the last two lines.
    c.attr = static_cast<uint8_t>(cfg.menuText + 16 * cfg.menuBack);
    writeLines(c, {" Press <Enter> to save changes", " Press <Esc> to leave without Changes"});
    const uint8_t key = readKeyFromSet(ctx, keySet({key::kEnter, key::kEsc, '1', '2', '3', '4'}));
    if (key == key::kEnter) {
      saveSettings(ctx);
      closeAllWindows(ctx);
      return;
    }
    if (key == key::kEsc) {
      // Only the four menu colours are put back; the menu is then left the same way as after
      // saving.
      cfg.menuText = before.menuText, cfg.menuBack = before.menuBack;
      cfg.menuHiText = before.menuHiText, cfg.menuHiBack = before.menuHiBack;
      closeAllWindows(ctx);
      return;
    }
    if (key == '1') step(cfg.menuText, kTextLimit);
    if (key == '2') step(cfg.menuBack, kBackgroundLimit);
    if (key == '3') step(cfg.menuHiText, kTextLimit);
    if (key == '4') step(cfg.menuHiBack, kBackgroundLimit);
    closeWindow(ctx);
  }
}

void helpColours(Context& ctx) {
  Configuration& cfg = ctx.config;
  // All windows are closed first. Esc then closes only the help colours window; Enter closes it,
  // saves, and closes any others.
  closeAllWindows(ctx);
  const Configuration before = cfg;
  for (;;) {
    openWindow(ctx, 10, 10, 70, 20, cfg.helpFore, cfg.helpBack, " Change HELP colors");
    writeLines(ctx.pf.display.console,
               {"", " Press <F> to alter the Foreground", " Press <B> to alter the Background",
                " Press <Enter> to save changes", " Press <Esc> to leave without Changes"});
    uint8_t key;
    do {
      key = readKeyFromSet(ctx, keySet({key::kEnter, key::kEsc, 'F', 'B', 0}));
      // As on the drawing screen, the scan code of an extended key is read and dropped.
      if (key == 0) readKeyRaw(ctx);
    } while (key == 0);
    if (key == key::kEsc) {
      cfg.helpFore = before.helpFore, cfg.helpBack = before.helpBack;
      closeWindow(ctx);
      return;
    }
    if (key == key::kEnter) {
      closeWindow(ctx);
      saveSettings(ctx);
      closeAllWindows(ctx);
      return;
    }
    if (key == 'F') step(cfg.helpFore, kTextLimit);
    if (key == 'B') step(cfg.helpBack, kBackgroundLimit);
    closeWindow(ctx);
  }
}

}  // namespace

void factoryColours(Context& ctx) {
  Configuration& cfg = ctx.config;
  // A default-constructed Configuration holds the factory values. Only the eleven colour fields
  // are copied from it, so every other setting stays as it is when the settings are saved.
  const Configuration factory;
  cfg.helpFore = factory.helpFore, cfg.helpBack = factory.helpBack;
  cfg.drawFore = factory.drawFore, cfg.drawBack = factory.drawBack, cfg.promptColour = factory.promptColour;
  cfg.menuText = factory.menuText, cfg.menuBack = factory.menuBack;
  cfg.menuHiText = factory.menuHiText, cfg.menuHiBack = factory.menuHiBack;
  cfg.crossHairColour = factory.crossHairColour, cfg.cursorColour = factory.cursorColour;
  saveSettings(ctx);
}

int colourMenu(Context& ctx) {
  for (;;) {
    // Each pass clears the text screen and repaints the backdrop and help key box before the menu,
    // so whatever a submenu left is gone.
    closeAllWindows(ctx);
    console::clrScr(ctx.pf.display.console);
    paintBackdrop(ctx);
    helpKeyBox(ctx);
    switch (runNumberedMenu(
        ctx, "Change Screen Colors:",
        {" Save Changes & exit       ", " Drawing colors            ", " Menu colors               ",
         " Help Screen colors        ", " Reset to Factory Settings "},
        15)) {
      // Item 1 saves and leaves with 1. Items 2 to 5 run their screen and come back here, each
      // saving on its own Enter. Esc leaves with kMenuEsc without saving, and help shows its
      // window before the menu returns.
      case 1:
        saveSettings(ctx);
        closeWindow(ctx);
        return 1;
      case 2: drawingColours(ctx); break;
      case 3: menuColours(ctx); break;
      case 4: helpColours(ctx); break;
      case 5: factoryColours(ctx); break;
      case kMenuEsc: closeAllWindows(ctx); return kMenuEsc;
      case kMenuHelp:
        showHelpWindow(ctx, 2, 2, 78, 14, " Color Menu Help ",
                       {" Item 1. Save Current Changes and Exit to the Option Menu.", "",
                        " Item 2. View and Change the Drawing Board Colors.", "",
                        " Item 3. View and Change the Menu Colors.", "",
                        " Item 4. View and Change the Help and Prompt Colors. ", "",
                        " Item 5. Go back to \"Factory\" Colors.", "",
                        "                                                                Hit Esc"});
        break;
      default: break;
    }
  }
}

}  // namespace kavo::ui
