// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/number_text.h"

namespace kestrand {

std::string TrimText(std::string& text) {
  const size_t last = text.find_last_not_of(' ');
  // A text of blanks alone has no last non-blank, so it is erased from index 0 and the caller's
  // string ends up empty.
  text.erase(last == std::string::npos ? 0 : last + 1);
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string AfterLast(const std::string& text, const std::string& separator) {
  // Only the separator's first character is looked for, and an empty separator counts as not
  // found.
  const size_t at = separator.empty() ? std::string::npos : text.rfind(separator[0]);
  return at == std::string::npos ? text : text.substr(at + 1);
}

}  // namespace kestrand
