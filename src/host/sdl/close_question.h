// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace kestrand::host {

enum class CloseAnswer { Save, Discard, Cancel };

struct CloseButton {
  CloseAnswer answer;
  std::string label;
};

// The question before a window with unsaved changes closes. A named drawing is saved
// under its name; one never saved gets F3's name field in the program first, as the
// question says. Cancel is the safe default.
struct CloseQuestion {
  std::string text;
  std::vector<CloseButton> buttons;
};

CloseQuestion QuestionBeforeClosing(bool drawing_named);

}  // namespace kestrand::host
