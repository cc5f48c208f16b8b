// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

#include "drawformat/file_layout.h"

namespace kestrand {

// The unit of the scale. The drawing's `UnitMark` is its mark in a file: an apostrophe for
// feet, a double quote for inches, m for metres, c for centimetres.
enum class Unit { Feet, Inches, Metres, Centimetres };
char UnitMark(Unit unit);
// The unit of a mark the file reader has accepted.
Unit UnitOfMark(char mark);

// The scale of the drawing screen: set by the new-drawing dialog (or a drawing file),
// derived further by SetUpDrawingArea.
struct Scale {
  int16_t ScreenWidth = 0;
  float ScreenHeight = 0;
  Unit unit = Unit::Feet;
  int16_t UnitStep = 0;
  float FineStep = 0;
};

// Where the pen is, in logical units (inches; centimetres in a metre drawing, millimetres
// in a centimetre drawing): the cursor, the start point of the next line, the start
// point before it, and where the cursor sprite was last drawn.
struct Pen {
  float CursorX = 0, CursorY = 0;
  float StartX = 0, StartY = 0;
  float PreviousStartX = 0, PreviousStartY = 0;
  float LastCursorX = 0, LastCursorY = 0;
};

// The cursor becomes the start point; the old start point is kept for "*".
inline void AdvanceStart(Pen& pen) {
  pen.PreviousStartX = pen.StartX, pen.PreviousStartY = pen.StartY;
  pen.StartX = pen.CursorX, pen.StartY = pen.CursorY;
}

// The drawing as a document: its file name ("NO FILE" until saved), the drive and folder
// that file is in, and whether the drawing plane matches that file.
inline constexpr const char* kNoFile = "NO FILE";
struct Document {
  std::string FileName;
  // The full DOS folder of the file, "C:\\SUB\\": F2 and F5 find the drawing there, not in
  // whatever folder is current by then. Set with FileName by every write and read.
  std::string FileFolder;
  bool DrawingSaved = false;
};

}  // namespace kestrand
