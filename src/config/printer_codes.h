// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace kestrand {


// ESC 3 23: lines 23/216 inch (9-pin) or 23/180 inch (24-pin) apart.
inline constexpr std::string_view kDefaultSpacingCodes{"\x1B\x33\x17", 3};
// ESC * 6, 700 columns: the 8-dot graphics line of a draft pass.
inline constexpr std::string_view kDefaultPin9Codes{"\x1B\x2A\x06\xBC\x02", 5};
// ESC * 39, 1400 columns: the 24-dot graphics line of a presentation pass.
inline constexpr std::string_view kDefaultPin24Codes{"\x1B\x2A\x27\x78\x05", 5};

// Stored in place of the 24-pin codes when no 24-pin printer is connected.
inline constexpr std::string_view kNo24PinPrinter = "SKIP";
// Accepted from the file as 24-pin codes and shown as "None".
inline constexpr std::string_view kNoCodes = "NONE";

// The 24-pin setting: printer codes, the word "NONE", or "SKIP" for no 24-pin printer.
// The words are the file's: the text form is what the file holds and what a presentation
// pass sends.
struct Pin24Setting {
  enum class State { Codes, None, Skip };
  State state = State::Codes;
  std::string codes;  // the printer bytes, for State::Codes

  static Pin24Setting FromText(std::string_view text) {
    if (text == kNo24PinPrinter) return {State::Skip, {}};
    if (text == kNoCodes) return {State::None, {}};
    return {State::Codes, std::string(text)};
  }
  std::string text() const {
    switch (state) {
      case State::Skip: return std::string(kNo24PinPrinter);
      case State::None: return std::string(kNoCodes);
      case State::Codes: break;
    }
    return codes;
  }
  // A 24-pin printer is configured: the set-up screen shows its codes and printing asks
  // for the quality.
  bool configured() const { return state != State::Skip; }
  bool operator==(const Pin24Setting&) const = default;
};

// The three printer settings. Spacing and 9-pin codes are raw printer bytes, never text
// the program reads.
struct PrinterCodes {
  std::string SpacingCodes;
  std::string Pin9Codes;
  Pin24Setting Pin24Codes;
  bool operator==(const PrinterCodes&) const = default;
};

inline PrinterCodes DefaultPrinterCodes() {
  return {std::string(kDefaultSpacingCodes), std::string(kDefaultPin9Codes), Pin24Setting::FromText(kDefaultPin24Codes)};
}

}  // namespace kestrand
