// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/dos_names.h"

#include <algorithm>
#include <array>

namespace kestrand::machine::dos_names {

namespace {

constexpr size_t kNameLength = 8;
constexpr size_t kExtensionLength = 3;

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool allowed(char c) {
  const char u = upper(c);
  if ((u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(u) != std::string_view::npos;
}

bool all_allowed(std::string_view text) { return std::all_of(text.begin(), text.end(), allowed); }

std::string upper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) { return upper(c); });
  return out;
}

struct Halves {
  std::string_view name;
  std::string_view extension;
  bool several_dots = false;
  bool dot = false;
};

Halves split(std::string_view text) {
  const size_t dot = text.find('.');
  if (dot == std::string_view::npos) return {text, {}, false, false};
  const std::string_view extension = text.substr(dot + 1);
  return {text.substr(0, dot), extension, extension.find('.') != std::string_view::npos, true};
}

std::string join(std::string_view name, std::string_view extension) {
  std::string out = upper(name);
  if (!extension.empty()) out += "." + upper(extension);
  return out;
}

// The 11 places of a directory entry, blank padded; "*" turned into "?".
std::array<char, 11> places(std::string_view name, std::string_view extension) {
  std::array<char, 11> out;
  out.fill(' ');
  const auto fill = [&out](std::string_view part, size_t first, size_t length) {
    for (size_t i = 0; i < length && i < part.size(); ++i) {
      if (part[i] == '*') {
        std::fill(out.begin() + first + i, out.begin() + first + length, '?');
        return;
      }
      out[first + i] = upper(part[i]);
    }
  };
  fill(name, 0, kNameLength);
  fill(extension, kNameLength, kExtensionLength);
  return out;
}

}  // namespace

std::optional<std::string> from_host(std::string_view host_name) {
  const Halves h = split(host_name);
  if (h.several_dots || h.name.empty() || h.name.size() > kNameLength) return std::nullopt;
  if (h.extension.size() > kExtensionLength || (h.dot && h.extension.empty())) return std::nullopt;
  if (!all_allowed(h.name) || !all_allowed(h.extension)) return std::nullopt;
  return join(h.name, h.extension);
}

std::optional<std::string> from_program(std::string_view component) {
  const Halves h = split(component);
  if (h.several_dots || h.name.empty()) return std::nullopt;
  if (!all_allowed(h.name) || !all_allowed(h.extension)) return std::nullopt;
  return join(h.name.substr(0, kNameLength), h.extension.substr(0, kExtensionLength));
}

bool matches(std::string_view pattern, std::string_view dos_name) {
  const Halves p = split(pattern);
  if (p.several_dots) return false;
  const auto wildcard_or_allowed = [](char c) { return c == '*' || c == '?' || allowed(c); };
  if (!std::all_of(p.name.begin(), p.name.end(), wildcard_or_allowed) ||
      !std::all_of(p.extension.begin(), p.extension.end(), wildcard_or_allowed)) {
    return false;
  }
  const Halves n = split(dos_name);
  const std::array<char, 11> want = places(p.name, p.extension);
  const std::array<char, 11> have = places(n.name, n.extension);
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i] != '?' && want[i] != have[i]) return false;
  }
  return true;
}

}  // namespace kestrand::machine::dos_names
