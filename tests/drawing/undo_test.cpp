// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/fresh_drawing.h"

namespace kestrand::testing {
namespace {

// A fresh drawing 100 feet wide.
struct Bench : FreshDrawing {
  Bench() : FreshDrawing(100) {}
};

// The kept block skips the 80 bytes of row 0 and spans 334 rows of 80 bytes, so the border rows
// and the status row are outside it.
constexpr size_t kBlockStart = 80, kBlockEnd = 80 + 26720;

// Stands for the drawing after some command: every byte of the kept block holds n.
void Draw(Bench& b, int n) {
  auto plane = b.pc.video.plane(0, 1);
  std::fill(plane.begin() + kBlockStart, plane.begin() + kBlockEnd, uint8_t(n));
}

// The drawing shown, or -1 when the block is not one of the drawings above.
int Shown(const Bench& b) {
  auto plane = b.pc.video.plane(0, 1);
  // The first byte stands for the whole block, as Draw fills it with one value. Byte values are 0
  // to 255, so -1 cannot be mistaken for a drawing.
  const uint8_t first = plane[kBlockStart];
  for (size_t i = kBlockStart; i < kBlockEnd; ++i) {
    if (plane[i] != first) return -1;
  }
  return first;
}

struct Sequence {
  const char* name;
  // n: draw n and snapshot; dn: draw n only; R: reset; Bn: step back and see n;
  // =n: n is shown.
  const char* steps;
  int final_index;
};

TEST(Undo, StepsRoundTheRing) {
  // The ring has five entries and UndoIndex counts them from 1. In the second sequence the sixth
  // snapshot, 5, overwrites entry 1, where 0 was. Stepping back then shows 4, 3, 2 and 1 from
  // entries 5 to 2, 5 from entry 1, and wraps to 4 in entry 5, the final index.
  const Sequence sequences[] = {
      {"after the first snapshot Backspace changes nothing", "R 7 B7 B7", 1},
      {"five commands then five Backspaces", "R 0 1 2 3 4 5 B4 B3 B2 B1 B5 B4", 5},
      {"an emptied ring keeps the screen and sends the next snapshot to entry 2", "R 0 1 2 d9 R B9 B9 3", 2},
      {"a command after steps back overwrites the next entry only", "R 0 1 2 3 B2 B1 9 B1 B0 B3 B9", 3},
      {"with fewer than five snapshots the oldest wraps to the newest", "R 0 1 2 B1 B0 B2 B1", 2},
  };
  for (const Sequence& s : sequences) {
    SCOPED_TRACE(s.name);
    Bench b;
    std::istringstream steps(s.steps);
    // The first character picks the action and the rest is the drawing number; a bare number goes
    // to the default branch, which draws before it takes the snapshot.
    for (std::string step; steps >> step;) {
      SCOPED_TRACE(step);
      switch (step[0]) {
        case 'R': b.drawing.undo.reset(); break;
        case 'd': Draw(b, std::stoi(step.substr(1))); break;
        case 'B': b.drawing.undo.step_back(b.pc.video); EXPECT_EQ(Shown(b), std::stoi(step.substr(1))); break;
        case '=': EXPECT_EQ(Shown(b), std::stoi(step.substr(1))); break;
        default: Draw(b, std::stoi(step)); b.drawing.undo.snapshot(b.pc.video); break;
      }
    }
    EXPECT_EQ(b.drawing.undo.UndoIndex, s.final_index);
  }
}

TEST(Undo, ResetEmptiesEveryEntry) {
  Bench b;
  // Six snapshots fill all five entries and wrap once, so the reset has to clear a full ring with
  // its index past the start.
  for (int i = 0; i < 6; ++i) b.drawing.undo.snapshot(b.pc.video);
  b.drawing.undo.reset();
  EXPECT_EQ(b.drawing.undo.UndoIndex, 0);
  for (const std::string& entry : b.drawing.undo.snapshots) EXPECT_TRUE(entry.empty());
}

TEST(Undo, OnlyTheKeptBlockOfPlaneOneIsReadAndWritten) {
  Bench b;
  auto drawing = b.pc.video.plane(0, 1);
  // The i / 80 term varies the pattern from row to row, so a block kept from a shifted offset
  // would not compare equal.
  for (size_t i = 0; i < drawing.size(); ++i) drawing[i] = uint8_t(i * 7 + i / 80);
  const Planes snapshot_time = CopyPlanes(b.pc.video, 0);
  b.drawing.undo.reset();
  b.drawing.undo.snapshot(b.pc.video);
  EXPECT_EQ(b.drawing.undo.snapshots[0], std::string(snapshot_time[1].begin() + kBlockStart, snapshot_time[1].begin() + kBlockEnd));

  // Both pages and all planes are overwritten after the snapshot, so that any byte step_back
  // writes stands out against the fill.
  for (int plane = 0; plane < 4; ++plane) {
    for (int page = 0; page < 2; ++page) {
      auto bytes = b.pc.video.plane(page, plane);
      std::fill(bytes.begin(), bytes.end(), uint8_t(0x30 + plane + page));
    }
  }
  const Planes scribbled = CopyPlanes(b.pc.video, 0);
  const Planes page1 = CopyPlanes(b.pc.video, 1);
  // With a single snapshot there is nothing older to go to, so the step puts that same snapshot
  // back on the screen.
  b.drawing.undo.step_back(b.pc.video);

  const Planes after = CopyPlanes(b.pc.video, 0);
  for (int plane : {0, 2, 3}) EXPECT_EQ(after[plane], scribbled[plane]) << "plane " << plane;
  EXPECT_EQ(CopyPlanes(b.pc.video, 1), page1);
  // Inside the block the snapshot's bytes must be back; outside it, in row 0 and from row 335
  // down, the scribble must remain.
  for (size_t i = 0; i < after[1].size(); ++i) {
    const bool kept = i >= kBlockStart && i < kBlockEnd;
    ASSERT_EQ(after[1][i], kept ? snapshot_time[1][i] : scribbled[1][i]) << "byte " << i;
  }
}

}  // namespace
}  // namespace kestrand::testing
