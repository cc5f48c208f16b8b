// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/status_line.h"

#include <gtest/gtest.h>

#include <string>

#include "support/text_screen.h"

namespace kestrand::testing {
namespace {

// Fills the row with x first, so that a cell the status line did not write can be told from one it
// blanked.
struct RowBench : ScreensBench {
  StatusLine row{pc};
  RowBench() { pc.console.print_at(kStatusLineRow, 1, std::string(80, 'x')); }
  std::string shown() const { return row_text(kStatusLineRow, 1, 80); }
};

TEST(StatusLine, PadsATextWithBlanksUpToTheLastColumnAndNeverCutsIt) {
  struct Case {
    int column;
    std::string text;
    int last_column;
    std::string row;
  };
  // Columns 3 to 6 are four cells: "ab" gets two blanks, "abcd" none, and "abcdef" runs on to
  // column 8.
  const Case cases[] = {
      {3, "ab", 6, "xxab  " + std::string(74, 'x')},
      {3, "abcd", 6, "xxabcd" + std::string(74, 'x')},
      {3, "abcdef", 6, "xxabcdef" + std::string(72, 'x')},
      {77, "ab", 80, std::string(76, 'x') + "ab  "},
  };
  for (const Case& c : cases) {
    RowBench b;
    b.row.show(c.column, c.text, c.last_column);
    EXPECT_EQ(b.shown(), c.row) << c.text << " to " << c.last_column;
  }
}

TEST(StatusLine, AQuestionIsCentredOverTheWholeRowAfterTheWarningToneAndWaitsForYOrN) {
  // The first key of each pair is no answer and must be skipped; the second decides, in either
  // case.
  for (const char* typed : {"ay", "qN"}) {
    RowBench b;
    b.type(typed);
    const bool yes = b.row.question("OK? (Y/N)");
    EXPECT_EQ(yes, typed[1] == 'y') << typed;
    // Nine characters leave 71 blanks, and the odd one goes to the right.
    EXPECT_EQ(b.shown(), std::string(35, ' ') + "OK? (Y/N)" + std::string(36, ' '));
    ASSERT_EQ(b.host.tones.size(), 1u);
    EXPECT_EQ(b.host.tones[0], (std::pair<double, double>(2000, 1)));
  }
}

}  // namespace
}  // namespace kestrand::testing
