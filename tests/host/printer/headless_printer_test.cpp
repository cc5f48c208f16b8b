// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "host/headless/session.h"
#include "printer_fixtures.h"

namespace kestrand::host {
namespace {

// Runs a headless script twice and looks at the port from inside the run: a raw-file printer must
// leave the four job bytes unchanged in its file, and with no printer the port must read as busy.
TEST(HeadlessPrinter, TheRunCablesTheChosenPrinterToThePort) {
  testing::ScratchFolder folder;
  Options options;
  options.drives = {{'C', folder.path().string()}};
  options.printer.destination = PrinterDestination::RawFile;
  options.printer.target = folder / "job.prn";
  machine::PrintOutcome outcome{};
  RunScript("", options, [&](machine::Pc& pc) { outcome = testing::PrintJob(pc.printer, {0x1B, '@', '\r', '\n'}); });
  EXPECT_EQ(outcome, machine::PrintOutcome::Done);
  EXPECT_EQ(testing::ReadFile(folder / "job.prn"), "\x1B@\r\n");

  options.printer.destination = PrinterDestination::None;
  bool busy = false;
  // Bit 7 of the status is low while busy, hence the test for zero.
  RunScript("", options, [&](machine::Pc& pc) { busy = (pc.printer.status() & 0x80) == 0; });
  EXPECT_TRUE(busy);
}

}  // namespace
}  // namespace kestrand::host
