// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrand {

// What one key did to a code entry, for the screen to act on.
enum class CodeEntryEffect {
  Echo,     // the typed text may have changed: write CodeEntryEcho at the entry's row
  Ignored,  // nothing changed
  Refused,  // a byte the configuration file cannot hold, taken off: sound the tone, echo
  Done,     // the entry is over; its result is in `codes` (empty: leave the value as it is)
};

// The code entry's state between keys.
struct CodeEntryState {
  std::string typed;  // digits and commas as the user typed them
  std::string codes;  // the bytes the commas have closed so far
};

// The column the typed text is echoed from, and the room left inside the inner frame,
// whose right edge stands in column 78.
inline constexpr int kCodeEntryColumn = 56;
inline constexpr int kCodeEntryLastColumn = 77;
inline constexpr size_t kCodeEntryWidth = kCodeEntryLastColumn - kCodeEntryColumn + 1;

// One key (a key code: a character, or minus a scan code) applied to the entry.
CodeEntryEffect CodeEntryKey(CodeEntryState& entry, int16_t key);

// The digits after the last comma as a number (0 when there are none).
int CodeEntryNumber(const CodeEntryState& entry);

// The typed text and blanks up to the frame, wiping whatever was just taken off.
std::string CodeEntryEcho(const CodeEntryState& entry);

// The bytes in decimal joined by commas, "27,51,23"; nothing for no bytes.
std::string CodeList(const std::string& codes);

}  // namespace kestrand
