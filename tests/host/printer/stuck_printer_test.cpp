// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "print/print_drawing.h"
#include "support/kestrand_process.h"
#include "support/script_run.h"

namespace kestrand::testing {
namespace {

using namespace std::chrono_literals;

// A drawing with a line in it, not saved, then F10 and presentation quality.
const std::string kChangedThenPrint = NewDrawingKeys() + "key Right\nkey L\nkey F10\nkey P\n";

// Starts a headless run of the script with drive C in the folder and the printer given,
// lets it reach the print, then ends it by signal: it must end soon, with a rescue copy.
void ExpectSignalEndsTheWait(const TempFolder& folder, const std::string& printer,
                             const std::function<void()>& prepare = {}) {
  std::filesystem::create_directory(folder / "drive");
  folder.write("run.txt", kChangedThenPrint);
  KestrandProcess kestrand(folder.path(), {"--headless", "--script", "run.txt", "--drive", "C=drive", "--printer", printer},
                           prepare);
  ASSERT_FALSE(kestrand.ends_within(1500ms)) << folder.read("output.txt");
  kestrand.send(SIGTERM);
  ASSERT_TRUE(kestrand.ends_within(3s)) << "still waiting on the printer after SIGTERM";
  EXPECT_EQ(kestrand.exit_code(), 128 + SIGTERM) << folder.read("output.txt");
  EXPECT_THAT(folder.read("output.txt"), ::testing::HasSubstr("RESCUE01.KTR"));
  EXPECT_EQ(folder.read("drive/RESCUE01.KTR").substr(0, 3), "KT2");
}

TEST(StuckPrinter, AFifoNobodyReadsGivesWayToAnEndSignal) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo((folder / "stuck.prn").c_str(), 0644), 0);
  ExpectSignalEndsTheWait(folder, "stuck.prn");
}

TEST(StuckPrinter, AnLpThatNeverReturnsGivesWayToAnEndSignalAndIsKilled) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "bin");
  // It notes its process and its job file, then hangs.
  folder.write("bin/lp", "#!/bin/sh\nfor arg; do last=\"$arg\"; done\necho $$ > \"" + (folder / "lp.pid").string() +
                             "\"\necho \"$last\" > \"" + (folder / "lp.job").string() + "\"\nexec sleep 600\n");
  ::chmod((folder / "bin/lp").c_str(), 0755);
  const std::string path = (folder / "bin").string() + ":" + std::getenv("PATH");
  ExpectSignalEndsTheWait(folder, "lp", [&] { ::setenv("PATH", path.c_str(), 1); });
  std::string job = folder.read("lp.job");
  ASSERT_FALSE(job.empty());
  job.pop_back();
  EXPECT_FALSE(std::filesystem::exists(job)) << "the job's temporary PDF is left behind";
  const pid_t lp = std::atoi(folder.read("lp.pid").c_str());
  EXPECT_NE(::kill(lp, 0), 0) << "lp still runs";
}

// A terminal nobody reads stands in for a printer that stops taking bytes: once its
// buffer is full, the next write would block.
TEST(StuckPrinter, ADeviceThatStopsTakingBytesGivesWayToAnEndSignal) {
  TempFolder folder;
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  ExpectSignalEndsTheWait(folder, ::ptsname(terminal));
  ::close(terminal);
}

// Without a signal, ten seconds without progress fail the print: the printer warning,
// and the program goes on.
TEST(StuckPrinter, AFifoNobodyReadsFailsThePrintAfterTenSeconds) {
  TempFolder drive;
  TempFolder elsewhere;
  ASSERT_EQ(::mkfifo((elsewhere / "stuck.prn").c_str(), 0644), 0);
  host::Options options;
  options.printer.destination = host::PrinterDestination::RawFile;
  options.printer.target = elsewhere / "stuck.prn";
  const auto start = std::chrono::steady_clock::now();
  const host::ScriptRun run = RunOnDrive(drive, kChangedThenPrint, {}, options);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_EQ(run.exit_code, 0) << run.message;
  EXPECT_THAT(TextRow(run.pc->video, 25), ::testing::HasSubstr(std::string(kCheckPrinter)));
}

}  // namespace
}  // namespace kestrand::testing
