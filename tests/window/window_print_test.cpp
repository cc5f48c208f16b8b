/*
 * Prints from the window in two ways: to a numbered PDF in the program's folder, and through an
 * `lp` command replaced by a script that hangs. Both tests watch from outside, through files,
 * standard output and process ids.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "window/window_fixture.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

class WindowPrint : public WindowFixture {};

TEST_F(WindowPrint, F10ThenPLeavesANumberedPdfInTheFolderAndNamesIt) {
  keys("n 1 6 Return f space Right Right Right l F10 p");
  // The name is said once the file is written.
  ASSERT_TRUE(WaitFor(20, [&] { return ReadFile(folder / "stdout.txt").find("kestrand-print-0001.pdf") != std::string::npos; }))
      << "stdout: " << ReadFile(folder / "stdout.txt") << "\nstderr: " << ReadFile(folder / "stderr.txt");
  const fs::path pdf = folder / "kestrand-print-0001.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Checks only the signature that opens a PDF, not what is on the page.
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
}

// An lp that never returns leaves the window at work: it takes screenshots, and SIGTERM
// ends the program with a rescue copy and stops lp.
TEST_F(WindowPrint, WhileLpHangsTheWindowStaysAliveAndTheEndSignalIsAnswered) {
  const fs::path bin = FreshFolder("hanging-lp");
  // `exec` keeps the shell's process id for `sleep`, so the number in lp.pid stays that of the
  // hanging process.
  std::ofstream(bin / "lp") << "#!/bin/sh\necho $$ > \"" << (bin / "lp.pid").string() << "\"\nexec sleep 600\n";
  fs::permissions(bin / "lp", fs::perms::owner_all);
  // Copied into a string because the change to PATH can invalidate the pointer from `getenv`.
  const std::string path = std::getenv("PATH");
  ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  arguments = {"--printer", "lp"};
  // SetUp has already started a program without the printer argument; this one replaces it and
  // inherits the changed PATH, which is put back straight afterwards.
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
  // Signal 0 sends nothing and only asks whether the process exists.
  EXPECT_TRUE(WaitFor(3, [&] { return ::kill(lp, 0) != 0; })) << "lp outlived the program";
  // TearDown removes `folder` only, so this second folder is removed here.
  fs::remove_all(bin);
}

}  // namespace
}  // namespace kestrand::testing
