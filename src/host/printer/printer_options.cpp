// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printer/printer_options.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>

#include "host/printer/system_paper.h"

namespace kestrand::host {

namespace {

// Turns the printer options of the command line into a PrinterOptions. IsPrinterOption picks out
// the names handled here, and ParsePrinterOption passes the value to the parser for that name,
// which either stores it or leaves a message in error. The model and paper parsers judge success
// by error being empty, so callers must pass it in empty. Paper left unset is looked up only when
// PaperOf is called.
constexpr int kLowestDpi = 72;
// A Letter page at 1200 dpi is already 134 million pixels.
constexpr int kHighestDpi = 1200;

// Only the text is lowered, so suffix must be given in lower case: OUT.PDF matches .pdf. A bare
// ".pdf" does not, as a name must stand before the suffix.
bool EndsWith(std::string_view text, std::string_view suffix) {
  if (text.size() <= suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

// The queue becomes one argument of lp: it must not read as an option, and the print
// system's names hold no blanks, slashes or '#'.
bool IsQueueName(std::string_view name) {
  // The empty test comes first because front() needs a character; it also refuses a plain "lp:".
  if (name.empty() || name.front() == '-') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes above 0x7F pass, so queue names in UTF-8 are accepted.
    return byte > 0x20 && byte != 0x7F && c != '/' && c != '#' && c != '\\';
  });
}

// stat follows symbolic links, so a link to a device counts as one; a path that does not exist
// gives false.
bool IsCharacterDevice(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

bool ParseDestination(const std::string& value, PrinterOptions& options, std::string& error) {
  // Cleared first, so a later "lp" or "none" does not keep the target of an earlier --printer.
  options.target.clear();
  if (value == "none") {
    options.destination = PrinterDestination::None;
  } else if (value == "lp") {
    options.destination = PrinterDestination::Lp;
  } else if (value.starts_with("lp:")) {
    if (!IsQueueName(std::string_view(value).substr(3))) {
      error = "--printer lp:QUEUE needs a print queue name, not \"" + value + "\"";
      return false;
    }
    options.destination = PrinterDestination::Lp;
    // Drops the "lp:" prefix: lp:office leaves office.
    options.target = value.substr(3);
  } else if (EndsWith(value, ".prn") || EndsWith(value, ".pdf") || EndsWith(value, ".png")) {
    options.destination = EndsWith(value, ".prn")   ? PrinterDestination::RawFile
                          : EndsWith(value, ".pdf") ? PrinterDestination::Pdf
                                                    : PrinterDestination::Png;
    // The suffix decides before the disk is looked at, so a name ending in .prn is a raw file
    // whatever stands at that path.
    options.target = value;
  } else if (IsCharacterDevice(value)) {
    options.destination = PrinterDestination::RawDevice;
    options.target = value;
  } else {
    error = "--printer must be none, lp, lp:QUEUE, a .prn, .pdf or .png file, or a character device, not \"" +
            value + "\"";
    return false;
  }
  return true;
}

bool ParseDpi(const std::string& value, PrinterOptions& options, std::string& error) {
  int dpi = 0;
  const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), dpi);
  // from_chars stops at the first character that is no digit, so "300x" parses as 300 and is
  // caught by the end check. Blanks or a plus sign in front, an empty value and a number too large
  // for int fail as well.
  if (failure != std::errc() || end != value.data() + value.size() || dpi < kLowestDpi || dpi > kHighestDpi) {
    error = "--printer-dpi must be a whole number from " + std::to_string(kLowestDpi) + " to " +
            std::to_string(kHighestDpi) + ", not \"" + value + "\"";
    return false;
  }
  options.dpi = dpi;
  return true;
}

bool ParseModel(const std::string& value, PrinterOptions& options, std::string& error) {
  if (value == "9") options.model = PrinterModel::Pin9;
  else if (value == "24") options.model = PrinterModel::Pin24;
  else error = "--printer-model must be 9 or 24, not \"" + value + "\"";
  // Relies on error being empty on entry: an old message would make a good value return false.
  return error.empty();
}

bool ParsePaper(const std::string& value, PrinterOptions& options, std::string& error) {
  if (value == "letter") options.paper = kLetter;
  else if (value == "a4") options.paper = kA4;
  else error = "--paper must be letter or a4, not \"" + value + "\"";
  return error.empty();
}

}  // namespace

// Not value_or: the system's setting is a file read, and only wanted when none is given.
Paper PaperOf(const PrinterOptions& options) { return options.paper ? *options.paper : SystemPaper(); }

bool IsPrinterOption(std::string_view name) {
  return name == "--printer" || name == "--printer-dpi" || name == "--printer-model" || name == "--paper";
}

bool ParsePrinterOption(std::string_view name, const std::string& value, PrinterOptions& options, std::string& error) {
  if (name == "--printer") return ParseDestination(value, options, error);
  if (name == "--printer-dpi") return ParseDpi(value, options, error);
  if (name == "--paper") return ParsePaper(value, options, error);
  // Any other name lands here, so the caller must have checked it with IsPrinterOption.
  return ParseModel(value, options, error);
}

const char kPrinterUsage[] =
    "  --printer DEST      what is cabled to the printer port: none, FILE.prn (raw bytes appended),\n"
    "                      FILE.pdf or FILE.png (pages at true size; PNG as FILE-1.png, ...),\n"
    "                      lp or lp:QUEUE (the desktop's printer), or a character device (raw bytes);\n"
    "                      default kestrand-print-0001.pdf, ... in the current folder\n"
    "  --printer-dpi N     resolution of PNG pages, 72 to 1200 (default 360)\n"
    "  --printer-model 9|24\n"
    "                      the printer the pages imitate: 9-pin or 24-pin (default 24)\n"
    "  --paper letter|a4   the virtual printer's paper (default the system's: PAPERSIZE or\n"
    "                      libpaper's setting)\n";

// False for lp, a character device and none, where no file is left for the user.
bool PrintsToAFile(PrinterDestination destination) {
  return destination == PrinterDestination::Pdf || destination == PrinterDestination::Png ||
         destination == PrinterDestination::RawFile || destination == PrinterDestination::NumberedPdf;
}

}  // namespace kestrand::host
