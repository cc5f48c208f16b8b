// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/key_map.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrand::host {
namespace {

using Kind = KeyPress::Kind;

// Checks how SDL key events, typed text and modifier masks become PC keyboard input. A key press
// maps to a stroke with a character and scan code, to text whose characters arrive separately, or
// to nothing. The tables pair an SDL key with the result MapKeyDown must give, and MapText and
// ShiftFlags are checked on their own.
struct KeyCase {
  std::string what;
  SDL_Scancode scancode;
  SDL_Keycode sym;
  uint16_t mod;
  Kind kind;
  uint8_t character;
  uint8_t scan;
};

// Fields not given here stay zero.
SDL_Keysym Key(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod) {
  SDL_Keysym key{};
  key.scancode = scancode;
  key.sym = sym;
  key.mod = mod;
  return key;
}

// Calls MapKeyDown without its second argument, so Alt combinations here count as commands; the
// next test passes true for keys that make characters.
TEST(KeyMap, KeysGiveTheBiosCodesOfAPcKeyboard) {
  // Character 0 means that the scan code alone tells the key, and modifiers can change that code:
  // F1 is 0x3B but 0x54 with Shift, and Right with Ctrl is 0x74. Alt with a letter goes by the
  // layout, so an A on the Q key gives 0x1E; a symbol outside the Latin letters falls back to the
  // key's position. Alt with a digit runs from 120 for 1 to 129 for 0, by position. On the keypad
  // Shift reverses Num Lock.
  const KeyCase cases[] = {
      {"letter comes as text", SDL_SCANCODE_L, SDLK_l, KMOD_NONE, Kind::Text, 0, 0},
      {"shifted letter too", SDL_SCANCODE_L, SDLK_l, KMOD_LSHIFT, Kind::Text, 0, 0},
      {"AltGr makes text", SDL_SCANCODE_Q, SDLK_q, KMOD_MODE, Kind::Text, 0, 0},
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, Kind::Stroke, 13, 0x1C},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, Kind::Stroke, 13, 0x1C},
      {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, Kind::Stroke, 27, 0x01},
      {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, Kind::Stroke, 8, 0x0E},
      {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, Kind::Stroke, 9, 0x0F},
      {"Shift-Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_RSHIFT, Kind::Stroke, 0, 0x0F},
      {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, Kind::Stroke, 0, 0x4B},
      {"Shift-Up is Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_LSHIFT, Kind::Stroke, 0, 0x48},
      {"PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, Kind::Stroke, 0, 0x51},
      {"Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, Kind::Stroke, 0, 0x47},
      {"Ctrl-Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_LCTRL, Kind::Stroke, 0, 0x74},
      {"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, Kind::Stroke, 0, 0x53},
      {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, Kind::Stroke, 0, 0x3B},
      {"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, Kind::Stroke, 0, 0x44},
      {"Shift-F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT, Kind::Stroke, 0, 0x54},
      {"Alt-F4", SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT, Kind::Stroke, 0, 0x6B},
      {"Alt-B", SDL_SCANCODE_B, SDLK_b, KMOD_LALT, Kind::Stroke, 0, 0x30},
      {"Alt-L with right Alt", SDL_SCANCODE_L, SDLK_l, KMOD_RALT, Kind::Stroke, 0, 0x26},
      {"Alt-E", SDL_SCANCODE_E, SDLK_e, KMOD_LALT | KMOD_LSHIFT, Kind::Stroke, 0, 0x12},
      {"Alt takes the layout's letter", SDL_SCANCODE_Q, SDLK_a, KMOD_LALT, Kind::Stroke, 0, 0x1E},
      {"non-Latin layout: the key's place", SDL_SCANCODE_B, 0x0438, KMOD_LALT, Kind::Stroke, 0, 0x30},
      {"Alt-1", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, Kind::Stroke, 0, 120},
      {"Alt-9", SDL_SCANCODE_9, SDLK_9, KMOD_LALT, Kind::Stroke, 0, 128},
      {"Alt-0", SDL_SCANCODE_0, SDLK_0, KMOD_LALT, Kind::Stroke, 0, 129},
      {"Alt-1 where digits need Shift", SDL_SCANCODE_1, SDLK_AMPERSAND, KMOD_LALT, Kind::Stroke, 0, 120},
      {"Ctrl-C", SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL, Kind::Stroke, 3, 0x2E},
      {"Ctrl-Alt-Del gives nothing", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_LCTRL | KMOD_LALT, Kind::Nothing, 0, 0},
      {"Alt-comma gives nothing", SDL_SCANCODE_COMMA, SDLK_COMMA, KMOD_LALT, Kind::Nothing, 0, 0},
      {"keypad 7, Num Lock on", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM, Kind::Stroke, '7', 0x47},
      {"keypad 7, Num Lock off", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NONE, Kind::Stroke, 0, 0x47},
      {"keypad 3, Num Lock on, Shift", SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_NUM | KMOD_LSHIFT, Kind::Stroke, 0, 0x51},
      {"keypad 3, Num Lock off, Shift", SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_LSHIFT, Kind::Stroke, '3', 0x51},
      {"keypad 5, Num Lock off", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, Kind::Nothing, 0, 0},
      {"keypad 0, Num Lock off", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NONE, Kind::Stroke, 0, 0x52},
      {"keypad star", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, KMOD_NONE, Kind::Stroke, '*', 0x37},
  };
  for (const KeyCase& c : cases) {
    const KeyPress press = MapKeyDown(Key(c.scancode, c.sym, c.mod));
    EXPECT_EQ(press.kind, c.kind) << c.what;
    // Text and Nothing carry no stroke to compare, so the zeros in those rows are only fillers.
    if (c.kind != Kind::Stroke) continue;
    EXPECT_EQ(press.stroke.character, c.character) << c.what;
    EXPECT_EQ(press.stroke.scan, c.scan) << c.what;
  }
}

// AltGr, or the Ctrl+Alt a Windows browser reports for it: the key is its character
// (the text that follows), never the Alt command, the fill or the Ctrl key it would be.
TEST(KeyMap, KeysThatMakeCharactersAreTextWhateverTheModifiers) {
  const KeyCase cases[] = {
      {"AltGr+Q", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT, Kind::Text, 0, 0},
      {"AltGr+8, not fill 8", SDL_SCANCODE_8, SDLK_8, KMOD_RALT, Kind::Text, 0, 0},
      {"Windows form of AltGr+Q", SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_LALT, Kind::Text, 0, 0},
      {"shifted AltGr+7", SDL_SCANCODE_7, SDLK_7, KMOD_RALT | KMOD_LSHIFT, Kind::Text, 0, 0},
      {"AltGr+Enter is Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_RALT, Kind::Stroke, 13, 0x1C},
  };
  for (const KeyCase& c : cases) {
    // True says that this key press makes a character. Enter still comes out as a stroke, since
    // its character does not arrive as text.
    const KeyPress press = MapKeyDown(Key(c.scancode, c.sym, c.mod), true);
    EXPECT_EQ(press.kind, c.kind) << c.what;
    // Unlike the test above, this compares the scan code for text too, so a text result must leave
    // it at zero.
    EXPECT_EQ(press.stroke.scan, c.scan) << c.what;
  }
  // Right Alt was spent on making the character and must not show as Alt, while the Shift held
  // with it is still reported.
  EXPECT_EQ(ShiftFlags(WithoutCharacterShift(KMOD_RALT | KMOD_LSHIFT)), machine::shift_flag::kLeftShift);
}

TEST(KeyMap, TextBecomesCodePage437CharactersAndDropsTheRest) {
  // "aA*é½€" then a stray continuation byte and "x": the euro sign has no place in 437.
  const auto strokes = MapText("aA*\xC3\xA9\xC2\xBD\xE2\x82\xAC\x80x");
  // Eight items go in and two are dropped, the euro sign and the stray byte. The count is asserted
  // first because the loop below indexes the expected arrays by it.
  ASSERT_EQ(strokes.size(), 6u);
  const uint8_t characters[] = {'a', 'A', '*', 0x82, 0xAB, 'x'};
  // Both cases of a letter share one key, so a and A give 0x1E. The star is typed on the 8 key,
  // 0x09, not on the keypad's 0x37. Characters with no key on the keyboard get scan code 0.
  const uint8_t scans[] = {0x1E, 0x1E, 0x09, 0, 0, 0x2D};
  for (size_t i = 0; i < strokes.size(); ++i) {
    EXPECT_EQ(strokes[i].character, characters[i]) << i;
    EXPECT_EQ(strokes[i].scan, scans[i]) << i;
  }
}

TEST(KeyMap, ShiftFlagsFollowEachModifierKey) {
  namespace flag = machine::shift_flag;
  EXPECT_EQ(ShiftFlags(KMOD_NONE), 0);
  EXPECT_EQ(ShiftFlags(KMOD_LSHIFT), flag::kLeftShift);
  EXPECT_EQ(ShiftFlags(KMOD_RSHIFT), flag::kRightShift);
  EXPECT_EQ(ShiftFlags(KMOD_LSHIFT | KMOD_RSHIFT), flag::kLeftShift | flag::kRightShift);
  // Ctrl and Alt have one flag each, whichever side is pressed, whereas the two Shift keys have
  // their own.
  EXPECT_EQ(ShiftFlags(KMOD_RCTRL | KMOD_LALT | KMOD_NUM), flag::kCtrl | flag::kAlt | flag::kNumLock);
  // Caps Lock and the AltGr mode bit set no flag here.
  EXPECT_EQ(ShiftFlags(KMOD_CAPS | KMOD_MODE), 0);
}

}  // namespace
}  // namespace kestrand::host
