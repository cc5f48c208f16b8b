// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "host/sdl/window/window_fixture.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

class WindowPrint : public WindowFixture {};

// A user started from a desktop menu has no terminal: the title tells for a while.
TEST_F(WindowPrint, F10ThenPLeavesANumberedPdfInTheFolderAndNamesItInFullAlsoInTheTitle) {
  const auto title = [&] { return desktop->xdotool("getwindowname " + window).value_or(""); };
  keys("n 1 6 Return f space Right Right Right l F10 p");
  const fs::path pdf = folder / "kestrand-print-0001.pdf";
  EXPECT_TRUE(WaitFor(5, [&] { return title() == "Kestrand: printed to " + pdf.string() + "\n"; })) << title();
  // Then the drawing's own title again.
  EXPECT_TRUE(WaitFor(10, [&] { return title() == "NO FILE * - Kestrand\n"; })) << "the title comes back: " << title();
  keys("ctrl+F5");
  EXPECT_TRUE(WaitFor(5, [&] {
    return title() == "Kestrand: screenshot saved as " + (folder / "kestrand-0001.png").string() + "\n";
  })) << title();
  ASSERT_TRUE(fs::exists(pdf));
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  std::ifstream out(folder / "stdout.txt");
  const std::string said{std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>()};
  EXPECT_NE(said.find("kestrand: printed to " + pdf.string() + "\n"), std::string::npos) << said;
}

// An lp that never returns leaves the window at work: it takes screenshots, and SIGTERM
// ends the program with a rescue copy and stops lp.
TEST_F(WindowPrint, WhileLpHangsTheWindowStaysAliveAndTheEndSignalIsAnswered) {
  const fs::path bin = FreshFolder("hanging-lp");
  std::ofstream(bin / "lp") << "#!/bin/sh\necho $$ > \"" << (bin / "lp.pid").string() << "\"\nexec sleep 600\n";
  fs::permissions(bin / "lp", fs::perms::owner_all);
  const std::string path = std::getenv("PATH");
  ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  arguments = {"--printer", "lp"};
  start_program();
  ::setenv("PATH", path.c_str(), 1);
  keys("n 1 6 Return f space Right l F10 p");
  ASSERT_TRUE(WaitFor(10, [&] { return fs::exists(bin / "lp.pid"); })) << "lp was not started";
  keys("ctrl+F5");
  EXPECT_TRUE(WaitFor(5, [&] { return fs::exists(folder / "kestrand-0001.png"); })) << "the window froze";
  ::kill(program->pid(), SIGTERM);
  ASSERT_TRUE(WaitFor(5, [&] { return !program->running(); })) << "still waiting for lp";
  EXPECT_EQ(ReadFile(folder / "RESCUE01.KTR").substr(0, 3), "KT2");
  const pid_t lp = std::atoi(ReadFile(bin / "lp.pid").c_str());
  EXPECT_TRUE(WaitFor(3, [&] { return ::kill(lp, 0) != 0; })) << "lp outlived the program";
  fs::remove_all(bin);
}

}  // namespace
}  // namespace kestrand::testing
