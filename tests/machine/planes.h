// SPDX-License-Identifier: GPL-3.0-or-later
// Whole display memory compared plane by plane, so a failure names the first byte apart.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "machine/video.h"

namespace kestrand::machine::exact {

inline ::testing::AssertionResult SamePlanes(const Video& fast, const Video& slow) {
  for (int page = 0; page < kGraphicsPages; ++page) {
    for (int p = 0; p < 4; ++p) {
      const auto a = fast.plane(page, p), b = slow.plane(page, p);
      for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
          return ::testing::AssertionFailure() << "page " << page << " plane " << p << " byte " << i << ": "
                                               << int(a[i]) << " instead of " << int(b[i]);
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace kestrand::machine::exact
