// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a headless script: the parser never fails but by a message, that message
// is short and printable whatever the line held, and every step names a line that holds
// a command.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/headless/script.h"

namespace {

constexpr size_t kLongestMessage = 1000;

bool Printable(std::string_view text) {
  for (const unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kestrand::host;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto steps = ParseScript(text, error);
  if (!steps) {
    if (error.size() > kLongestMessage || !Printable(error) || !error.starts_with("script line ")) std::abort();
    return 0;
  }
  if (!error.empty()) std::abort();
  int previous = 0;
  for (const Step& step : *steps) {
    if (step.line < previous) std::abort();
    previous = step.line;
    const std::string_view line = ScriptLine(text, step.line);
    if (line.empty() || line.front() == '#') std::abort();
    if (step.kind == StepKind::Key && step.key.character == 0 && step.key.scan == 0) std::abort();
  }
  return 0;
}
