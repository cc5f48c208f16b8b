#pragma once
#include <cstdint>
#include <vector>

namespace kestrand::platform {

enum class PrintOutcome { Done, OutOfPaper, IoError, TimeOut };

// The first parallel port (378h-37Ah).
class PrinterPort {
 public:
  // Status register 379h; bit 7 set = not busy.
  uint8_t status() const;
  // Control register 37Ah.
  void control(uint8_t value);
  PrintOutcome write(uint8_t byte);

  const std::vector<uint8_t>& control_writes() const { return control_writes_; }

 private:
  std::vector<uint8_t> control_writes_;
};

}  // namespace kestrand::platform
