// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "machine/frame.h"
#include "support/png_reader.h"
#include "support/script_run.h"

namespace kestrand::host {
namespace {

using machine::Pc;
using testing::Png;
using testing::ReadPng;
using testing::TempFolder;

// A few pixels in several colours on graphics page 0, the pointer shown above them.
void DrawSomePixels(Pc& pc) {
  pc.video.set_mode(machine::VideoMode::Ega640x350);
  pc.video.set_pixel(0, 3, 0, 2);
  pc.video.set_pixel(0, 639, 349, 6);
  pc.video.set_pixel(0, 5, 5, 1);
  // Of the four colours, 2, 6 and 15 have bit 1 set and 1 does not, so plane 1 holds exactly three
  // of these pixels.
  pc.video.set_pixel(0, 100, 200, 15);
  pc.mouse.show();
  // The pointer stands on the pixel at 100,200. If its shape were written into plane 1, the count
  // of three set bits in the plane test would no longer hold.
  pc.mouse.move_to(100, 200);
}

TEST(Outputs, ScreenshotIsThePaletteImageOfTheVisibleScreenAt4To3) {
  TempFolder out;
  Options options;
  options.screenshot = (out / "end.png").string();
  const ScriptRun run = RunScript("", options, DrawSomePixels);
  ASSERT_EQ(run.exit_code, 0) << run.message;
  const Png png = ReadPng(options.screenshot);
  ASSERT_EQ(png.width, 640u);
  ASSERT_EQ(png.height, 350u);
  ASSERT_EQ(png.palette.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(png.palette[i].red, machine::kEgaPalette[i].r);
    EXPECT_EQ(png.palette[i].green, machine::kEgaPalette[i].g);
    EXPECT_EQ(png.palette[i].blue, machine::kEgaPalette[i].b);
  }
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      // ASSERT stops at the first wrong pixel; EXPECT could report up to 224000 of them.
      ASSERT_EQ(png.indices[size_t(y) * 640 + x], run.pc->video.pixel(0, x, y)) << x << "," << y;
    }
  }
  // Shown 4:3, a pixel is 4/640 wide and 3/350 high.
  ASSERT_GT(png.ppu_x * png.ppu_y, 0u);
  // The densities give the picture's physical size: width 640 / ppu_x, height 350 / ppu_y. With
  // 4800 and 3500, for example, that is 0.1333 by 0.1, which is 4:3. The check above keeps both
  // divisors from being zero.
  EXPECT_DOUBLE_EQ((640.0 / png.ppu_x) / (350.0 / png.ppu_y), 4.0 / 3.0);
}

TEST(Outputs, ScreenshotOfTheTextScreenLeavesOutTheBlinkingCursor) {
  TempFolder out;
  Options options;
  options.screenshot = (out / "text.png").string();
  RunScript("", options, [](Pc& pc) {
    pc.video.set_mode(machine::VideoMode::Text80x25);
    pc.video.cursor() = {0, 0, true, 0, 13};  // a full block over a blank cell
  });
  const Png png = ReadPng(options.screenshot);
  ASSERT_EQ(png.indices.size(), 640u * 350u);
  // Column 3 runs through the top left cell, and its 14 rows are the ones the block cursor covers,
  // so any drawn part of the block would show as a non-zero index.
  for (int y = 0; y < 14; ++y) EXPECT_EQ(png.indices[size_t(y) * 640 + 3], 0) << y;
}

TEST(Outputs, ShotWritesTheScreenAsItIsAtThatLine) {
  TempFolder out;
  // The key stands between the two shots, and the program below waits for it before setting its
  // second pixel. Only the later picture may contain that pixel.
  const std::string script = "shot " + (out / "before.png").string() + "\nkey x\nshot " +
                             (out / "after.png").string() + "\n";
  RunScript(script, {}, [](Pc& pc) {
    pc.video.set_mode(machine::VideoMode::Ega640x350);
    pc.video.set_pixel(0, 10, 10, 4);
    while (!pc.keyboard.read()) {
    }
    pc.video.set_pixel(0, 20, 10, 4);
    // The program never returns, so the run has to end by itself once the script is used up.
    for (;;) pc.keyboard.read();
  });
  const Png before = ReadPng(out / "before.png"), after = ReadPng(out / "after.png");
  ASSERT_EQ(before.indices.size(), 640u * 350u);
  ASSERT_EQ(after.indices.size(), 640u * 350u);
  EXPECT_EQ(before.indices[10 * 640 + 10], 4);
  EXPECT_EQ(before.indices[10 * 640 + 20], 0);
  EXPECT_EQ(after.indices[10 * 640 + 20], 4);
}

TEST(Outputs, Plane1IsABinaryPbmOfPageZeroWithSetBitsBlack) {
  TempFolder out;
  Options options;
  options.plane1 = (out / "plane1.pbm").string();
  RunScript("", options, DrawSomePixels);
  const std::string pbm = out.read("plane1.pbm");
  const std::string header = "P4\n640 350\n";
  // 640 pixels at eight to a byte make 80 bytes a row with no padding, so 28000 bytes follow the
  // 11 of the header.
  ASSERT_EQ(pbm.size(), header.size() + 80u * 350u);
  EXPECT_EQ(pbm.substr(0, header.size()), header);
  // The leftmost pixel is the highest bit of its byte. For x = 100 that is byte 12 of the row,
  // shifted right by 7 - 4 = 3.
  const auto bit = [&](int x, int y) {
    return (static_cast<uint8_t>(pbm[header.size() + size_t(y) * 80 + x / 8]) >> (7 - x % 8) & 1) != 0;
  };
  EXPECT_TRUE(bit(3, 0));      // colour 2
  EXPECT_TRUE(bit(639, 349));  // colour 6 = planes 1 and 2
  EXPECT_TRUE(bit(100, 200));  // colour 15
  EXPECT_FALSE(bit(5, 5));     // colour 1 is plane 0 only
  int set = 0;
  // The total catches stray bits the four probes miss. The cast matters where char is signed: 0x80
  // would otherwise widen to a negative int and count as 25 bits instead of one.
  for (size_t i = header.size(); i < pbm.size(); ++i) set += __builtin_popcount(static_cast<uint8_t>(pbm[i]));
  EXPECT_EQ(set, 3);
}

// Text after the last newline is dropped, so a file whose final row lacks its newline comes out
// one line short and fails the row counts.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

TEST(Outputs, TextIsTwentyFiveRowsOfEightyCharactersInUtf8) {
  TempFolder out;
  Options options;
  options.text = (out / "screen.txt").string();
  RunScript("", options, [](Pc& pc) {
    pc.video.cell(0, 0).character = 'A';
    pc.video.cell(0, 1).character = 0;  // shows blank
    pc.video.cell(24, 79).character = 0xB3;
    pc.video.cell(24, 78).character = 0x01;
  });
  const std::vector<std::string> lines = Lines(out.read("screen.txt"));
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "A" + std::string(79, ' '));
  EXPECT_EQ(lines[12], std::string(80, ' '));
  // The two codes become their code page 437 pictures, a face for 0x01 and a vertical bar for
  // 0xB3. Each takes three bytes in UTF-8, so the row is 80 characters but not 80 bytes.
  EXPECT_EQ(lines[24], std::string(78, ' ') + "\u263A\u2502");
}

TEST(Outputs, TextOfTheGraphicsScreenIsWhatWasWrittenToTheVisiblePage) {
  TempFolder out;
  Options options;
  options.text = (out / "screen.txt").string();
  const ScriptRun run = RunScript("", options, [](Pc& pc) {
    pc.video.set_mode(machine::VideoMode::Ega640x350);
    pc.video.cell(2, 3).character = 'T';  // the text screen is not on show
    // The same cell gets a different character on each page and on the text screen, so the one
    // that reaches the file tells which source was read.
    pc.video.graphics_cell(0, 2, 3).character = '0';
    pc.video.graphics_cell(1, 2, 3).character = '1';
    pc.video.set_visible_page(1);
  });
  const std::vector<std::string> lines = Lines(out.read("screen.txt"));
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[2], "   1" + std::string(76, ' '));
  // TextRow counts rows from 1, so its row 3 is index 2 here.
  EXPECT_EQ(testing::TextRow(run.pc->video, 3), lines[2]);
}

TEST(Outputs, TonesAreOneLineEachWithoutNeedlessDecimals) {
  TempFolder out;
  Options options;
  options.tones = (out / "tones.txt").string();
  RunScript("", options, [](Pc& pc) {
    pc.speaker.tone(2000, 1);
    pc.speaker.tone(440, 0.5);
    pc.speaker.tone(261.5, 2.5);
  });
  EXPECT_EQ(out.read("tones.txt"), "2000 1\n440 0.5\n261.5 2.5\n");
}

TEST(Outputs, UnwritableOutputFileFailsTheRunWithItsName) {
  Options options;
  options.screenshot = "/no/such/folder/end.png";
  // The program does nothing and returns at once, which leaves the unwritable screenshot as the
  // reason for exit code 1.
  const ScriptRun run = RunScript("", options, [](Pc&) {});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_THAT(run.message, ::testing::HasSubstr("/no/such/folder/end.png"));
}

// A program whose picture depends on the keys, the mouse, the clock and the tones.
void Scribble(Pc& pc) {
  pc.video.set_mode(machine::VideoMode::Ega640x350);
  // n also counts the reads that found no key, so the cell a character lands in depends on how
  // many polls came before it. A difference in timing between two runs then shows in the text
  // file.
  for (int n = 0;; ++n) {
    const machine::MouseState mouse = pc.mouse.state();
    const auto key = pc.keyboard.read();
    if (!key) continue;
    const int x = static_cast<int>(pc.clock.ticks() * 7 + mouse.x) % 640;
    pc.video.set_pixel(0, x, mouse.y % 350, static_cast<uint8_t>(key->character & 15));
    // A key without a character, such as F5, leaves its scan code in the cell instead, and its
    // pixel gets colour 0.
    pc.video.graphics_cell(0, n % 25, n % 80).character = key->character != 0 ? key->character : key->scan;
    // Tones sound only for keys read while a button is down. The script holds the right button
    // across "key q" to make sure there is one.
    if (mouse.buttons) pc.speaker.tone(100 + x, 0.5);
  }
}

TEST(Outputs, SameScriptGivesTheSameFilesByteForByte) {
  const std::string script =
      "type hello\nmouse 300 120\nclick left\nkey Enter\nwait 700\nkey F5\npress right\nkey q\n"
      "release right\nwait 40\ntype world\n";
  std::string files[2][5];
  for (auto& run_files : files) {
    // Each run gets its own folder, so the contents must not depend on the output paths either.
    TempFolder out;
    Options options;
    options.screenshot = (out / "s.png").string();
    options.text = (out / "t.txt").string();
    options.plane1 = (out / "p.pbm").string();
    options.tones = (out / "tones.txt").string();
    const ScriptRun run = RunScript(script + "shot " + (out / "shot.png").string() + "\n", options, Scribble);
    ASSERT_EQ(run.exit_code, 0) << run.message;
    const char* names[] = {"s.png", "t.txt", "p.pbm", "tones.txt", "shot.png"};
    for (int i = 0; i < 5; ++i) run_files[i] = out.read(names[i]);
  }
  for (int i = 0; i < 5; ++i) {
    // Two empty results would compare equal, so each file must first hold something.
    EXPECT_FALSE(files[0][i].empty()) << i;
    EXPECT_EQ(files[0][i], files[1][i]) << i;
  }
}

}  // namespace
}  // namespace kestrand::host
