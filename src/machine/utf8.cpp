// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/utf8.h"

#include "machine/cp437.h"

namespace kestrand::machine {

// The view is shortened only as the last step, so every failing return leaves the caller's
// position where it was; a caller that loops must skip a byte itself, as Utf8ToCp437 does.
std::optional<char32_t> NextCodePoint(std::string_view& text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
  if (length == 0 || length > text.size()) return std::nullopt;
  // The mask strips the length marker from the lead byte: 0x1F for length 2, 0x0F for 3, 0x07 for
  // 4. The bytes C3 A9 give 3, then 3 << 6 | 0x29 = 0xE9.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  // One spelling for each character: a longer form than it needs (a '.' in two bytes),
  // a surrogate or a code past the last is no UTF-8, lest two names read as one.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return std::nullopt;
  text.remove_prefix(length);
  return code;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | c >> 6);
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | c >> 12);
    out += char(0x80 | (c >> 6 & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | c >> 18);
    out += char(0x80 | (c >> 12 & 0x3F));
    out += char(0x80 | (c >> 6 & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

std::string Utf8ToCp437(std::string_view text, char stand_in) {
  std::string out;
  while (!text.empty()) {
    const auto code_point = NextCodePoint(text);
    // A failed decode consumes nothing, so one byte is dropped here to keep the loop moving.
    // Decoding resumes at the very next byte, and each dropped byte yields one stand_in.
    if (!code_point) text.remove_prefix(1);
    const auto c = code_point ? UnicodeToCp437(*code_point) : std::nullopt;
    out += c ? static_cast<char>(*c) : stand_in;
  }
  return out;
}

}  // namespace kestrand::machine
