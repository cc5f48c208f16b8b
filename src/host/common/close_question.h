#pragma once
#include <string>
#include <vector>

namespace kestrand::host {

enum class CloseAnswer { Save, Discard, Cancel };

struct CloseButton {
  CloseAnswer answer;
  std::string label;
};

// The question before a window with unsaved changes closes. A named drawing may be saved
// first; one never saved must be given a name with F3 in the program, so the question
// says so and offers only the other two. Cancel is the safe default.
struct CloseQuestion {
  std::string text;
  std::vector<CloseButton> buttons;
};

CloseQuestion QuestionBeforeClosing(bool drawing_named);

}  // namespace kestrand::host
