// Keeps the platform seam narrow: SDL is known to one file only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

TEST(Layout, OnlyTheSdlBackendIncludesSdl) {
  namespace fs = std::filesystem;
  const fs::path root = KAVO_SOURCE_DIR;
  // Spelt in two pieces so that this file does not match itself.
  const std::string includes[] = {std::string("#include ") + "<SDL", std::string("#include ") + "\"SDL"};
  for (const char* dir : {"src", "app", "tests", "bench", "tools"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
      const fs::path& p = entry.path();
      if (p.extension() != ".cpp" && p.extension() != ".h") continue;
      if (p.filename() == "backend_sdl.cpp") continue;
      std::ifstream in(p);
      std::stringstream text;
      text << in.rdbuf();
      for (const std::string& include : includes) EXPECT_EQ(text.str().find(include), std::string::npos) << p;
    }
  }
}

}  // namespace
