// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/key_map.h"

#include <array>
#include <optional>

#include "host/cli/key_names.h"
#include "machine/scan_codes.h"
#include "machine/utf8.h"

namespace kestrand::host {

namespace {

using machine::KeyStroke;
namespace flag = machine::shift_flag;
namespace scan = machine::scan;

// Turns SDL key presses and typed text into the character and scan code pairs a PC's BIOS would
// buffer. MapKeyDown tries the special keys, then the keypad, then the Alt and Ctrl combinations,
// and the first match decides, even when it gives no stroke. A press that none of them claims is
// reported as Text, and MapText turns the characters themselves into strokes. No state is kept
// between calls: modifiers and Num Lock are read from the modifier bits passed in.
constexpr KeyStroke kNone{0, 0};

// Keys that never make text, with what the BIOS gives alone, with Shift, with Ctrl and
// with Alt ({0, 0}: the BIOS buffers nothing for that combination).
struct SpecialKey {
  SDL_Scancode code;
  KeyStroke plain, shifted, ctrl, alt;
};

// Character 0 marks a key without an ASCII code; the program tells such keys apart by the scan
// code.
constexpr KeyStroke Ext(int scan) { return {0, static_cast<uint8_t>(scan)}; }

// The size must equal the number of rows: a spare row would be zero-filled and match
// SDL_SCANCODE_UNKNOWN. Function keys change their code with the modifier: F3 gives 0x56 with
// Shift, 0x60 with Ctrl and 0x6A with Alt.
constexpr std::array<SpecialKey, 27> kSpecialKeys = {{
    {SDL_SCANCODE_RETURN, {13, scan::kEnter}, {13, scan::kEnter}, {10, scan::kEnter}, kNone},
    {SDL_SCANCODE_KP_ENTER, {13, scan::kEnter}, {13, scan::kEnter}, {10, scan::kEnter}, kNone},
    {SDL_SCANCODE_ESCAPE, {27, scan::kEsc}, {27, scan::kEsc}, {27, scan::kEsc}, kNone},
    {SDL_SCANCODE_BACKSPACE, {8, scan::kBackspace}, {8, scan::kBackspace}, {127, scan::kBackspace}, Ext(scan::kBackspace)},
    {SDL_SCANCODE_TAB, {9, scan::kTab}, Ext(scan::kTab), kNone, kNone},
    {SDL_SCANCODE_UP, Ext(scan::kUp), Ext(scan::kUp), kNone, kNone},
    {SDL_SCANCODE_DOWN, Ext(scan::kDown), Ext(scan::kDown), kNone, kNone},
    {SDL_SCANCODE_LEFT, Ext(scan::kLeft), Ext(scan::kLeft), Ext(0x73), kNone},
    {SDL_SCANCODE_RIGHT, Ext(scan::kRight), Ext(scan::kRight), Ext(0x74), kNone},
    {SDL_SCANCODE_HOME, Ext(scan::kHome), Ext(scan::kHome), Ext(0x77), kNone},
    {SDL_SCANCODE_END, Ext(scan::kEnd), Ext(scan::kEnd), Ext(0x75), kNone},
    {SDL_SCANCODE_PAGEUP, Ext(scan::kPgUp), Ext(scan::kPgUp), Ext(0x84), kNone},
    {SDL_SCANCODE_PAGEDOWN, Ext(scan::kPgDn), Ext(scan::kPgDn), Ext(0x76), kNone},
    {SDL_SCANCODE_INSERT, Ext(scan::kIns), Ext(scan::kIns), kNone, kNone},
    {SDL_SCANCODE_DELETE, Ext(scan::kDel), Ext(scan::kDel), kNone, kNone},
    {SDL_SCANCODE_F1, Ext(scan::kF1), Ext(0x54), Ext(0x5E), Ext(0x68)},
    {SDL_SCANCODE_F2, Ext(scan::kF1 + 1), Ext(0x55), Ext(0x5F), Ext(0x69)},
    {SDL_SCANCODE_F3, Ext(scan::kF1 + 2), Ext(0x56), Ext(0x60), Ext(0x6A)},
    {SDL_SCANCODE_F4, Ext(scan::kF1 + 3), Ext(0x57), Ext(0x61), Ext(0x6B)},
    {SDL_SCANCODE_F5, Ext(scan::kF1 + 4), Ext(0x58), Ext(0x62), Ext(0x6C)},
    {SDL_SCANCODE_F6, Ext(scan::kF1 + 5), Ext(0x59), Ext(0x63), Ext(0x6D)},
    {SDL_SCANCODE_F7, Ext(scan::kF1 + 6), Ext(0x5A), Ext(0x64), Ext(0x6E)},
    {SDL_SCANCODE_F8, Ext(scan::kF1 + 7), Ext(0x5B), Ext(0x65), Ext(0x6F)},
    {SDL_SCANCODE_F9, Ext(scan::kF1 + 8), Ext(0x5C), Ext(0x66), Ext(0x70)},
    {SDL_SCANCODE_F10, Ext(scan::kF1 + 9), Ext(0x5D), Ext(0x67), Ext(0x71)},
    {SDL_SCANCODE_F11, Ext(scan::kF11), Ext(0x87), Ext(0x89), Ext(0x8B)},
    {SDL_SCANCODE_F12, Ext(scan::kF12), Ext(0x88), Ext(0x8A), Ext(0x8C)},
}};

// The keypad's digit keys: the digit with Num Lock on, the movement key with it off;
// Shift turns that round, as on a PC.
struct KeypadKey {
  SDL_Scancode code;
  char digit;
  // Sent along with the digit too, so a program can tell a keypad 7 from the one in the top row.
  uint8_t scan;
};

constexpr std::array<KeypadKey, 11> kKeypadDigits = {{
    {SDL_SCANCODE_KP_7, '7', scan::kHome}, {SDL_SCANCODE_KP_8, '8', scan::kUp}, {SDL_SCANCODE_KP_9, '9', scan::kPgUp},
    {SDL_SCANCODE_KP_4, '4', scan::kLeft}, {SDL_SCANCODE_KP_5, '5', scan::kKeypadCentre}, {SDL_SCANCODE_KP_6, '6', scan::kRight},
    {SDL_SCANCODE_KP_1, '1', scan::kEnd}, {SDL_SCANCODE_KP_2, '2', scan::kDown}, {SDL_SCANCODE_KP_3, '3', scan::kPgDn},
    {SDL_SCANCODE_KP_0, '0', scan::kIns}, {SDL_SCANCODE_KP_PERIOD, '.', scan::kDel},
}};

constexpr std::array<KeypadKey, 4> kKeypadOperators = {{
    {SDL_SCANCODE_KP_DIVIDE, '/', 0x35}, {SDL_SCANCODE_KP_MULTIPLY, '*', 0x37},
    {SDL_SCANCODE_KP_MINUS, '-', 0x4A}, {SDL_SCANCODE_KP_PLUS, '+', 0x4E},
}};

// Turns a table's kNone into a press that buffers nothing.
KeyPress Stroke(KeyStroke stroke) {
  if (stroke.character == 0 && stroke.scan == 0) return {KeyPress::Kind::Nothing, {}};
  return {KeyPress::Kind::Stroke, stroke};
}

// An empty optional means the key is not in the table and the search goes on; any KeyPress, even
// one without a stroke, ends it.
std::optional<KeyPress> Special(const SDL_Keysym& key, bool shift, bool ctrl, bool alt) {
  for (const SpecialKey& special : kSpecialKeys) {
    if (special.code != key.scancode) continue;
    if (ctrl && alt) return KeyPress{};
    // Alt outranks Ctrl, and Ctrl outranks Shift: Ctrl+Shift+F1 gives 0x5E, as Ctrl+F1 does.
    return Stroke(alt ? special.alt : ctrl ? special.ctrl : shift ? special.shifted : special.plain);
  }
  return std::nullopt;
}

std::optional<KeyPress> Keypad(const SDL_Keysym& key, bool shift, bool ctrl, bool alt) {
  for (const KeypadKey& pad : kKeypadOperators) {
    // The operators ignore Num Lock and every modifier.
    if (pad.code == key.scancode) return Stroke({static_cast<uint8_t>(pad.digit), pad.scan});
  }
  for (const KeypadKey& pad : kKeypadDigits) {
    if (pad.code != key.scancode) continue;
    if (ctrl || alt) return KeyPress{};
    const bool num_lock = (key.mod & KMOD_NUM) != 0;
    // Exactly one of the two gives the digit: with Num Lock on, 7 types '7' and Shift+7 is Home;
    // with it off, the other way round.
    if (num_lock != shift) return Stroke({static_cast<uint8_t>(pad.digit), pad.scan});
    // The middle key has no movement of its own.
    if (pad.digit == '5') return KeyPress{};
    return Stroke(Ext(pad.scan));
  }
  return std::nullopt;
}

// The letter a key stands for in the desktop's layout, else the one printed on a US
// keyboard at that place.
std::optional<char> Letter(const SDL_Keysym& key) {
  // SDL's key symbols for letters are their lower-case ASCII codes, so on a French layout the key
  // at the US Q place gives 'a'.
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return static_cast<char>(key.sym);
  // Reached on a Cyrillic layout, say, whose symbols lie outside a to z.
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return static_cast<char>('a' + (key.scancode - SDL_SCANCODE_A));
  }
  return std::nullopt;
}

KeyPress AltCombination(const SDL_Keysym& key) {
  // The result is dereferenced unchecked, so KeyFromCharacter must know each letter from a to z.
  if (const auto letter = Letter(key)) return Stroke(Ext(KeyFromCharacter(char32_t(*letter))->scan));
  // The top row is taken by place, so layouts that need Shift for digits still work.
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0) {
    // SDL numbers this row 1 to 9 and then 0, so Alt+1 gives kAlt1 and Alt+0 gives kAlt1 + 9.
    return Stroke(Ext(scan::kAlt1 + (key.scancode - SDL_SCANCODE_1)));
  }
  if (key.scancode == SDL_SCANCODE_MINUS) return Stroke(Ext(scan::kAltMinus));
  if (key.scancode == SDL_SCANCODE_EQUALS) return Stroke(Ext(scan::kAltEquals));
  return KeyPress{};
}

KeyPress CtrlCombination(const SDL_Keysym& key) {
  const auto letter = Letter(key);
  if (!letter) return KeyPress{};
  // Ctrl turns a letter into its place in the alphabet: Ctrl+C gives 3, Ctrl+Z 26. The scan code
  // stays the letter's own.
  return Stroke({static_cast<uint8_t>(*letter - 'a' + 1), KeyFromCharacter(char32_t(*letter))->scan});
}

}  // namespace

KeyPress MapKeyDown(const SDL_Keysym& raw, bool makes_character) {
  SDL_Keysym key = raw;
  // Must come before the flags are read: AltGr+Q, which types '@' on a German layout, would
  // otherwise be taken for an Alt combination and never reach Text.
  if (makes_character) key.mod = WithoutCharacterShift(key.mod);
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  const bool alt = (key.mod & KMOD_ALT) != 0;
  // The tables go first, since the Alt and Ctrl functions below know no function, movement or
  // keypad keys and would drop Alt+F1.
  if (auto special = Special(key, shift, ctrl, alt)) return *special;
  if (auto pad = Keypad(key, shift, ctrl, alt)) return *pad;
  if (alt && ctrl) return KeyPress{};
  if (alt) return AltCombination(key);
  if (ctrl) return CtrlCombination(key);
  return {KeyPress::Kind::Text, {}};
}

std::vector<KeyStroke> MapText(std::string_view utf8) {
  std::vector<KeyStroke> strokes;
  // A byte that begins no UTF-8 character is skipped, and what follows it read on.
  for (std::string_view rest = utf8; !rest.empty();) {
    // On success this has to move rest past the character; nothing else here shortens it, and the
    // loop ends only when it is empty.
    const auto code = machine::NextCodePoint(rest);
    if (!code) {
      rest.remove_prefix(1);
      continue;
    }
    // A character that no key stroke stands for is left out, and the text after it still goes
    // through.
    if (const auto stroke = KeyFromCharacter(*code)) strokes.push_back(*stroke);
  }
  return strokes;
}

// The two Shift keys have a flag each, while left and right Ctrl share one, as do left and right
// Alt.
uint8_t ShiftFlags(uint16_t sdl_mod) {
  uint8_t flags = 0;
  if (sdl_mod & KMOD_RSHIFT) flags |= flag::kRightShift;
  if (sdl_mod & KMOD_LSHIFT) flags |= flag::kLeftShift;
  if (sdl_mod & KMOD_CTRL) flags |= flag::kCtrl;
  if (sdl_mod & KMOD_ALT) flags |= flag::kAlt;
  if (sdl_mod & KMOD_NUM) flags |= flag::kNumLock;
  return flags;
}

// AltGr may arrive as Alt, as Mode or as Ctrl with Alt, so all three are cleared. Shift and Num
// Lock stay, because Keypad still chooses between digit and movement by them.
uint16_t WithoutCharacterShift(uint16_t sdl_mod) {
  return uint16_t(sdl_mod & ~(KMOD_ALT | KMOD_CTRL | KMOD_MODE));
}

}  // namespace kestrand::host
