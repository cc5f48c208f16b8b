// SPDX-License-Identifier: GPL-3.0-or-later
// What the page asks the program's own rules about the files of drive C: the DOS names
// they show under, and whether a file from the computer is a drawing at all.
#include <emscripten.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "drawformat/file_bytes.h"
#include "drawformat/file_layout.h"
#include "machine/dos.h"
#include "machine/dos_names.h"

namespace {
std::string answer;
}

// The files of a folder as the program lists them, a line each: the DOS name (in UTF-8),
// a tab and the host name, so that the page names and finds them as Load Drawing does.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kestrand_drive_names(const char* folder) {
  using namespace kestrand::machine;
  Dos dos;
  dos.map_drive('C', folder);
  answer.clear();
  for (const DirName& file : dos.find_names("C:\\*.*", 0).value) {
    const auto host = dos.host_path("C:\\" + file.name);
    if (host) answer += dos_names::to_host(file.name) + "\t" + host->filename().string() + "\n";
  }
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
