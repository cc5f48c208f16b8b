// Helpers for tests that run a script in process: a temporary drive folder, the run
// itself, and readers for what the program left on the screen.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "host/headless/outputs.h"
#include "host/headless/session.h"

namespace kestrand::testing {

// A fresh folder under the system's temporary folder, removed with all it holds.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrand-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }
  // The bytes of a file in the folder; empty when there is none.
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

 private:
  std::filesystem::path path_;
};

// Runs a script with drive C on the folder (other options as given; a drive C among
// them is replaced). The program is the real one unless a test gives its own.
inline host::ScriptRun RunOnDrive(const TempFolder& drive_c, const std::string& script,
                                  const host::ProgramEntry& program = RunKestrand,
                                  host::Options options = {}) {
  std::erase_if(options.drives, [](const auto& drive) { return drive.first == 'C'; });
  options.drives.emplace_back('C', drive_c.path().string());
  return host::RunScript(script, options, program);
}

// One pixel's bit of a plane (plane 1 is the drawing).
inline bool PlaneBit(const platform::Video& video, int x, int y, int plane = 1, int page = 0) {
  return (video.plane(page, plane)[size_t(y) * platform::kBytesPerRow + x / 8] >> (7 - x % 8) & 1) != 0;
}

// Row 1 to 25 of the visible screen as UTF-8, all 80 columns (on the graphics screen the
// characters last written to each cell).
inline std::string TextRow(const platform::Video& video, int row) { return host::ScreenRowText(video, row - 1); }

}  // namespace kestrand::testing
