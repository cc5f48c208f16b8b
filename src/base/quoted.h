// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace kestrand::base {

// Text from the command line or a script, quoted for a message: printable characters
// as they are (UTF-8 included), others as \t, \r, \xNN, backslash and quote escaped, at
// most 80 characters of it shown and "..." after a cut.
std::string Quoted(std::string_view text);

}  // namespace kestrand::base
