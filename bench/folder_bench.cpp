// SPDX-License-Identifier: GPL-3.0-or-later
// A folder of ten thousand drawings beside a folder of one: the picker's listing against
// a bare readdir, filter and sort of the same folder (its yardstick), start-up of the
// program, and loading a chosen drawing.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "drawfile/directory_list.h"
#include "drawfile/drawing_file.h"
#include "drawformat/file_layout.h"
#include "drawfile/name_check.h"
#include "support/fresh_drawing.h"

extern char** environ;

namespace kestrand::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Drawings PLAN0.KTR to PLANn-1.KTR, each a real blank drawing, in a folder of their own.
struct Folder {
  explicit Folder(int files) : path(fs::temp_directory_path() / ("kestrand-folder-" + std::to_string(getpid()) + "-" +
                                                               std::to_string(files))) {
    fs::create_directories(path);
    const std::array<uint8_t, drawformat::kImageBytes> image{};
    const std::vector<uint8_t> file = drawformat::BuildDrawingFile(image, 16, drawformat::kFeetMark, "PLAN");
    for (int i = 0; i < files; ++i) {
      std::ofstream(path / ("PLAN" + std::to_string(i) + ".KTR"), std::ios::binary)
          .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    }
  }
  ~Folder() { fs::remove_all(path); }
  fs::path path;
};

const Folder& FolderOf(int files) {
  static const Folder one(1), many(10'000);
  return files == 1 ? one : many;
}

// What any program pays to show the folder: its names, the drawings among them, sorted.
std::vector<std::string> ReaddirFilterSort(const fs::path& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  while (const dirent* e = ::readdir(dir)) {
    const size_t length = std::strlen(e->d_name);
    if (length > 4 && strcasecmp(e->d_name + length - 4, ".KTR") == 0) names.emplace_back(e->d_name, length);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

double YardstickNs(const fs::path& folder) {
  std::vector<double> samples;
  for (int i = 0; i < 15; ++i) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(ReaddirFilterSort(folder));
    samples.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
  }
  std::nth_element(samples.begin(), samples.begin() + 7, samples.end());
  return samples[7];
}

void BM_PickerListing(benchmark::State& state) {
  const Folder& folder = FolderOf(int(state.range(0)));
  machine::Dos dos;
  dos.map_drive('C', folder.path);
  size_t entries = 0;
  double total_ns = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    entries = drawfile::ListDirectory(dos, "*.KTR", true).size();
    const std::chrono::duration<double, std::nano> took = Clock::now() - start;
    state.SetIterationTime(took.count() * 1e-9);
    total_ns += took.count();
  }
  const double yardstick = YardstickNs(folder.path);
  state.counters["entries"] = double(entries);
  state.counters["yardstick_ns"] = yardstick;
  state.counters["ratio"] = total_ns / double(state.iterations()) / yardstick;
}

// The program started on the folder and quit from the opening menu, as a user runs it;
// with a second argument of 1 the folder holds the settings file, so start-up finds it
// at once instead of reading the folder to make sure no other spelling of it is there.
void BM_StartUpInFolder(benchmark::State& state) {
  const Folder& folder = FolderOf(int(state.range(0)));
  const fs::path settings = folder.path / "KESTRAND.CFG";
  if (state.range(1) != 0) std::ofstream(settings) << "\n\n\n";
  const fs::path script = fs::temp_directory_path() / ("kestrand-quit-" + std::to_string(getpid()) + ".txt");
  std::ofstream(script) << "key Q\n";
  const std::string drive = "C=" + folder.path.string();
  const char* const argv[] = {KESTRAND_BINARY, "--headless", "--script", script.c_str(), "--printer", "none",
                              "--drive", drive.c_str(), nullptr};
  for (auto _ : state) {
    const auto start = Clock::now();
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, KESTRAND_BINARY, nullptr, nullptr, const_cast<char**>(argv), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
      state.SkipWithError("the program did not run");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  fs::remove(script);
  fs::remove(settings);
}

// From the name chosen to the drawing on the screen: the name check, then the load.
void BM_LoadChosenDrawing(benchmark::State& state) {
  const Folder& folder = FolderOf(int(state.range(0)));
  testing::FreshDrawing d;
  d.pc.dos.map_drive('C', folder.path);
  for (auto _ : state) {
    const auto start = Clock::now();
    const bool exists = drawfile::CheckFileName(d.pc, "PLAN0.KTR") == drawfile::NameCheck::Exists;
    if (!exists || !drawfile::ReadDrawingFile(d.pc, d.drawing, "PLAN0.KTR")) {
      state.SkipWithError("the drawing did not load");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

BENCHMARK(BM_PickerListing)->Arg(1)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpInFolder)->Args({1, 0})->Args({10'000, 0})->Args({1, 1})->Args({10'000, 1})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_LoadChosenDrawing)->Arg(1)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrand::bench
