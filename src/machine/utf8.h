// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kestrand::machine {

// One code point of UTF-8 taken from the front of text; nothing, and text left as it was,
// when the bytes there are not UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view& text);

// One code point appended as UTF-8.
void AppendUtf8(std::string& out, char32_t code_point);

// UTF-8 text in code page 437, each character the code page lacks (and each byte that is
// not UTF-8) as stand_in.
std::string Utf8ToCp437(std::string_view text, char stand_in);

}  // namespace kestrand::machine
