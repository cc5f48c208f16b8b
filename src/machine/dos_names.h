// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kestrand::machine::dos_names {

// The name a host directory entry shows under DOS (upper case), or nothing when a DOS
// directory could not hold it: more than 8.3, several dots, a forbidden character,
// anything outside ASCII.
std::optional<std::string> from_host(std::string_view host_name);

// A name component as a program passes it to DOS: upper-cased and cut to 8.3 as DOS cuts
// it; nothing when it holds a character DOS refuses or has no name part.
std::optional<std::string> from_program(std::string_view component);

// Whether a DOS name matches a search pattern with * and ? in the 8.3 sense: each half is
// padded to 8 and 3 places, "*" fills the rest of its half with "?", and "?" matches any
// character or the padding. A pattern with a forbidden character matches nothing.
bool matches(std::string_view pattern, std::string_view dos_name);

}  // namespace kestrand::machine::dos_names
