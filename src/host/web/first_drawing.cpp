// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/web/first_drawing.h"

#include <emscripten.h>

#include <cstdlib>

#include "machine/utf8.h"

EM_ASYNC_JS(char*, kestrand_page_first_drawing, (), {
  const name = await Module.kestrand.firstDrawing();
  if (!name) return 0;
  const size = name.length * 4 + 1;
  const at = _malloc(size);
  stringToUTF8(name, at, size);
  return at;
});

namespace kestrand::host {

std::string PageFirstDrawing() {
  char* name = kestrand_page_first_drawing();
  if (!name) return {};
  // The page names drive C's files in UTF-8; the program's names are code page 437.
  std::string first = machine::Utf8ToCp437(name, '?');
  std::free(name);
  return first;
}

}  // namespace kestrand::host
