// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "config/config_access.h"
#include "drawing/drawing_state.h"
#include "machine/pc.h"

namespace kestrand {

inline constexpr std::string_view kQualityQuestion = "Draft or Presentation quality? (D/P)";
inline constexpr std::string_view kDraftProgress = "PRINTING - 8 Pin       ";
inline constexpr std::string_view kPresentationProgress = "Printing - 24 Pin     ";
inline constexpr std::string_view kCheckPrinter = "HEY! CHECK THE PRINTER!   Any key continues ...   ";

// F10: the whole screen to the printer on the first parallel port, captioned with its
// scale on row 25. A busy printer, a byte it refuses or a job it cannot finish gets the
// warning; the drawing is never touched. Keys typed while the passes go out are left
// for the editor.
void PrintDrawing(machine::Pc& pc, const Scale& scale, const ConfigStore& config);

// What F10 then P sends, without asking or waiting: for printing and converting drawings
// without the screen. False when the printer was busy or the job failed.
bool PrintPresentation(machine::Pc& pc, const Scale& scale, const ConfigStore& config);

}  // namespace kestrand
