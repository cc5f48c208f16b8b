#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/video.h"

namespace kestrand {

// What one key did to a code entry, for the screen to act on.
enum class CodeEntryEffect {
  Echo,     // the typed text may have changed: write CodeEntryEcho at the entry's row
  Ignored,  // nothing changed
  Refused,  // a byte the configuration file cannot hold: sound the short tone
  Done,     // the entry is over; its result is in `codes` (empty: leave the value as it is)
};

// The code entry's state between keys.
struct CodeEntryState {
  std::string typed;  // digits and commas as the user typed them
  std::string codes;  // the bytes the commas have closed so far
};

// The column the typed text is echoed from, and the room left to the screen's edge.
inline constexpr int kCodeEntryColumn = 56;
inline constexpr size_t kCodeEntryWidth = platform::kTextColumns - kCodeEntryColumn + 1;

// One key (a key code: a character, or minus a scan code) applied to the entry.
CodeEntryEffect CodeEntryKey(CodeEntryState& entry, int16_t key);

// The digits after the last comma as a number (0 when there are none).
int CodeEntryNumber(const CodeEntryState& entry);

// The typed text and a blank that wipes a character just removed, cut at the screen's edge.
std::string CodeEntryEcho(const CodeEntryState& entry);

// The bytes in decimal joined by commas, "27,51,23"; nothing for no bytes.
std::string CodeList(const std::string& codes);

}  // namespace kestrand
