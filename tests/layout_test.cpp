// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the platform seam narrow, SDL known to one file only, and the
// folders of src/ in their layers: an include never points up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// The layers of src/, bottom to top: each folder's name begins with its
// number. A file may include one of its own layer or below, never above.
int layerOf(const std::string& folder) {
  if (folder.size() < 3 || folder[0] < '1' || folder[0] > '9' || folder[1] != '_') return -1;
  return folder[0] - '0';
}

TEST(Layout, IncludesNeverPointUpTheLayers) {
  namespace fs = std::filesystem;
  const fs::path src = fs::path(KAVO_SOURCE_DIR) / "src";
  const std::regex include(R"re(^#include "([^"/]+)/([^"]*)")re");
  int seen = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (entry.is_directory()) continue;
    const fs::path relative = fs::relative(entry.path(), src);
    const std::string folder = relative.begin()->string();
    const int layer = layerOf(folder);
    ASSERT_GE(layer, 1) << relative << " is in no layer: src/ holds only the numbered layer folders";
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const int target = layerOf(m[1].str());
      ASSERT_GE(target, 1) << relative << " includes " << m[1] << "/" << m[2] << ", in no layer";
      ++seen;
      EXPECT_LE(target, layer) << relative << " includes " << m[1] << "/" << m[2] << ", a layer above";
    }
  }
  EXPECT_GT(seen, 100);
}

}  // namespace
