// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/quoted.h"

#include <cstdint>

namespace kestrand::base {

namespace {

// Counts characters taken from the input, not bytes put out: an escape such as \x1B counts once
// but takes four bytes.
constexpr size_t kLongestShown = 80;

// The length of a well-formed UTF-8 sequence of a printable character at the front of
// text (C1 controls and malformed bytes are not), 0 otherwise.
size_t PrintableSequence(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead >= 0x20 && lead < 0x7F) return 1;
  const size_t length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || length > text.size()) return 0;
  // Keeps the lead's payload bits: for C3 A9 the mask is 0x1F, leaving 3, and the loop makes it
  // 0xE9.
  uint32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms fail here: C1 81 decodes to 0x41, which needs one byte, not two.
  const size_t shortest = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
  if (shortest != length || code < 0xA0 || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  size_t shown = 0;
  while (!text.empty() && shown < kLongestShown) {
    const size_t length = PrintableSequence(text);
    const char c = text[0];
    // Tested before length, since both are printable and would otherwise go out unescaped.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (length > 0) {
      out.append(text.substr(0, length));
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      const auto byte = static_cast<unsigned char>(c);
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
    // A malformed sequence gives up one byte only, so a good character right after it is still
    // shown.
    text.remove_prefix(length > 0 ? length : 1);
    ++shown;
  }
  out += '"';
  // Outside the quotes, so not mistaken for text; exactly 80 characters get none.
  if (!text.empty()) out += "...";
  return out;
}

}  // namespace kestrand::base
