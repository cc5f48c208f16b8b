// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/typed_move.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "drawing/drawing_status.h"
#include "editor/key_map.h"
#include "editor/move_field.h"
#include "editor/typed_length.h"
#include "machine/colours.h"

namespace kestrand {
namespace {

// One short line on what the field takes, for each way an entry can be wrong.
std::string_view FaultText(MoveEntryFault fault) {
  switch (fault) {
    using enum MoveEntryFault;
    case None: break;
    case NotALength: return "Move takes a length: 12.5, 12'6\", 150\", 3.65m, 365cm or 3650mm";
    case Negative: return "A length is 0 or more: the arrow or the angle gives the way";
    case TooLong: return "A length up to 100 times the screen's width";
    case NoAngle: return "Enter needs an angle, such as 12'6<45; or end the length with an arrow";
    case AngleAfterArrow: return "After an angle, press Enter: 12'6<45";
    case NotAnAngle: return "An angle in degrees, counter-clockwise: 12'6<45 or 12'6<-30";
  }
  return {};
}

// Added in double precision and rounded once, so a move leaves no trace of its path.
void MoveBy(Pen& pen, double dx, double dy) {
  pen.CursorX = float(double(pen.CursorX) + dx);
  pen.CursorY = float(double(pen.CursorY) + dy);
}

}  // namespace

void MoveCursorAlong(Pen& pen, double length, int dx, int dy) {
  const double along = dx != 0 && dy != 0 ? length * std::numbers::sqrt2 / 2 : length;
  MoveBy(pen, along * dx, along * dy);
}

void MoveCursorAtAngle(Pen& pen, double length, double degrees) {
  double turn = std::fmod(degrees, 360.0);
  if (turn < 0) turn += 360;
  // Quarter turns exactly, so that a move straight up leaves x exactly where it was.
  const double quarters = turn / 90;
  if (quarters == std::floor(quarters)) {
    constexpr int kDx[] = {1, 0, -1, 0, 1}, kDy[] = {0, -1, 0, 1, 0};
    const size_t quarter = size_t(quarters);
    MoveCursorAlong(pen, length, kDx[quarter], kDy[quarter]);
    return;
  }
  const double radians = turn * std::numbers::pi / 180;
  // y grows down the screen, so counter-clockwise is up.
  MoveBy(pen, length * std::cos(radians), -length * std::sin(radians));
}

void MoveByTypedLength(machine::Pc& pc, Drawing& drawing) {
  const MoveFieldResult field = RunMoveField(pc);
  if (field.exit_key != keys::kEsc) {
    const bool ended_by_enter = field.exit_key == keys::kEnter;
    const MoveEntry entry = ReadMoveEntry(field.text, drawing.scale, ended_by_enter);
    if (entry.fault != MoveEntryFault::None) {
      StatusLine(pc).notice(tones::kWarning, kMovePromptColumn, machine::colour::kLightRed, FaultText(entry.fault),
                           kLastColumn - 1);
    } else if (entry.length > 0) {
      if (ended_by_enter) {
        MoveCursorAtAngle(drawing.pen, entry.length, *entry.angle);
      } else {
        const KeyCommand direction = EditorKeyCommand(field.exit_key);
        MoveCursorAlong(drawing.pen, entry.length, direction.dx, direction.dy);
      }
    }
  }
  ShowStatusLine(pc, drawing);
}

}  // namespace kestrand
