// SPDX-License-Identifier: GPL-3.0-or-later
// Console prints that skip cells already showing the same glyph and colours, held against
// the same prints drawn a pixel at a time, among every other kind of write to the same
// rows; and the editor's own drawing leaving the status row's cells known as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exact.h"
#include "planes.h"
#include "machine/console.h"
#include "machine/graphics.h"
#include "support/script_run.h"

namespace kestrand::machine {
namespace {

// Text rows 23 to 25 (1-based) and their pixel rows: the status row and two above it.
constexpr int kFirstRow = 23;
constexpr int kTop = (kFirstRow - 1) * kCellHeightPx, kBottom = kScreenHeightPx - 1;
// Few characters and colours, so that most prints repeat what a cell shows.
constexpr std::string_view kCharacters = "Ln =1'\" ";

struct Twins {
  Twins() {
    fast.set_mode(VideoMode::Ega640x350);
    slow.set_mode(VideoMode::Ega640x350);
  }
  bool same() const {
    for (int page = 0; page < kGraphicsPages; ++page) {
      for (int p = 0; p < 4; ++p) {
        if (!std::ranges::equal(fast.plane(page, p), slow.plane(page, p))) return false;
      }
      for (int row = kFirstRow - 1; row < kTextRows; ++row) {
        for (int column = 0; column < kTextColumns; ++column) {
          if (!(fast.graphics_cell(page, row, column) == slow.graphics_cell(page, row, column))) return false;
        }
      }
    }
    return true;
  }
  Video fast, slow;
  Console console{fast};
  Graphics fast_graphics{fast}, slow_graphics{slow};
};

std::vector<uint8_t> RandomBlock(std::mt19937& random, int width, int height) {
  std::vector<uint8_t> block = {uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8)};
  block.resize(Graphics::block_size(width, height));
  for (size_t i = 4; i < block.size(); ++i) block[i] = uint8_t(random());
  return block;
}

struct Print {
  int row, column, foreground, background;
  std::string text;
};

Print RandomPrint(std::mt19937& random) {
  auto below = [&](int n) { return int(random() % uint32_t(n)); };
  Print print{kFirstRow + below(kTextRows - kFirstRow + 1), 0, std::array{2, 4, 7}[size_t(below(3))], below(2), ""};
  const int length = 1 + below(23);
  print.column = 1 + below(kTextColumns - length + 1);
  for (int i = 0; i < length; ++i) print.text += kCharacters[size_t(below(int(kCharacters.size())))];
  return print;
}

TEST(DrawnCells, PrintsAmongOtherWritesMatchTheSamePrintsAlwaysDrawn) {
  std::mt19937 random(25);
  Twins t;
  const Video& fast = t.fast;
  auto below = [&](int n) { return int(random() % uint32_t(n)); };
  long skipped = 0, printed = 0;
  std::vector<Print> prints;
  for (int i = 0; i < 6; ++i) prints.push_back(RandomPrint(random));
  for (int step = 0; step < 4000; ++step) {
    const int page = below(kGraphicsPages);
    t.fast.set_active_page(page), t.slow.set_active_page(page);
    const int x = below(kScreenWidthPx), y = kTop + below(kBottom - kTop + 1);
    // Half the steps print, the rest any kind of step.
    const int kind = below(2) ? 0 : below(14);
    std::string done;
    if (kind < 5) {
      // A print within a row, most often one made before, at its place or a cell beside it.
      Print& print = prints[size_t(below(int(prints.size())))];
      if (below(4) == 0) print = RandomPrint(random);
      if (below(8) == 0) print.text[size_t(below(int(print.text.size())))] = char(below(256));
      if (below(8) == 0) print.column = std::clamp(print.column + below(3) - 1, 1, kTextColumns + 1 - int(print.text.size()));
      const auto [row, column, foreground, background, text] = print;
      const int length = int(text.size());
      for (int i = 0; i < length; ++i) {
        const TextCell cell{uint8_t(text[size_t(i)]), uint8_t(foreground | background << 4)};
        skipped += fast.shows(page, row - 1, column - 1 + i, cell);
        exact::PrintCell(t.slow, page, row - 1, column - 1 + i, cell.character, foreground, background);
      }
      printed += length;
      t.console.set_colours(foreground, background);
      t.console.print_at(row, column, text);
      done = "print \"" + text + "\" at row " + std::to_string(row) + " column " + std::to_string(column);
    } else if (kind == 5) {
      const std::vector<uint8_t> block = RandomBlock(random, 1 + below(24), 1 + below(std::min(16, kBottom - y + 1)));
      const int at_x = std::min(x, kScreenWidthPx - (block[0] | block[1] << 8));
      t.fast_graphics.put_block(float(at_x), float(y), block, PutMode::Xor);
      t.slow_graphics.put_block(float(at_x), float(y), block, PutMode::Xor);
      done = "put_block XOR";
    } else if (kind == 6) {
      // The row's pixels kept and put back as they were, as the text command does.
      const int right = std::min(kScreenWidthPx - 1, x + below(200)), bottom = std::min(kBottom, y + below(14));
      std::vector<uint8_t> kept;
      ASSERT_TRUE(t.fast_graphics.get_block(float(x), float(y), float(right), float(bottom), kept));
      t.fast_graphics.put_block(float(x), float(y), RandomBlock(random, right - x + 1, bottom - y + 1), PutMode::Replace);
      t.fast_graphics.put_block(float(x), float(y), kept, PutMode::Replace);
      t.slow_graphics.put_block(float(x), float(y), kept, PutMode::Replace);
      done = "get_block, put_block, put_block back";
    } else if (kind == 7) {
      const uint8_t colour = uint8_t(below(16));
      t.fast.set_pixel(page, x, y, colour), t.slow.set_pixel(page, x, y, colour);
      done = "set_pixel";
    } else if (kind == 8) {
      const uint8_t mask = uint8_t(below(16)), value = uint8_t(random());
      const uint32_t offset = uint32_t(page) * kPageStride + uint32_t(y * kBytesPerRow + x / 8);
      t.fast.set_map_mask(mask), t.slow.set_map_mask(mask);
      t.fast.poke(offset, value), t.slow.poke(offset, value);
      done = "poke";
    } else if (kind == 9) {
      std::vector<uint8_t> bytes(size_t(1 + below(300)));
      for (uint8_t& byte : bytes) byte = uint8_t(random());
      const uint32_t offset = uint32_t(page) * kPageStride + uint32_t(y * kBytesPerRow + x / 8);
      t.fast.set_map_mask(uint8_t(below(16))), t.slow.set_map_mask(t.fast.map_mask());
      t.fast.write_block(offset, bytes), t.slow.write_block(offset, bytes);
      done = "write_block";
    } else if (kind == 10) {
      const float x1 = float(x), y1 = float(y), x2 = float(below(kScreenWidthPx)), y2 = float(kTop + below(kBottom - kTop + 1));
      const uint8_t colour = uint8_t(below(16));
      const uint16_t pattern = below(2) ? 0xFFFF : uint16_t(random());
      const int shape = below(5);
      for (Graphics* graphics : {&t.fast_graphics, &t.slow_graphics}) {
        switch (shape) {
          case 0: graphics->fill_box(x1, y1, x2, y2, colour); break;
          case 1: graphics->box(x1, y1, x2, y2, colour, pattern); break;
          case 2: graphics->line(x1, y1, x2, y1, colour, pattern); break;
          case 3: graphics->line(x1, y1, x1, y2, colour, pattern); break;
          default: graphics->line(x1, y1, x2, y2, colour, pattern);
        }
      }
      done = "shape " + std::to_string(shape);
    } else if (kind == 11) {
      const std::vector<uint8_t> tile = {uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(random())};
      const uint8_t border = uint8_t(below(16));
      const int left = below(x + 1), right = x + below(kScreenWidthPx - x);
      for (Graphics* graphics : {&t.fast_graphics, &t.slow_graphics}) {
        graphics->set_clip(left, y, right, kBottom);
        graphics->paint(float(x), float(y), tile, border);
        graphics->reset_clip();
      }
      done = "paint";
    } else if (kind == 12) {
      // A cell's record changed without a drawing, to what a print will put there next:
      // its pixels still show the old glyph.
      Print& print = prints[size_t(below(int(prints.size())))];
      const int i = below(int(print.text.size()));
      const uint8_t character = uint8_t(kCharacters[size_t(below(int(kCharacters.size())))]);
      print.text[size_t(i)] = char(character);
      t.fast.graphics_cell(page, print.row - 1, print.column - 1 + i).character = character;
      t.slow.graphics_cell(page, print.row - 1, print.column - 1 + i).character = character;
      done = "a cell's record written";
    } else {
      t.console.set_colours(below(16), below(8));
      t.console.clear_rows(kTextRows, kTextRows);
      for (int column = 0; column < kTextColumns; ++column) {
        exact::PrintCell(t.slow, page, kTextRows - 1, column, ' ', t.console.foreground(), t.console.background());
      }
      done = "clear_rows";
    }
    ASSERT_TRUE(t.same()) << "step " << step << ", " << done << ": " << exact::SamePlanes(t.fast, t.slow).message();
  }
  // Most prints must have met cells that already showed them, or nothing was skipped.
  EXPECT_GT(skipped, printed / 4) << skipped << " of " << printed;
}

TEST(DrawnCells, AWritablePlaneHandedOutIsNeverTakenAsShowingACell) {
  Video video;
  video.set_mode(VideoMode::Ega640x350);
  Console console(video);
  console.set_colours(7, 0);
  console.print_at(kTextRows, 1, "A");
  // Held across the prints and written after one of them, as a caller may.
  const std::span<uint8_t, kPlaneBytes> plane = video.plane(0, 2);
  console.print_at(kTextRows, 1, "A");
  const size_t top_line = size_t(kTextRows - 1) * kCellHeightPx * kBytesPerRow;
  plane[top_line] = uint8_t(~kGlyphs['A'][0]);
  console.print_at(kTextRows, 1, "A");
  EXPECT_EQ(plane[top_line], kGlyphs['A'][0]);
}

TEST(DrawnCells, TheEditorsCommandsLeaveTheReadOutKnownAsDrawn) {
  // Lines, a box, erasing, a fill, a text and undo: after each, the read-out is printed
  // again, and its label still shows from the print before.
  const std::string steps =
      "key Right\nkey L\nkey Down\nkey B\nkey Left\nkey E\nkey Up\nkey Alt-E\nkey Backspace\n"
      "key 3\nkey Alt-1\nkey T\ntype AB\nkey Enter\nkey Backspace\nkey 9\n";
  testing::TempFolder drive;
  const host::ScriptRun run = testing::RunOnDrive(drive, "key N\ntype 6\nkey Enter\nkey F\nkey a\n" + steps);
  ASSERT_EQ(run.exit_code, 0) << run.message;
  const Video& video = run.pc->video;
  constexpr std::string_view kLabel = "Line Length =";
  for (int i = 0; i < int(kLabel.size()); ++i) {
    const TextCell& cell = video.graphics_cell(0, kTextRows - 1, 55 + i);
    EXPECT_EQ(cell.character, uint8_t(kLabel[size_t(i)]));
    EXPECT_TRUE(video.shows(0, kTextRows - 1, 55 + i, cell)) << "column " << 56 + i;
  }
}

}  // namespace
}  // namespace kestrand::machine
