// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

#include "config/printer_codes.h"

namespace kestrand {

inline constexpr std::string_view kConfigFileName = "KESTRAND.CFG";
// The bytes that end a line and the file: no value can hold them.
inline constexpr char kConfigLineEnd = 13;
inline constexpr char kConfigEndOfFile = 26;

// The longest value a line may hold: far more than any printer's codes. A longer line is
// damage, and gives the default; so the reader needs no more of a file than three such
// lines with their line ends, however large the file is.
inline constexpr size_t kConfigLineLimit = 510;
inline constexpr size_t kConfigReadLimit = 3 * (kConfigLineLimit + 2);

// The file's three lines, in order: spacing, 9-pin, 24-pin codes. A line ends at a carriage
// return, and a line feed right after it belongs to the line end; the byte 26 ends the
// file. A missing, empty or overlong line gives the default for that value, so a short
// or damaged file can never leave the printer without codes.
PrinterCodes ParseConfigFile(std::string_view bytes);

// Each value followed by CR LF: the defaults make 19 bytes. Values cannot hold 13 or 26
// (the code entry refuses them and the reader never yields them), so this reads back whole.
std::string FormatConfigFile(const PrinterCodes& codes);

// Whether the bytes read so far already hold all the reader will look at, so a long file
// need not be read to its end.
bool ConfigFileComplete(std::string_view bytes);

}  // namespace kestrand
