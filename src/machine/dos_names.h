// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kestrand::machine::dos_names {

// DOS names are code page 437 text; host names are UTF-8. The letters from 128 up count
// as DOS allows them, upper-cased in code page 437's pairs (Cp437Upper).

// The name a host directory entry shows under DOS as it stands (upper case), or nothing
// when a DOS directory could not hold it so: more than 8.3, several dots, a forbidden
// character, a character code page 437 lacks or bytes that are not UTF-8.
std::optional<std::string> from_host(std::string_view host_name);

// The host spelling of a DOS name, as a new entry of that name gets it.
std::string to_host(std::string_view dos_name);

// What a short name for a host name DOS cannot hold as it stands is made of, as the VFAT
// file system makes it: blanks and all but the last dot left out, characters DOS refuses
// or code page 437 lacks as "_", upper case, the name part at most 8 characters and the
// extension at most 3. Nothing when no name part is left.
struct ShortBasis {
  std::string name;
  std::string extension;
};
std::optional<ShortBasis> short_basis(std::string_view host_name);

// The short name with number n: "~n" after as much of the name part as leaves 8 in all
// ("MYPLAN~1.KTR", "MYPLA~10.KTR").
std::string numbered(const ShortBasis& basis, int n);

// A name component as a program passes it to DOS: upper-cased and cut to 8.3 as DOS cuts
// it; nothing when it holds a character DOS refuses or has no name part.
std::optional<std::string> from_program(std::string_view component);

// Whether a DOS name matches a search pattern with * and ? in the 8.3 sense: each half is
// padded to 8 and 3 places, "*" fills the rest of its half with "?", and "?" matches any
// character or the padding. A pattern with a forbidden character matches nothing.
bool matches(std::string_view pattern, std::string_view dos_name);

}  // namespace kestrand::machine::dos_names
