// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/code_entry.h"

#include "config/config_file.h"
#include "ui/key.h"

namespace kestrand {
namespace {

// Builds a list of printer bytes from keystrokes, one key per call, with all state in the caller's
// CodeEntryState. The text after the last comma is the open number; a comma or Enter turns it into
// a byte, and each comma in `typed` stands for one byte in `codes`. That pairing is what lets
// Backspace reopen a closed number.
constexpr int16_t kBackspace = keys::kBackspace.code();
constexpr int16_t kEnter = keys::kEnter.code();
constexpr int16_t kEsc = keys::kEsc.code();
constexpr int kLargestByte = 255;
// The configuration file cannot hold its own line end and end-of-file mark.
bool Storable(int value) { return value != kConfigLineEnd && value != kConfigEndOfFile; }

// A refused number's digits go too, so the field never shows what would not be stored
// and the next digit cannot join them into a different byte.
CodeEntryEffect Refuse(CodeEntryState& entry) {
  while (!entry.typed.empty() && entry.typed.back() != ',') entry.typed.pop_back();
  return CodeEntryEffect::Refused;
}

}  // namespace

int CodeEntryNumber(const CodeEntryState& entry) {
  const size_t comma = entry.typed.find_last_of(',');
  const size_t first = comma == std::string::npos ? 0 : comma + 1;
  int number = 0;
  for (size_t i = first; i < entry.typed.size(); ++i) number = number * 10 + (entry.typed[i] - '0');
  return number;
}

CodeEntryEffect CodeEntryKey(CodeEntryState& entry, int16_t key) {
  const int number = CodeEntryNumber(entry);
  const bool room = entry.typed.size() < kCodeEntryWidth;
  if (key == kEsc) {
    entry.codes.clear();
    return CodeEntryEffect::Done;
  }
  if (key == kEnter) {
    if (!Storable(number)) return Refuse(entry);
    entry.codes.push_back(static_cast<char>(number));
    // Enter at once closes an empty number as 0, so a lone 0 byte counts as no entry. After "27,"
    // Enter does keep the 0: the bytes are 27 and 0.
    if (entry.codes == std::string(1, '\0')) entry.codes.clear();
    return CodeEntryEffect::Done;
  }
  if (key >= '0' && key <= '9') {
    // With 25 typed, a 6 would make 256 and is ignored, while a 5 gives 255.
    if (!room || number * 10 + (key - '0') > kLargestByte) return CodeEntryEffect::Ignored;
    entry.typed.push_back(static_cast<char>(key));
    return CodeEntryEffect::Echo;
  }
  if (key == ',') {
    if (!room) return CodeEntryEffect::Ignored;
    if (!Storable(number)) return Refuse(entry);
    entry.typed.push_back(',');
    entry.codes.push_back(static_cast<char>(number));
    return CodeEntryEffect::Echo;
  }
  if (key == kBackspace && !entry.typed.empty()) {
    // Taking off a comma reopens its number, so the byte it closed goes too; otherwise the next
    // comma would store it twice.
    if (entry.typed.back() == ',') entry.codes.pop_back();
    entry.typed.pop_back();
    return CodeEntryEffect::Echo;
  }
  return CodeEntryEffect::Ignored;
}

std::string CodeEntryEcho(const CodeEntryState& entry) {
  // The room checks in CodeEntryKey keep the text within the width; a longer one would wrap this
  // unsigned difference.
  return entry.typed + std::string(kCodeEntryWidth - entry.typed.size(), ' ');
}

std::string CodeList(const std::string& codes) {
  std::string out;
  for (const char byte : codes) {
    if (!out.empty()) out += ',';
    // Without the cast, a signed char would list byte 188 as -68.
    out += std::to_string(static_cast<unsigned char>(byte));
  }
  return out;
}

}  // namespace kestrand
