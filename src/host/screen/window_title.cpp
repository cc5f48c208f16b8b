// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/screen/window_title.h"

namespace kestrand::host {

namespace {

// Picks the title by precedence: a notice hides the drawing and its star, and without a drawing
// the unsaved flag has no effect.
constexpr std::string_view kProgram = "Kestrand";

}  // namespace

std::string WindowTitle(std::string_view drawing, bool unsaved, std::string_view notice) {
  if (!notice.empty()) return std::string(kProgram) + ": " + std::string(notice);
  if (drawing.empty()) return std::string(kProgram);
  return std::string(drawing) + (unsaved ? " *" : "") + " - " + std::string(kProgram);
}

}  // namespace kestrand::host
