// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "ui/key.h"

namespace kestrand {

// What a key does in the editor, decided from its key code alone.
enum class EditorCommand : uint8_t {
  Nothing,
  FineMove,  // by FineStep along (dx, dy)
  UnitMove,  // by UnitStep along (dx, dy)
  SolidLine,
  DottedLine,
  EraseLine,
  Box,
  DottedBox,
  EraseBlock,
  InsertText,
  Fill,  // with fill_pattern 1 to 10
  Undo,
  Help,
  SaveDrawing,      // F2
  SaveAs,           // F3
  LoadDrawing,      // F4
  RevertDrawing,    // F5
  Print,            // F10
  MoveStartPoint,
  PreviousStartPoint,
  ReturnToGrid,
  ReturnToCentre,
  TypedMove,  // a length typed on row 25
  Leave,
};

struct KeyCommand {
  EditorCommand command = EditorCommand::Nothing;
  int8_t dx = 0, dy = 0;  // -1, 0 or 1 step; y grows downward
  int8_t fill_pattern = 0;
  bool operator==(const KeyCommand&) const = default;
};

// `KeyCode`: the key as read, letters upper-cased.
KeyCommand EditorKeyCommand(Key key_code);

}  // namespace kestrand
