// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fit_text.h"

#include <algorithm>
#include <string_view>

namespace kestrand {

namespace {
// Shortens a text to a given width, ending it in dots when something was cut.
constexpr std::string_view kEllipsis = "...";
}  // namespace

std::string FitWithEllipsis(std::string text, size_t width) {
  if (text.size() <= width) return text;
  // Width 10 keeps 7 characters and adds three dots; width 2 keeps none and adds two dots, so the
  // result never exceeds the width.
  text.resize(width - std::min(width, kEllipsis.size()));
  text.append(kEllipsis.substr(0, width - text.size()));
  return text;
}

}  // namespace kestrand
