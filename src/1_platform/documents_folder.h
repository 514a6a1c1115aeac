// SPDX-FileCopyrightText: 2026 The Kavo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where Kavo works when it is started from the desktop's menu, which starts
// programs in the home directory: a folder "Kavo" in the user's documents,
// so that plans, the settings file, printed pages and recovery plans do not
// land among the home directory's own files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kavo::platform {

// The documents directory named in the text of a user-dirs.dirs file, the
// desktop's record of the user's directories (lines such as
// XDG_DOCUMENTS_DIR="$HOME/Documents"), read as xdg-user-dir reads it, the
// last such line counting. Empty when the text names none, or names the
// home directory itself, which is how the desktop says there is none.
std::filesystem::path documentsDirFromUserDirs(std::string_view text, const std::filesystem::path& home);

// The home directory ($HOME, else the password database's), or empty.
std::filesystem::path homeDirectory();

// The documents directory: the desktop's (user-dirs.dirs in
// $XDG_CONFIG_HOME, or ~/.config), else ~/Documents; empty when neither is
// a directory.
std::filesystem::path documentsDirectory();

// The folder "Kavo" in the documents directory, made when missing; the home
// directory itself when there are no documents, or when the folder cannot be
// made, with the reason in `why`; empty when there is no home directory,
// with the reason.
std::filesystem::path documentsFolder(std::string& why);

}  // namespace kavo::platform
