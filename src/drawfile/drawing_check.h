// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "machine/dos.h"

namespace kestrand::drawfile {

// Why loading the named file would be refused ("cannot be read", "is not a Kestrand
// drawing (...)"), or empty when it loads: for the lines a host writes on standard error,
// and for converters, which must not stop on a refusal that waits for a key.
std::string DrawingRefusal(machine::Dos& dos, const std::string& name);

}  // namespace kestrand::drawfile
