// Keeps the platform seam narrow, SDL known to one file only, and the
// folders of src/ in their layers: an include never points up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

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

// The layers of src/, bottom to top, by folder; context.h stands at the top.
// A folder above may include one below or beside it, never one above. The
// folders above the plan are one layer for now: they still take the whole
// context and include each other.
const std::map<std::string, int> kLayerOf = {
    {"platform", 0}, {"plan", 1},  {"ui", 2},       {"screen", 2}, {"files", 2},
    {"print", 2},    {"alter", 2}, {"commands", 2}, {"export", 2}, {"context.h", 2},
};

TEST(Layout, IncludesNeverPointUpTheLayers) {
  namespace fs = std::filesystem;
  const fs::path src = fs::path(KAVO_SOURCE_DIR) / "src";
  const std::regex include(R"re(^#include "([^"/]+)(/[^"]*)?")re");
  int seen = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (entry.is_directory()) continue;
    const fs::path relative = fs::relative(entry.path(), src);
    const std::string from = relative.begin()->string();
    const auto layer = kLayerOf.find(from);
    ASSERT_NE(layer, kLayerOf.end()) << from << " is in no layer: give it one in kLayerOf";
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const auto target = kLayerOf.find(m[1].str());
      if (target == kLayerOf.end()) continue;  // a header beside it, or generated
      ++seen;
      EXPECT_LE(target->second, layer->second)
          << relative << " includes " << m[1] << m[2] << ", a layer above";
    }
  }
  EXPECT_GT(seen, 100);
}

}  // namespace
