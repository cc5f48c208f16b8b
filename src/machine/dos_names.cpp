// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/dos_names.h"

#include <algorithm>
#include <array>

#include "machine/cp437.h"
#include "machine/utf8.h"

namespace kestrand::machine::dos_names {

namespace {

// Converts names between the host's UTF-8 and DOS's upper-case 8.3 form in code page 437, and
// tests DOS names against search patterns. from_host() accepts only a name that fits as it stands;
// for others short_basis() and numbered() build a short name, and to_host() spells a DOS name for
// the host. from_program() takes a name as a program gives it and cuts it to length. Nothing is
// stored between calls, so choosing a number that is still free is up to the caller.
constexpr size_t kNameLength = 8;
constexpr size_t kExtensionLength = 3;
constexpr char kStandIn = '_';

char upper(char c) { return static_cast<char>(Cp437Upper(static_cast<uint8_t>(c))); }

bool allowed(char c) {
  if (static_cast<uint8_t>(c) >= 0x80) return true;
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

// A host name's characters in code page 437, each nothing where the code page lacks it or
// the bytes are not UTF-8 (one for every such byte).
template <typename Each>
void Cp437Characters(std::string_view host_name, Each each) {
  while (!host_name.empty()) {
    const auto code_point = NextCodePoint(host_name);
    // Only the byte that failed is skipped, so decoding goes on at the next one and the loop still
    // ends.
    if (!code_point) host_name.remove_prefix(1);
    each(code_point ? UnicodeToCp437(*code_point) : std::nullopt);
  }
}

// The parts are views into the text given to split(), which must outlive them; dot tells "NAME."
// from "NAME".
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
        // A star fills the rest of its part and hides what follows it there: "A*B.KTR" gives the
        // same places as "A*.KTR".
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
  // ASCII names, nearly all, are their own code page 437 text.
  std::string text;
  if (std::any_of(host_name.begin(), host_name.end(), [](char c) { return static_cast<uint8_t>(c) >= 0x80; })) {
    bool lacking = false;
    Cp437Characters(host_name, [&](std::optional<uint8_t> c) {
      if (c) text += static_cast<char>(*c);
      lacking = lacking || !c;
    });
    if (lacking) return std::nullopt;
    // The view now points into text, which is declared outside this block so that it lives until
    // join().
    host_name = text;
  }
  const Halves h = split(host_name);
  if (h.several_dots || h.name.empty() || h.name.size() > kNameLength) return std::nullopt;
  // A trailing dot is refused because join() would drop it, and "README." would then share a DOS
  // name with "README".
  if (h.extension.size() > kExtensionLength || (h.dot && h.extension.empty())) return std::nullopt;
  if (!all_allowed(h.name) || !all_allowed(h.extension)) return std::nullopt;
  return join(h.name, h.extension);
}

std::string to_host(std::string_view dos_name) {
  std::string out;
  for (const char c : dos_name) AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

std::optional<ShortBasis> short_basis(std::string_view host_name) {
  std::string text;
  Cp437Characters(host_name, [&](std::optional<uint8_t> c) {
    const char shown = c && (*c == '.' || *c == ' ' || allowed(static_cast<char>(*c))) ? static_cast<char>(*c) : kStandIn;
    if (shown != ' ') text += shown;
  });
  const size_t last_dot = text.find_last_of('.');
  std::string name = text.substr(0, last_dot);
  std::erase(name, '.');
  if (name.empty()) return std::nullopt;
  const std::string extension = last_dot == std::string::npos ? "" : text.substr(last_dot + 1, kExtensionLength);
  return ShortBasis{upper(name.substr(0, kNameLength)), upper(extension)};
}

std::string numbered(const ShortBasis& basis, int n) {
  const std::string tail = "~" + std::to_string(n);
  // The number takes places from the end of the name but leaves at least one character: with n =
  // 12, MYPLAN(C becomes MYPLA~12.
  std::string out = basis.name.substr(0, kNameLength - std::min(tail.size(), kNameLength - 1)) + tail;
  if (!basis.extension.empty()) out += "." + basis.extension;
  return out;
}

std::optional<std::string> from_program(std::string_view component) {
  const Halves h = split(component);
  if (h.several_dots || h.name.empty()) return std::nullopt;
  // Checked before the cut, so a forbidden character past the eighth place still refuses the name;
  // LONGFILENAME.TEXT passes and becomes LONGFILE.TEX.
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
  // Blank padding makes a short pattern exact, while ? also matches a blank: PLAN does not match
  // PLAN1, but PLAN?.KTR matches PLAN.KTR.
  const std::array<char, 11> want = places(p.name, p.extension);
  const std::array<char, 11> have = places(n.name, n.extension);
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i] != '?' && want[i] != have[i]) return false;
  }
  return true;
}

}  // namespace kestrand::machine::dos_names
