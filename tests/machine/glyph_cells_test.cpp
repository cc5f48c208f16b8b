// SPDX-License-Identifier: GPL-3.0-or-later
// Characters on the graphics screen against a pixel at a time, for every colour pair and
// every character, on both pages.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "exact.h"
#include "planes.h"
#include "machine/console.h"

namespace kestrand::machine {
namespace {

TEST(GlyphCells, EveryCharacterInEveryColourPairMatchesPixelAtATime) {
  std::mt19937 random(37);
  Video fast;
  fast.set_mode(VideoMode::Ega640x350);
  exact::Scribble(fast, random);
  Video slow = fast;
  Console console(fast);
  std::string all(256, '\0');
  for (int i = 0; i < 256; ++i) all[size_t(i)] = char(i);
  for (int foreground = 0; foreground < 16; ++foreground) {
    for (int background = 0; background < 8; ++background) {
      const int page = int(random() % 2);
      fast.set_active_page(page);
      // The 256 cells from a random start, wrapping and stopping in the last column.
      const int row = 1 + int(random() % kTextRows), column = 1 + int(random() % kTextColumns);
      console.set_colours(foreground, background);
      console.print_at(row, column, all);
      int r = row - 1, c = column - 1;
      for (int character = 0; character < 256; ++character) {
        exact::PrintCell(slow, page, r, c, uint8_t(character), foreground, background);
        if (c < kTextColumns - 1) {
          ++c;
        } else if (r < kTextRows - 1) {
          c = 0, ++r;
        }
      }
      ASSERT_TRUE(exact::SamePlanes(fast, slow)) << "colours " << foreground << " on " << background;
    }
  }
}

}  // namespace
}  // namespace kestrand::machine
