/*
 * Puts a notice, or else the drawing's name with " *" when unsaved, before the program's name,
 * which stands alone without either.
 */
#include "host/common/window_title.h"

namespace kestrand::host {

namespace {

constexpr std::string_view kProgram = "Kestrand";

}  // namespace

std::string WindowTitle(std::string_view drawing, bool unsaved, std::string_view notice) {
  std::string title;
  if (!notice.empty()) title = std::string(notice);
  else if (!drawing.empty()) title = std::string(drawing) + (unsaved ? " *" : "");
  return title.empty() ? std::string(kProgram) : title + " - " + std::string(kProgram);
}

}  // namespace kestrand::host
