// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/key_map.h"

namespace kestrand {
namespace {

using namespace keys;

// The casts are needed because braces do not accept an int narrowed to int8_t; the callers pass
// only -1, 0 or 1.
KeyCommand Move(EditorCommand step, int dx, int dy) { return {step, int8_t(dx), int8_t(dy), 0}; }

// The digits lie like the numeric keypad: 7 8 9 above, 1 2 3 below; 5 does nothing.
KeyCommand DigitMove(int16_t digit) {
  // Indexed by the digit itself, so it must be 0 to 9, which EditorKeyCommand checks first. Digit
  // 7 gives (-1, -1), up and to the left, since y grows downward.
  constexpr int8_t kDx[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
  constexpr int8_t kDy[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
  // True for 0 and 5, which both give the default command, Nothing.
  if (kDx[digit] == 0 && kDy[digit] == 0) return {};
  return Move(EditorCommand::FineMove, kDx[digit], kDy[digit]);
}

// F1 to F10 have scan codes that run on.
constexpr int16_t FunctionKey(int n) { return Key::Extended(uint8_t(machine::scan::kF1 + n - 1)).code(); }

}  // namespace

KeyCommand EditorKeyCommand(Key key_code) {
  using enum EditorCommand;
  // Characters have positive codes and extended keys the negative of their scan code, so the two
  // groups cannot clash in the tests below.
  const int16_t code = key_code.code();
  if (code >= '0' && code <= '9') return DigitMove(int16_t(code - '0'));
  // Alt-1 to Alt-9 and then Alt-0 have scan codes that run on: fill patterns 1 to 10.
  const int16_t first_fill = Key::Extended(machine::scan::kAlt1).code();
  const int16_t last_fill = Key::Extended(machine::scan::kAlt0).code();
  // The codes are negative, so Alt-1 has the highest of the ten and Alt-0 the lowest. Alt-3 lies 2
  // below Alt-1 and gives 2 + 1 = pattern 3; Alt-0 lies 9 below and gives 10.
  if (code <= first_fill && code >= last_fill) return {Fill, 0, 0, int8_t(first_fill - code + 1)};
  // The labels are constant expressions, so two keys with the same code would not compile.
  switch (code) {
    case kRight.code(): return Move(UnitMove, 1, 0);
    case kPgDn.code(): return Move(UnitMove, 1, 1);
    case kDown.code(): return Move(UnitMove, 0, 1);
    case kEnd.code(): return Move(UnitMove, -1, 1);
    case kLeft.code(): return Move(UnitMove, -1, 0);
    case kHome.code(): return Move(UnitMove, -1, -1);
    case kUp.code(): return Move(UnitMove, 0, -1);
    case kPgUp.code(): return Move(UnitMove, 1, -1);
    // Letters match in upper case only; EditorLoop converts the key before the call.
    case 'L': return {SolidLine};
    case Alt('L').code(): return {DottedLine};
    case 'E': return {EraseLine};
    case 'B': return {Box};
    case Alt('B').code(): return {DottedBox};
    case Alt('E').code(): return {EraseBlock};
    case 'T': return {InsertText};
    case kBackspace.code(): return {Undo};
    case kF1.code(): return {Help};
    case FunctionKey(2): return {SaveDrawing};
    case FunctionKey(3): return {SaveAs};
    case FunctionKey(4): return {LoadDrawing};
    case FunctionKey(5): return {RevertDrawing};
    case FunctionKey(10): return {Print};
    case 'M': return {MoveStartPoint};
    case '*': return {PreviousStartPoint};
    case 'G': return {ReturnToGrid};
    case 'C': return {ReturnToCentre};
    case '=': return {TypedMove};
    case 'Q':
    case kEsc.code(): return {Leave};
    // A key without a command still gives a valid Nothing, after which the loop goes on as usual.
    default: return {};
  }
}

}  // namespace kestrand
