// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/cli/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "machine/cp437.h"
#include "machine/scan_codes.h"

namespace kestrand::host {

namespace {

using machine::KeyStroke;

// Looks keystrokes up in fixed tables and works out the rest by arithmetic on the character. A
// name is lowered and tried against the named keys first, then against the alt- and ctrl- forms,
// whose last character picks the key. A single character passes through space, tab, the letters
// and the punctuation table before code page 437 is asked. Each result pairs a character code with
// a scan code, and no match gives nullopt.
struct NamedKey {
  std::string_view name;
  KeyStroke key;
};

namespace scan = machine::scan;

// Scan codes of the first ten function keys run in a row: F(1) is kF1 and F(10) is kF1 + 9. F11
// and F12 lie outside that row, so the table gives them constants of their own.
constexpr uint8_t F(int n) { return uint8_t(scan::kF1 + n - 1); }

constexpr std::array<NamedKey, 28> kNamedKeys = {{
    {"enter", {13, scan::kEnter}}, {"esc", {27, scan::kEsc}},        {"backspace", {8, scan::kBackspace}},
    {"tab", {9, scan::kTab}},      {"shift-tab", {0, scan::kTab}},   {"space", {32, scan::kSpace}},
    {"up", {0, scan::kUp}},        {"down", {0, scan::kDown}},       {"left", {0, scan::kLeft}},
    {"right", {0, scan::kRight}},  {"home", {0, scan::kHome}},       {"end", {0, scan::kEnd}},
    {"pgup", {0, scan::kPgUp}},    {"pgdn", {0, scan::kPgDn}},       {"ins", {0, scan::kIns}},
    {"del", {0, scan::kDel}},      {"f1", {0, F(1)}},                {"f2", {0, F(2)}},
    {"f3", {0, F(3)}},             {"f4", {0, F(4)}},                {"f5", {0, F(5)}},
    {"f6", {0, F(6)}},             {"f7", {0, F(7)}},                {"f8", {0, F(8)}},
    {"f9", {0, F(9)}},             {"f10", {0, F(10)}},              {"f11", {0, scan::kF11}},
    {"f12", {0, scan::kF12}},
}};

// The US keyboard's other printable keys: unshifted and shifted character, scan code.
struct PunctuationKey {
  char plain, shifted;
  uint8_t scan;
};
constexpr std::array<PunctuationKey, 21> kPunctuationKeys = {{
    {'1', '!', 0x02}, {'2', '@', 0x03}, {'3', '#', 0x04}, {'4', '$', 0x05}, {'5', '%', 0x06},
    {'6', '^', 0x07}, {'7', '&', 0x08}, {'8', '*', 0x09}, {'9', '(', 0x0A}, {'0', ')', 0x0B},
    {'-', '_', 0x0C}, {'=', '+', 0x0D}, {'[', '{', 0x1A}, {']', '}', 0x1B}, {';', ':', 0x27},
    {'\'', '"', 0x28}, {'`', '~', 0x29}, {'\\', '|', 0x2B}, {',', '<', 0x33}, {'.', '>', 0x34},
    {'/', '?', 0x35},
}};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char above 7Fh can be.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Alt-1 .. Alt-9, Alt-0 follow the top row of the keyboard: 78h .. 81h.
std::optional<KeyStroke> AltKey(char c) {
  if (c >= 'a' && c <= 'z') return KeyStroke{0, scan::kLetters[c - 'a']};
  if (c >= '1' && c <= '9') return KeyStroke{0, static_cast<uint8_t>(scan::kAlt1 + (c - '1'))};
  if (c == '0') return KeyStroke{0, scan::kAlt0};
  return std::nullopt;
}

std::optional<KeyStroke> CtrlKey(char c) {
  if (c < 'a' || c > 'z') return std::nullopt;
  // Ctrl and a letter give the letter's place in the alphabet: "ctrl-c" yields 'c' - 'a' + 1 = 3,
  // with the scan code of the C key.
  return KeyStroke{static_cast<uint8_t>(c - 'a' + 1), scan::kLetters[c - 'a']};
}

}  // namespace

std::optional<KeyStroke> KeyFromName(std::string_view name) {
  const std::string lower = Lower(name);
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == lower) return named.key;
  }
  // The exact length lets just one character follow the prefix, so "alt-x" matches and "alt-f1"
  // gives nothing.
  if (lower.size() == 5 && lower.starts_with("alt-")) return AltKey(lower[4]);
  if (lower.size() == 6 && lower.starts_with("ctrl-")) return CtrlKey(lower[5]);
  return std::nullopt;
}

std::optional<KeyStroke> KeyFromCharacter(char32_t character) {
  if (character == U' ') return KeyStroke{32, scan::kSpace};
  if (character == U'\t') return KeyStroke{9, scan::kTab};
  if (character >= U'a' && character <= U'z') {
    return KeyStroke{static_cast<uint8_t>(character), scan::kLetters[character - U'a']};
  }
  if (character >= U'A' && character <= U'Z') {
    return KeyStroke{static_cast<uint8_t>(character), scan::kLetters[character - U'A']};
  }
  for (const PunctuationKey& key : kPunctuationKeys) {
    if (static_cast<char32_t>(key.plain) == character || static_cast<char32_t>(key.shifted) == character) {
      return KeyStroke{static_cast<uint8_t>(character), key.scan};
    }
  }
  // The BIOS gives scan code 0 for a character entered as Alt and its number on the keypad.
  const auto code = machine::UnicodeToCp437(character);
  // Printable ASCII has been matched by now, so a code below 80h is turned down. An é, 82h in code
  // page 437, becomes {82h, 0}.
  if (code && *code >= 0x80) return KeyStroke{*code, 0};
  return std::nullopt;
}

}  // namespace kestrand::host
