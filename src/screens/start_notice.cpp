// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/start_notice.h"

#include "machine/colours.h"
#include "ui/fit_text.h"
#include "ui/frame.h"
#include "ui/key.h"
#include "ui/message.h"

namespace kestrand {

namespace colour = machine::colour;

namespace {

// Shows a red box with the file and the reason over whatever is on screen, sounds a tone and waits
// for a key. It does not restore what it covered; the caller redraws.
constexpr int kLeft = 8, kRight = 71, kTop = 9, kBottom = 15;
// 71 - 8 - 3 = 60: text fills columns 10 to 69 at most, which leaves a blank before the right edge
// in column 71.
constexpr size_t kWidth = kRight - kLeft - 3;

}  // namespace

void ShowStartNotice(machine::Pc& pc, const StartNotice& notice) {
  machine::Console& console = pc.console;
  console.set_colours(colour::kWhite, colour::kRed);
  // DrawFrame draws edges only, so the red ground is laid first.
  for (int row = kTop; row <= kBottom; ++row) console.print_at(row, kLeft, std::string(kRight - kLeft + 1, ' '));
  // One less, because DrawFrame puts the right edge a column further on.
  DrawFrame(console, kLeft, kTop, kRight - 1, kBottom);
  console.set_colours(colour::kYellow, colour::kRed);
  console.print_at(kTop + 1, kLeft + 2, "The drawing could not be opened:");
  console.set_colours(colour::kWhite, colour::kRed);
  console.print_at(kTop + 2, kLeft + 2, FitWithEllipsis(notice.file, kWidth));
  console.print_at(kTop + 3, kLeft + 2, FitWithEllipsis(notice.reason, kWidth));
  console.print_at(kTop + 5, kLeft + 2, "Press a key for the opening menu.");
  WarningTone(pc.speaker);
  WaitForKey(pc.keyboard);
}

}  // namespace kestrand
