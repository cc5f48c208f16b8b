#include "config/pin24_rules.h"

#include "config/code_entry.h"
#include "config/printer_codes.h"

namespace kestrand {

std::string Pin24AfterAnswer(const std::string& Pin24Codes, bool has_24_pin_printer) {
  if (!has_24_pin_printer) return std::string(kNo24PinPrinter);
  return Pin24Configured(Pin24Codes) ? Pin24Codes : std::string(kDefaultPin24Codes);
}

bool Pin24Configured(const std::string& Pin24Codes) { return Pin24Codes != kNo24PinPrinter; }

std::string Pin24Text(const std::string& Pin24Codes) {
  return Pin24Codes == kNoCodes ? "None" : CodeList(Pin24Codes);
}

}  // namespace kestrand
