// What the page asks the program's own rules before it copies a file from the computer
// into drive C: the DOS name it would have, and whether it is a drawing at all.
#include <emscripten.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "drawformat/file_bytes.h"
#include "drawformat/file_layout.h"
#include "platform/dos_names.h"

namespace {
std::string answer;
}

// The DOS name for a file chosen on the computer, spelt as the drive's host names are
// (UTF-8), or "" when DOS could not hold the name as it stands.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kestrand_dos_name(const char* host_name) {
  namespace dos_names = kestrand::platform::dos_names;
  const auto name = dos_names::from_host(host_name);
  answer = name ? dos_names::to_host(*name) : "";
  return answer.c_str();
}

// Whether the bytes are a drawing file the program can load.
extern "C" EMSCRIPTEN_KEEPALIVE int kestrand_is_drawing(const uint8_t* bytes, int size) {
  static std::array<uint8_t, kestrand::drawformat::kImageBytes> scratch;
  return kestrand::drawformat::ParseDrawingFile(std::span(bytes, size_t(size)), scratch).ok() ? 1 : 0;
}

// Larger than this, a file cannot be a drawing the program wrote, and is refused unread.
extern "C" EMSCRIPTEN_KEEPALIVE int kestrand_largest_drawing() {
  return int(kestrand::drawformat::kReadHeadBytes + kestrand::drawformat::kReadTailBytes);
}
