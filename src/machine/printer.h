// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace kestrand::machine {

enum class PrintOutcome { Done, OutOfPaper, IoError, TimeOut };

// The lines a printer drives back into the status register 379h.
struct PrinterStatus {
  bool busy = true;
  bool paper_out = false;
  bool selected = false;
  bool error = false;
};

// Something that can stand at the end of the cable (a file, a desktop printer).
class Printer {
 public:
  virtual ~Printer() = default;
  virtual PrinterStatus status() const = 0;
  virtual PrintOutcome accept(uint8_t byte) = 0;
  // The initialise line was pulsed through the control register.
  virtual void reset() = 0;
  // The program closed the printer channel: the job is complete. A device that delivers
  // whole jobs (a page file, a print queue) reports its failure here.
  virtual PrintOutcome end_job() { return PrintOutcome::Done; }
};

// The first parallel port (378h-37Ah). With nothing attached the lines float: the port
// reads busy and every byte times out, as on a PC with no printer cabled.
class PrinterPort {
 public:
  // Status register 379h; bit 7 set = not busy.
  uint8_t status() const;
  // Control register 37Ah; bit 2 low holds the printer in initialise.
  void control(uint8_t value);
  PrintOutcome write(uint8_t byte);
  // Closing the printer channel ends the job at the far end.
  PrintOutcome end_job();

  void attach(std::unique_ptr<Printer> printer) { printer_ = std::move(printer); }
  Printer* printer() const { return printer_.get(); }
  const std::vector<uint8_t>& control_writes() const { return control_writes_; }

 private:
  std::unique_ptr<Printer> printer_;
  uint8_t control_ = 0x0C;  // selected, not initialising: what the BIOS leaves at boot
  std::vector<uint8_t> control_writes_;
};

}  // namespace kestrand::machine
