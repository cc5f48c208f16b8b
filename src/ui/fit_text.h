// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>

namespace kestrand {

// Text for a field of the width: as it is when it fits, else what fits and "..." (the
// code page has no ellipsis character), so that nothing runs over a frame.
std::string FitWithEllipsis(std::string text, size_t width);

}  // namespace kestrand
