// Kavo in a real window.
#include <cstdio>

#include "platform/backend_sdl.h"
#include "screen/program.h"

int main() {
  std::string error;
  auto backend = kavo::platform::createSdlBackend(error);
  if (!backend) {
    std::fprintf(stderr, "kavo: cannot open the window: %s\n", error.c_str());
    return 1;
  }
  kavo::platform::Platform platform(*backend);
  return kavo::runProgram(platform).exitCode;
}
