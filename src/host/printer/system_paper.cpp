// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printer/system_paper.h"

#include <paper.h>

#include <cstdlib>
#include <string_view>

namespace kestrand::host {

// Asks libpaper between its init and done calls and frees the returned name; a null name gives
// Letter.
Paper SystemPaper() {
  paperinit();
  char* name = systempapername();
  const bool a4 = name != nullptr && std::string_view(name) == "a4";
  std::free(name);
  paperdone();
  return a4 ? kA4 : kLetter;
}

}  // namespace kestrand::host
