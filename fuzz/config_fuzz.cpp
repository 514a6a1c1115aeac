// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: a settings file as anyone might hand it over. It is read as
// at start-up, and its colours and owner name are used where the program
// uses them: the drawing screen, a menu, the printed footer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "1_platform/backend_headless.h"
#include "3_screen/configuration.h"
#include "3_screen/status_bar.h"
#include "3_screen/windows.h"
#include "5_commands/print_job.h"

namespace {

// The settings are written as the program writes them, but not flushed to
// the disk each time: the fuzzer writes thousands a second.
int noFsync(int) { return 0; }
kavo::files::FileCalls unflushed() {
  kavo::files::FileCalls calls = kavo::files::systemFileCalls();
  calls.fsync = noFsync;
  return calls;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The settings file lives in the current directory: a private one.
  char dir[] = "/tmp/kavo-config-fuzz-XXXXXX";
  if (!::mkdtemp(dir) || ::chdir(dir) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kavo;
  if (std::FILE* f = std::fopen(ui::kConfigFileName, "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  static platform::HeadlessBackend backend;
  static platform::Platform platform(backend);
  Context ctx(platform);
  ctx.fileCalls = unflushed();
  ui::initWindowStack(ctx);
  ui::readConfiguration(ctx);
  if (ui::ownerName(ctx.config).size() > ui::kOwnerNameCapacity) std::abort();
  plan::initElementStore(ctx.plan, 1);
  screen::openDrawingScreen(ctx);
  screen::showOdometers(ctx);
  platform::enterText(ctx.pf);
  ui::paintBackdrop(ctx);
  ui::openWindow(ctx, 10, 10, 70, 20, ctx.config.menuText, ctx.config.menuBack, " Settings ");
  console::write(ctx.pf.display.console, ui::ownerName(ctx.config));
  ui::closeAllWindows(ctx);
  gfx::Surface page(400, 300);
  gfx::attach(ctx.g(), page);
  ctx.units.printMode = true;
  ctx.units.printScaleX = ctx.units.printScaleY = 0.6;
  print::drawPlanFooter(ctx);
  ui::writeConfiguration(ctx);
  return 0;
}
