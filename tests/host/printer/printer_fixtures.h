// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers of the printer tests: a scratch folder, whole files, interpreted dots.
#include <unistd.h>

#include <compare>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/printer/escp_interpreter.h"
#include "machine/printer.h"

namespace kestrand::host::testing {

// Gives the printer tests two ways to follow a job: through a port, judged by its outcome and the
// files it leaves, or straight into the interpreter, judged by the pages and their dots. The
// scratch folder gets a unique name and is deleted with all its contents when the object goes, so
// files must be read before then.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::filesystem::path& under = std::filesystem::temp_directory_path()) {
    std::string pattern = (under / "kestrand-printer-XXXXXX").string();
    // mkdtemp writes the unique name over the X's, so it needs a buffer it may change.
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A file that can't be opened reads as an empty string, the same as an empty file.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Sends a job through the port as the program does: byte by byte, then the close.
inline machine::PrintOutcome PrintJob(machine::PrinterPort& port, const std::vector<uint8_t>& bytes) {
  for (uint8_t byte : bytes) {
    // The first outcome other than Done is returned at once, and the job is then not closed.
    if (const auto outcome = port.write(byte); outcome != machine::PrintOutcome::Done) return outcome;
  }
  return port.end_job();
}

struct Dot {
  size_t page = 0;
  int32_t x = 0;
  int32_t y = 0;
  auto operator<=>(const Dot&) const = default;
};

inline std::vector<Dot> Dots(const std::vector<PrintedPage>& pages) {
  std::vector<Dot> dots;
  for (size_t page = 0; page < pages.size(); ++page) {
    for (const DotRun& run : pages[page].runs) {
      // A run at x 100 with pitch 2 and count 3 gives dots at 100, 102 and 104.
      for (int32_t i = 0; i < run.count; ++i) dots.push_back({page, run.x + i * run.pitch, run.y});
    }
  }
  return dots;
}

inline std::vector<PrintedPage> Interpret(PrinterModel model, const std::vector<uint8_t>& bytes) {
  EscpInterpreter printer(model);
  for (uint8_t byte : bytes) printer.feed(byte);
  return printer.take_pages();
}

}  // namespace kestrand::host::testing
