// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/config_file.h"

#include <algorithm>
#include <array>

namespace kestrand {
namespace {

// Converts between the file's bytes and the three settings. Parsing cuts at the end mark, splits
// off up to three lines, then swaps empty or overlong ones for the defaults. ConfigFileComplete
// looks for the same two marks, so a reader can stop early.
constexpr char kLineFeed = 10;
constexpr size_t kLines = 3;

}  // namespace

PrinterCodes ParseConfigFile(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find(kConfigEndOfFile));
  std::array<std::string, kLines> lines;
  size_t at = 0;
  for (std::string& line : lines) {
    if (at >= bytes.size()) break;
    // A last line without a carriage return runs to the end of the bytes.
    const size_t end = std::min(bytes.find(kConfigLineEnd, at), bytes.size());
    line = bytes.substr(at, end - at);
    at = end + 1;
    // For "AB" CR LF "CD", `end` is 2 and `at` becomes 3, then 4 here, so the second line starts
    // at C.
    if (at < bytes.size() && bytes[at] == kLineFeed) ++at;
  }
  const PrinterCodes defaults = DefaultPrinterCodes();
  const auto or_default = [](std::string& value, const std::string& fallback) {
    return value.empty() || value.size() > kConfigLineLimit ? fallback : std::move(value);
  };
  return {or_default(lines[0], defaults.SpacingCodes), or_default(lines[1], defaults.Pin9Codes),
          Pin24Setting::FromText(or_default(lines[2], defaults.Pin24Codes.text()))};
}

std::string FormatConfigFile(const PrinterCodes& codes) {
  const std::string line_end{kConfigLineEnd, kLineFeed};
  return codes.SpacingCodes + line_end + codes.Pin9Codes + line_end + codes.Pin24Codes.text() + line_end;
}

bool ConfigFileComplete(std::string_view bytes) {
  return bytes.find(kConfigEndOfFile) != std::string_view::npos ||
         static_cast<size_t>(std::count(bytes.begin(), bytes.end(), kConfigLineEnd)) >= kLines;
}

}  // namespace kestrand
