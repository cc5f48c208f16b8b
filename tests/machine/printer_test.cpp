// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/printer.h"

#include <gtest/gtest.h>

namespace kestrand::machine {
namespace {

// Writes bytes and control values to a PrinterPort, first with nothing attached and then with a
// printer that records what reaches it. Bit 7 of the status is clear when busy, and control values
// are kept even with no printer there.
TEST(PrinterPort, WithNoPrinterReadsBusyAndEveryByteTimesOut) {
  PrinterPort port;
  EXPECT_EQ(port.status() & 0x80, 0);
  EXPECT_EQ(port.write(0x1B), PrintOutcome::TimeOut);
  port.control(8);
  port.control(12);
  EXPECT_EQ(port.control_writes(), (std::vector<uint8_t>{8, 12}));
}

struct PaperPrinter : Printer {
  std::vector<uint8_t> bytes;
  int resets = 0;
  bool out_of_paper = false;
  PrinterStatus status() const override { return {false, out_of_paper, true, out_of_paper}; }
  PrintOutcome accept(uint8_t byte) override {
    if (out_of_paper) return PrintOutcome::OutOfPaper;
    bytes.push_back(byte);
    return PrintOutcome::Done;
  }
  void reset() override { ++resets; }
};

TEST(PrinterPort, AttachedPrinterTakesBytesAndIsResetByTheInitialisePulse) {
  PrinterPort port;
  auto owned = std::make_unique<PaperPrinter>();
  // The port takes over ownership below, so this reference is the test's way to look at the
  // printer and holds only while the port keeps it.
  PaperPrinter& printer = *owned;
  port.attach(std::move(owned));
  EXPECT_NE(port.status() & 0x80, 0);
  EXPECT_EQ(port.write('A'), PrintOutcome::Done);
  EXPECT_EQ(printer.bytes, std::vector<uint8_t>{'A'});
  port.control(12);  // no pulse: initialise was never asserted
  EXPECT_EQ(printer.resets, 0);
  // Bit 2 is clear in 8 and set in 12. Going low and then high again is the pulse, and it resets
  // the printer once.
  port.control(8);
  port.control(12);
  EXPECT_EQ(printer.resets, 1);
  printer.out_of_paper = true;
  EXPECT_NE(port.status() & 0x20, 0);
  EXPECT_EQ(port.write('B'), PrintOutcome::OutOfPaper);
}

}  // namespace
}  // namespace kestrand::machine
