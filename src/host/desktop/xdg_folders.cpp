// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/desktop/xdg_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace kestrand::host {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> AbsoluteVariable(const Environment& env, const char* name) {
  const auto value = env(name);
  if (!value || value->empty() || fs::path(*value).is_relative()) return std::nullopt;
  return fs::path(*value);
}

// A line XDG_DOCUMENTS_DIR="$HOME/Documents" or ="/absolute/path", as xdg-user-dirs writes it.
std::optional<fs::path> UserDir(const fs::path& file, const std::string& key, const fs::path& home) {
  // A file that cannot be opened gives no lines, and so ends like one without the key.
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(key + "=\"") || !line.ends_with('"')) continue;
    // Takes off the key with =" in front (two more than the key) and the closing quote, three more
    // than the key in all.
    const std::string value = line.substr(key.size() + 2, line.size() - key.size() - 3);
    // "$HOME/Documents" leaves "/Documents"; relative_path drops the slash, because joining an
    // absolute path would throw the home folder away.
    if (value.starts_with("$HOME")) return home / fs::path(value.substr(5)).relative_path();
    if (fs::path(value).is_absolute()) return fs::path(value);
  }
  return std::nullopt;
}

}  // namespace

Environment ProcessEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
}

fs::path HomeFolder(const Environment& env) {
  if (const auto home = AbsoluteVariable(env, "HOME")) return *home;
  const passwd* user = ::getpwuid(::getuid());
  return user && user->pw_dir ? fs::path(user->pw_dir) : fs::path("/");
}

fs::path DocumentsFolder(const Environment& env) {
  const fs::path home = HomeFolder(env);
  const fs::path config = AbsoluteVariable(env, "XDG_CONFIG_HOME").value_or(home / ".config");
  return UserDir(config / "user-dirs.dirs", "XDG_DOCUMENTS_DIR", home).value_or(home / "Documents");
}

fs::path StateHome(const Environment& env) {
  return AbsoluteVariable(env, "XDG_STATE_HOME").value_or(HomeFolder(env) / ".local" / "state");
}

fs::path DataHome(const Environment& env) {
  return AbsoluteVariable(env, "XDG_DATA_HOME").value_or(HomeFolder(env) / ".local" / "share");
}

}  // namespace kestrand::host
