#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace kestrand {

// The globals every editor command, mouse action, file command and the printout share.
// Names are kept as the drawing model calls them.
struct DrawingState {
  float CursorX = 0, CursorY = 0;
  float StartX = 0, StartY = 0;
  float PreviousStartX = 0, PreviousStartY = 0;
  float LastCursorX = 0, LastCursorY = 0;
  int16_t UnitStep = 0;
  float FineStep = 0;
  int16_t ScreenWidth = 0;
  float ScreenHeight = 0;
  std::string UnitMark;
  std::string FileName;
  int16_t DrawingSaved = 0;
  int16_t PrinterUsed = 0;
  int16_t KeyCode = 0;
  uint16_t LineStyle = 0;
  int16_t LineColour = 0;
  std::string StartDirectory;
  std::array<uint16_t, 16> StartMarker{};
  std::array<uint16_t, 16> CursorSprite{};
};

// A double quote as the unit mark means inches; anything else counts as feet.
inline bool InchScale(const DrawingState& g) { return !g.UnitMark.empty() && g.UnitMark[0] == '"'; }

}  // namespace kestrand
