// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "1_platform/documents_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace kavo::platform {

namespace fs = std::filesystem;

namespace {

// Works out the folder the program works in. The home directory comes from $HOME, else the
// password database. The documents directory comes from the last XDG_DOCUMENTS_DIR line of
// user-dirs.dirs, else ~/Documents. A "Kavo" folder is then made inside it. documentsLine parses
// one line with the two small helpers, and documentsDirFromUserDirs applies it to every line.
// documentsDirectory and documentsFolder each call homeDirectory on their own, and documentsFolder
// falls back to the home directory, with a reason in `why` only when the folder fails.
std::string_view skipBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

bool consume(std::string_view& s, std::string_view prefix) {
  if (!s.starts_with(prefix)) return false;
  s.remove_prefix(prefix.size());
  return true;
}

// The path of one line XDG_DOCUMENTS_DIR="..." ("$HOME/..." or absolute,
// a backslash taking the next character as it is), or nothing.
std::optional<fs::path> documentsLine(std::string_view line, const fs::path& home) {
  line = skipBlanks(line);
  if (!consume(line, "XDG_DOCUMENTS_DIR")) return std::nullopt;
  line = skipBlanks(line);
  if (!consume(line, "=")) return std::nullopt;
  line = skipBlanks(line);
  if (!consume(line, "\"")) return std::nullopt;
  std::string path;
  // A bare $HOME counts only when the closing quote follows it, so "$HOMEX/a" is rejected. With
  // home /h, "$HOME/Docs" gives "/h/" plus "Docs", that is /h/Docs.
  if (consume(line, "$HOME/") || (line.starts_with("$HOME\"") && consume(line, "$HOME")))
    path = home.string() + "/";
  else if (!line.starts_with('/'))
    return std::nullopt;
  // Copying stops at the first unescaped quote or at the line's end, so a line missing its closing
  // quote still yields a path.
  for (size_t i = 0; i < line.size() && line[i] != '"'; ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    path += line[i];
  }
  return fs::path(path);
}

std::string fromEnv(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : "";
}

bool isDirectory(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

}  // namespace

fs::path documentsDirFromUserDirs(std::string_view text, const fs::path& home) {
  fs::path found;
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);)
    if (const std::optional<fs::path> path = documentsLine(line, home)) found = *path;
  // Appending "" adds a trailing separator, so /h and /h/ compare equal once normalised.
  if (found.empty() || (found / "").lexically_normal() == (home / "").lexically_normal()) return {};
  return found;
}

fs::path homeDirectory() {
  if (std::string home = fromEnv("HOME"); !home.empty()) return home;
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir) return user->pw_dir;
  return {};
}

fs::path documentsDirectory() {
  const fs::path home = homeDirectory();
  if (home.empty()) return {};
  std::string config = fromEnv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored just like an empty one.
  if (config.empty() || config.front() != '/') config = (home / ".config").string();
  std::ifstream file(fs::path(config) / "user-dirs.dirs");
  std::stringstream text;
  // An unopened file inserts nothing, so the text stays empty and the search falls through to
  // ~/Documents.
  text << file.rdbuf();
  if (fs::path dir = documentsDirFromUserDirs(text.str(), home); !dir.empty() && isDirectory(dir)) return dir;
  if (isDirectory(home / "Documents")) return home / "Documents";
  return {};
}

fs::path documentsFolder(std::string& why) {
  why.clear();
  const fs::path home = homeDirectory();
  if (home.empty()) {
    why = "there is no home directory";
    return {};
  }
  const fs::path documents = documentsDirectory();
  // With no documents directory the home directory is returned and `why` stays empty.
  if (documents.empty()) return home;
  const fs::path folder = documents / "Kavo";
  std::error_code ec;
  fs::create_directory(folder, ec);
  if (isDirectory(folder)) return folder;
  // When something other than a directory already holds the name, ec may be unset or file_exists,
  // and both cases are reported as "not a directory".
  why = folder.string() + ": " + (ec && ec != std::errc::file_exists ? ec.message() : "not a directory");
  return home;
}

}  // namespace kavo::platform
