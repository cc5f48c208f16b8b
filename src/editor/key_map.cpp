#include "editor/key_map.h"

namespace kestrand {
namespace {

// Scan codes of the extended keys, negated as key codes give them.
constexpr int16_t kHome = -71, kUp = -72, kPgUp = -73, kLeft = -75, kRight = -77;
constexpr int16_t kEnd = -79, kDown = -80, kPgDn = -81;
constexpr int16_t kAltE = -18, kAltL = -38, kAltB = -48, kF1 = -59;
// Alt-1 to Alt-9 are scan codes 120 to 128, Alt-0 is 129: fill patterns 1 to 10.
constexpr int16_t kAlt1 = -120, kAlt0 = -129;
constexpr int16_t kBackspace = 8, kEsc = 27;

KeyCommand Move(EditorCommand step, int dx, int dy) { return {step, int8_t(dx), int8_t(dy), 0}; }

// The digits lie like the numeric keypad: 7 8 9 above, 1 2 3 below; 5 does nothing.
KeyCommand DigitMove(int16_t digit) {
  constexpr int8_t kDx[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
  constexpr int8_t kDy[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
  if (kDx[digit] == 0 && kDy[digit] == 0) return {};
  return Move(EditorCommand::FineMove, kDx[digit], kDy[digit]);
}

}  // namespace

KeyCommand EditorKeyCommand(int16_t KeyCode) {
  using enum EditorCommand;
  if (KeyCode >= '0' && KeyCode <= '9') return DigitMove(int16_t(KeyCode - '0'));
  if (KeyCode <= kAlt1 && KeyCode >= kAlt0) return {Fill, 0, 0, int8_t(kAlt1 - KeyCode + 1)};
  switch (KeyCode) {
    case kRight: return Move(UnitMove, 1, 0);
    case kPgDn: return Move(UnitMove, 1, 1);
    case kDown: return Move(UnitMove, 0, 1);
    case kEnd: return Move(UnitMove, -1, 1);
    case kLeft: return Move(UnitMove, -1, 0);
    case kHome: return Move(UnitMove, -1, -1);
    case kUp: return Move(UnitMove, 0, -1);
    case kPgUp: return Move(UnitMove, 1, -1);
    case 'L': return {SolidLine};
    case kAltL: return {DottedLine};
    case 'E': return {EraseLine};
    case 'B': return {Box};
    case kAltB: return {DottedBox};
    case kAltE: return {EraseBlock};
    case 'T': return {InsertText};
    case kBackspace: return {Undo};
    case kF1: return {Help};
    case 'M': return {MoveStartPoint};
    case '*': return {PreviousStartPoint};
    case 'G': return {ReturnToGrid};
    case 'C': return {ReturnToCentre};
    case 'Q':
    case kEsc: return {Leave};
    default: return {};
  }
}

}  // namespace kestrand
