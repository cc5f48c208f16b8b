// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kestrand::host {

// Reads an environment variable; nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;
Environment ProcessEnvironment();

// The desktop's folders by the XDG base directory and user-dirs conventions: a variable
// holding a relative path counts as unset.
std::filesystem::path HomeFolder(const Environment& env);
// XDG_DOCUMENTS_DIR of user-dirs.dirs in XDG_CONFIG_HOME, else ~/Documents.
std::filesystem::path DocumentsFolder(const Environment& env);
// XDG_STATE_HOME, else ~/.local/state.
std::filesystem::path StateHome(const Environment& env);
// XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path DataHome(const Environment& env);

}  // namespace kestrand::host
