// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The folder Kavo works in when started from the desktop's menu: the user's
// documents directory as the desktop records it, read without a shell, and
// the fall-backs when there is none.
#include "1_platform/documents_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "session.h"

namespace kavo {
namespace {

namespace fs = std::filesystem;

TEST(DocumentsFolder, UserDirsAreReadAsTheDesktopWritesThem) {
  const fs::path home = "/home/ann";
  struct Case {
    const char* text;
    const char* dir;  // "": none
  };
  const Case cases[] = {
      {"XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/ann/Documents"},
      {"# written by "
       "xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
       "/home/ann/Dokumente"},
      {"  XDG_DOCUMENTS_DIR = \"/srv/plans\"", "/srv/plans"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Plans\\\" \\\\ more\"\n", "/home/ann/My \"Plans\" \\ more"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\n", "/home/ann/B"},  // the last counts
      // Nothing is expanded or run: the text is taken as it stands.
      {"XDG_DOCUMENTS_DIR=\"$HOME/$(touch x)`id`\"\n", "/home/ann/$(touch x)`id`"},
      {"XDG_DOCUMENTS_DIR=\"$(touch x)\"\n", ""},
      {"XDG_DOCUMENTS_DIR=\"${HOME}/Documents\"\n", ""},
      // The home directory itself is the desktop's way of saying none.
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", ""},
      {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", ""},
      {"XDG_DOCUMENTS_DIR=\"/home/ann\"\n", ""},
      // Lines of other forms are passed over.
      {"# XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", ""},
      {"XDG_DOCUMENTS_DIR=$HOME/Documents\n", ""},
      {"XDG_DOCUMENTS_DIR=\"Documents\"\n", ""},
      {"XDG_DOCUMENTS_DIRS=\"$HOME/Documents\"\n", ""},
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(platform::documentsDirFromUserDirs(c.text, home), fs::path(c.dir));
  }
}

// A home directory of the test's own, with or without a user-dirs.dirs and
// the directories it names.
struct HomeFixture {
  test::InTempDir dir;
  fs::path home = dir.path / "home";
  test::ScopedEnv homeEnv{"HOME", home.c_str()};
  test::ScopedEnv configEnv{"XDG_CONFIG_HOME", nullptr};

  HomeFixture() { fs::create_directories(home / ".config"); }
  void userDirs(const std::string& text) { std::ofstream(home / ".config/user-dirs.dirs") << text; }
};

TEST(DocumentsFolder, IsKavoInTheDocumentsMadeWhenMissing) {
  struct Case {
    const char* name;
    const char* userDirs;           // nullptr: no file
    const char* configHome;         // XDG_CONFIG_HOME under the temporary directory, or nullptr
    std::vector<const char*> made;  // directories under home
    const char* folder;             // under home; "" the home itself
  };
  const Case cases[] = {
      {"the desktop's documents",
       "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
       nullptr,
       {"Dokumente", "Documents"},
       "Dokumente/Kavo"},
      {"XDG_CONFIG_HOME's file",
       "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n",
       "config",
       {"Papers", "Documents"},
       "Papers/Kavo"},
      {"the desktop's documents are missing",
       "XDG_DOCUMENTS_DIR=\"$HOME/Gone\"\n",
       nullptr,
       {"Documents"},
       "Documents/Kavo"},
      {"no user-dirs.dirs", nullptr, nullptr, {"Documents"}, "Documents/Kavo"},
      {"documents as the home", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", nullptr, {"Documents"}, "Documents/Kavo"},
      {"no documents at all", nullptr, nullptr, {}, ""},
      {"an existing Kavo folder", nullptr, nullptr, {"Documents/Kavo"}, "Documents/Kavo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HomeFixture f;
    std::optional<test::ScopedEnv> config;
    fs::path configDir = f.home / ".config";
    if (c.configHome) {
      configDir = f.dir.path / c.configHome;
      fs::create_directories(configDir);
      config.emplace("XDG_CONFIG_HOME", configDir.c_str());
    }
    if (c.userDirs) std::ofstream(configDir / "user-dirs.dirs") << c.userDirs;
    for (const char* d : c.made) fs::create_directories(f.home / d);
    std::string why;
    const fs::path folder = platform::documentsFolder(why);
    EXPECT_EQ(folder, *c.folder ? f.home / c.folder : f.home);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(why, "");
    EXPECT_FALSE(fs::exists(f.home / "Gone"));  // only the Kavo folder is ever made
  }
}

TEST(DocumentsFolder, IsTheHomeWhenTheKavoFolderCannotBeMade) {
  HomeFixture f;
  fs::create_directories(f.home / "Documents");
  std::ofstream(f.home / "Documents/Kavo") << "a file in the way";
  std::string why;
  EXPECT_EQ(platform::documentsFolder(why), f.home);
  EXPECT_NE(why.find("Documents/Kavo: not a directory"), std::string::npos) << why;
}

}  // namespace
}  // namespace kavo
