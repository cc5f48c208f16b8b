// SPDX-License-Identifier: GPL-3.0-or-later
// libpng's writer set-up and its error jump, in one place for every PNG the hosts write.
#pragma once
#include <png.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace kestrand::base {

// Runs `write` on a fresh libpng writer; false when libpng reported an error. libpng
// reports by longjmp out of `write`, so nothing `write` holds may need a destructor.
bool EncodePng(void (*write)(png_structp, png_infop, void* context), void* context);

// An 8-bit grey image to a descriptor, each row as `row_at` gives it; with `dpi`, the
// resolution in the file.
bool EncodeGreyPng(int fd, int width, int height, std::optional<int> dpi,
                   const std::function<const uint8_t*(int y)>& row_at);

}  // namespace kestrand::base
