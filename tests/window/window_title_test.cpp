/*
 * Follows the window title from the bare program name through a new drawing, an unsaved change and
 * a save, each step building on the last.
 */
#include <gtest/gtest.h>

#include "window/window_fixture.h"

namespace kestrand::testing {
namespace {

class WindowTitle : public WindowFixture {
 protected:
  // Drops the newline that ends xdotool's output; a failed query gives an empty title.
  std::string title() const {
    const auto name = desktop->xdotool("getwindowname " + window);
    return name ? name->substr(0, name->find('\n')) : std::string();
  }
};

TEST_F(WindowTitle, NamesTheDrawingAndMarksUnsavedChanges) {
  EXPECT_EQ(title(), "Kestrand");
  keys("n 1 6 Return f space");
  EXPECT_TRUE(WaitFor(5, [&] { return title() == "NO FILE - Kestrand"; })) << title();
  keys("Right l");
  EXPECT_TRUE(WaitFor(5, [&] { return title() == "NO FILE * - Kestrand"; })) << title();
  keys("F3 r o o m Return");
  EXPECT_TRUE(WaitFor(5, [&] { return title() == "ROOM.KTR - Kestrand"; })) << title();
}

}  // namespace
}  // namespace kestrand::testing
