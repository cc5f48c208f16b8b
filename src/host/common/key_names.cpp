/*
 * Finds the keystroke, a character code with a scan code, for a key named in words or for a single
 * Unicode character. KeyFromName lowers the name, then tries the fixed table and after it the Alt
 * and Ctrl combinations; KeyFromCharacter works from the US layout and falls back on code page
 * 437. Both use the same letter scan codes and return nothing when no key fits.
 */
#include "host/common/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/cp437.h"

namespace kestrand::host {

namespace {

using platform::KeyStroke;

struct NamedKey {
  std::string_view name;
  KeyStroke key;
};

// Character code first, then scan code. Keys that type nothing have character 0, so only the scan
// code tells them apart; shift-tab shares 0x0F with tab and differs by its 0.
constexpr std::array<NamedKey, 28> kNamedKeys = {{
    {"enter", {13, 0x1C}},    {"esc", {27, 0x01}},     {"backspace", {8, 0x0E}},
    {"tab", {9, 0x0F}},       {"shift-tab", {0, 0x0F}}, {"space", {32, 0x39}},
    {"up", {0, 0x48}},        {"down", {0, 0x50}},     {"left", {0, 0x4B}},
    {"right", {0, 0x4D}},     {"home", {0, 0x47}},     {"end", {0, 0x4F}},
    {"pgup", {0, 0x49}},      {"pgdn", {0, 0x51}},     {"ins", {0, 0x52}},
    {"del", {0, 0x53}},       {"f1", {0, 0x3B}},       {"f2", {0, 0x3C}},
    {"f3", {0, 0x3D}},        {"f4", {0, 0x3E}},       {"f5", {0, 0x3F}},
    {"f6", {0, 0x40}},        {"f7", {0, 0x41}},       {"f8", {0, 0x42}},
    {"f9", {0, 0x43}},        {"f10", {0, 0x44}},      {"f11", {0, 0x85}},
    {"f12", {0, 0x86}},
}};

// Scan codes of the letter keys A to Z.
constexpr std::array<uint8_t, 26> kLetterScans = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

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
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Alt-1 .. Alt-9, Alt-0 follow the top row of the keyboard: 78h .. 81h.
std::optional<KeyStroke> AltKey(char c) {
  // Expects lower case, which KeyFromName has seen to. In the digit row '3' gives 0x78 + 2 = 0x7A,
  // and '0' comes after '9', hence its own case.
  if (c >= 'a' && c <= 'z') return KeyStroke{0, kLetterScans[c - 'a']};
  if (c >= '1' && c <= '9') return KeyStroke{0, static_cast<uint8_t>(0x78 + (c - '1'))};
  if (c == '0') return KeyStroke{0, 0x81};
  return std::nullopt;
}

std::optional<KeyStroke> CtrlKey(char c) {
  if (c < 'a' || c > 'z') return std::nullopt;
  // Letters count from 1, so ctrl-c gives character 3 with the scan code of C, 0x2E.
  return KeyStroke{static_cast<uint8_t>(c - 'a' + 1), kLetterScans[c - 'a']};
}

}  // namespace

std::optional<KeyStroke> KeyFromName(std::string_view name) {
  const std::string lower = Lower(name);
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == lower) return named.key;
  }
  // The exact length leaves one character after the prefix, so "alt-f1" matches neither form and
  // gives nothing.
  if (lower.size() == 5 && lower.starts_with("alt-")) return AltKey(lower[4]);
  if (lower.size() == 6 && lower.starts_with("ctrl-")) return CtrlKey(lower[5]);
  return std::nullopt;
}

std::optional<KeyStroke> KeyFromCharacter(char32_t character) {
  if (character == U' ') return KeyStroke{32, 0x39};
  if (character == U'\t') return KeyStroke{9, 0x0F};
  if (character >= U'a' && character <= U'z') {
    return KeyStroke{static_cast<uint8_t>(character), kLetterScans[character - U'a']};
  }
  // A capital keeps the scan code of its letter: 'a' is 97 and 'A' is 65, both with 0x1E.
  if (character >= U'A' && character <= U'Z') {
    return KeyStroke{static_cast<uint8_t>(character), kLetterScans[character - U'A']};
  }
  for (const PunctuationKey& key : kPunctuationKeys) {
    // '!' returns its own code 33 with scan code 0x02, the same key as '1'.
    if (static_cast<char32_t>(key.plain) == character || static_cast<char32_t>(key.shifted) == character) {
      return KeyStroke{static_cast<uint8_t>(character), key.scan};
    }
  }
  // The BIOS gives scan code 0 for a character entered as Alt and its number on the keypad.
  for (int code = 128; code < 256; ++code) {
    if (platform::Cp437ToUnicode(static_cast<uint8_t>(code)) == character) {
      return KeyStroke{static_cast<uint8_t>(code), 0};
    }
  }
  // A newline ends here too, as enter is known only by name.
  return std::nullopt;
}

}  // namespace kestrand::host
