// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as KESTRAND.CFG: reading never fails, never gives a value the file cannot hold,
// and what was read writes back to a file that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/config_file.h"

namespace {

bool Storable(const std::string& value) {
  return !value.empty() && value.find('\r') == std::string::npos && value.find('\x1A') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrand;
  const PrinterCodes codes = ParseConfigFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!Storable(codes.SpacingCodes) || !Storable(codes.Pin9Codes) || !Storable(codes.Pin24Codes.text())) std::abort();
  if (ParseConfigFile(FormatConfigFile(codes)) != codes) std::abort();
  return 0;
}
