// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>

#include "host/convert/drawings.h"
#include "host/sdl/window/window_fixture.h"

namespace kestrand::testing {
namespace {

// Checks the window's title as a drawing is started, changed, saved or named at launch, and its
// size across a restart. The title is polled because the program may handle keys after xdotool has
// returned. A restart goes through start_program, which also stores the new window's id for later
// queries.
class DesktopWindow : public WindowFixture {
 protected:
  std::string title() const {
    const auto name = desktop->xdotool("getwindowname " + window);
    // A failed query gives an empty title, which matches no expected one, so polling goes on.
    return name ? name->substr(0, name->find('\n')) : std::string();
  }
};

TEST_F(DesktopWindow, NamesTheDrawingAndMarksUnsavedChanges) {
  EXPECT_EQ(title(), "Kestrand");
  keys("n 1 6 Return f space");
  EXPECT_TRUE(WaitFor(5, [&] { return title() == "NO FILE - Kestrand"; })) << title();
  keys("Right l");
  EXPECT_TRUE(WaitFor(5, [&] { return title() == "NO FILE * - Kestrand"; })) << title();
  keys("F3 r o o m Return");
  EXPECT_TRUE(WaitFor(5, [&] { return title() == "ROOM.KTR - Kestrand"; })) << title();
}

TEST_F(DesktopWindow, ADrawingNamedOnTheCommandLineOpensInTheWindow) {
  std::ofstream(folder / "PLAN.KTR", std::ios::binary) << kestrand::testing::SampleDrawing();
  // SetUp has already started the program without arguments; start_program replaces that run and
  // reads these.
  arguments = {(folder / "PLAN.KTR").string()};
  start_program();
  EXPECT_TRUE(WaitFor(5, [&] { return title() == "PLAN.KTR - Kestrand"; })) << title();
}

TEST_F(DesktopWindow, TheWindowComesBackAtTheSizeItWasLeftAt) {
  ASSERT_TRUE(desktop->xdotool("windowsize --sync " + window + " 820 615"));
  settle(0.5);
  kill(program->pid(), SIGINT);
  // It must end by itself here, since start_program would kill a run still going.
  ASSERT_TRUE(WaitFor(5, [&] { return !program->running(); }));
  // The blank after 615 keeps a longer number such as 6150 from passing.
  EXPECT_EQ(ReadFile(folder / ".state" / "kestrand" / "window").substr(0, 8), "820 615 ");
  start_program();
  const auto geometry = desktop->xdotool("getwindowgeometry --shell " + window);
  ASSERT_TRUE(geometry);
  EXPECT_NE(geometry->find("WIDTH=820\n"), std::string::npos) << *geometry;
  EXPECT_NE(geometry->find("HEIGHT=615\n"), std::string::npos) << *geometry;
}

}  // namespace
}  // namespace kestrand::testing
