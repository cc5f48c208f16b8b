#pragma once
#include <string>
#include <string_view>

namespace kestrand {

// The three printer settings. Each is raw printer bytes, never text the program reads.
struct PrinterCodes {
  std::string SpacingCodes;
  std::string Pin9Codes;
  std::string Pin24Codes;
  bool operator==(const PrinterCodes&) const = default;
};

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

inline PrinterCodes DefaultPrinterCodes() {
  return {std::string(kDefaultSpacingCodes), std::string(kDefaultPin9Codes), std::string(kDefaultPin24Codes)};
}

}  // namespace kestrand
