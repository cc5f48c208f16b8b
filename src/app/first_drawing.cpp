// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/first_drawing.h"

#include "drawfile/drawing_check.h"

namespace kestrand {

void OpenFirstDrawing(Kestrand& program, machine::Dos& dos, const std::string& folder, const std::string& name,
                      std::ostream& err) {
  dos.change_directory(folder);
  if (const std::string refusal = drawfile::DrawingRefusal(dos, name); !refusal.empty()) {
    err << "kestrand: " << name << " " << refusal << "\n";
  }
  program.open_first(name);
}

}  // namespace kestrand
