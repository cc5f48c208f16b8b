// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/close_question.h"

namespace kestrand::host {

// Pairs each answer with its label in the order Save, Discard, Cancel; whether the drawing has a
// name changes only the text.
CloseQuestion QuestionBeforeClosing(bool drawing_named) {
  return {drawing_named ? "The drawing has unsaved changes."
                        : "The drawing has unsaved changes. It has no name yet: Save asks for one in the program.",
          {{CloseAnswer::Save, "Save"}, {CloseAnswer::Discard, "Quit without saving"}, {CloseAnswer::Cancel, "Cancel"}}};
}

}  // namespace kestrand::host
