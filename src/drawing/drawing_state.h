#pragma once
#include <cstdint>
#include <string>

namespace kestrand {

// The scale of the drawing screen: set by the new-drawing dialog (or a drawing file),
// derived further by SetUpDrawingArea.
struct Scale {
  int16_t ScreenWidth = 0;
  float ScreenHeight = 0;
  std::string UnitMark;
  int16_t UnitStep = 0;
  float FineStep = 0;
};

// Where the pen is, in inches: the cursor, the start point of the next line, the start
// point before it, and where the cursor sprite was last drawn.
struct Pen {
  float CursorX = 0, CursorY = 0;
  float StartX = 0, StartY = 0;
  float PreviousStartX = 0, PreviousStartY = 0;
  float LastCursorX = 0, LastCursorY = 0;
};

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

// A double quote as the unit mark means inches; anything else counts as feet.
inline bool InchScale(const Scale& scale) { return !scale.UnitMark.empty() && scale.UnitMark[0] == '"'; }

}  // namespace kestrand
