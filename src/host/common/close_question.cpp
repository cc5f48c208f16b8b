/*
 * Builds the text and buttons of the question asked before closing, with Save only for a named
 * drawing. Each button pairs its answer with a label, so wording can change without changing the
 * answer.
 */
#include "host/common/close_question.h"

namespace kestrand::host {

CloseQuestion QuestionBeforeClosing(bool drawing_named) {
  if (drawing_named) {
    return {"The drawing has unsaved changes.",
            {{CloseAnswer::Save, "Save"}, {CloseAnswer::Discard, "Quit without saving"}, {CloseAnswer::Cancel, "Cancel"}}};
  }
  return {"The drawing has unsaved changes. It has no name yet: to keep it, choose Cancel and give it a name "
          "with F3 first.",
          {{CloseAnswer::Discard, "Quit without saving"}, {CloseAnswer::Cancel, "Cancel"}}};
}

}  // namespace kestrand::host
