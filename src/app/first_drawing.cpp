// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/first_drawing.h"

#include "drawfile/drawing_check.h"
#include "machine/utf8.h"

namespace kestrand {

void OpenFirstDrawing(Kestrand& program, machine::Dos& dos, const std::string& folder, const std::string& name,
                      std::ostream& err) {
  // Must come first: the check and the opening below are given only a name, not the folder.
  dos.change_directory(folder);
  if (const std::string refusal = drawfile::DrawingRefusal(dos, name); !refusal.empty()) {
    err << "kestrand: " << name << " " << refusal << "\n";
  }
  // Reached after a refusal too; the check only adds a line to `err`.
  program.open_first(name);
}

// Unlike OpenFirstDrawing, opens nothing when the check refuses; the refusal is made into a
// sentence and passed on.
void OpenDesktopDrawing(Kestrand& program, machine::Dos& dos, const std::string& folder, const std::string& name,
                        const std::string& host_file, std::ostream& err) {
  dos.change_directory(folder);
  const std::string refusal = drawfile::DrawingRefusal(dos, name);
  if (refusal.empty()) {
    program.open_first(name);
  } else {
    RefuseDesktopDrawing(program, host_file, "It " + refusal + ".", err);
  }
}

void RefuseDesktopDrawing(Kestrand& program, const std::string& host_file, const std::string& reason,
                          std::ostream& err) {
  err << "kestrand: " << host_file << ": " << reason << "\n";
  // The program's own text is in code page 437, so characters it lacks become '?'; `err` gets the
  // name unchanged.
  program.tell_at_start(machine::Utf8ToCp437(host_file, '?'), reason);
}

}  // namespace kestrand
