// SPDX-License-Identifier: GPL-3.0-or-later
// Editor commands end to end, through the headless runner in process: the whole program
// from the opening menu, keys typed by a script on the virtual clock.
//
// One command's time is found by difference: a script repeating the command between
// cursor moves, less the same script with the moves alone, over the number of commands.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "host/headless/session.h"
#include "support/script_run.h"

namespace kestrand::bench {
namespace {

using Clock = std::chrono::steady_clock;

// A new drawing six feet wide: a foot is about 107 pixels across and 76 down.
const std::string kNewDrawing = testing::NewDrawingKeys(6);
// A closed box about 107 x 101 pixels from the centre, the cursor then inside it.
const std::string kRoom = "key Right\nkey Down\nkey 2\nkey 2\nkey 2\nkey 2\nkey B\nkey 7\nkey 7\nkey 7\n";
constexpr int kRepeats = 200;

// Drive C on a folder of its own, removed afterwards.
struct Drive {
  Drive() : path(std::filesystem::temp_directory_path() / ("kestrand-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path);
    options.drives.emplace_back('C', path.string());
  }
  ~Drive() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
  host::Options options;
};

std::string Repeat(const std::string& steps, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += steps;
  return script;
}

double RunSeconds(const Drive& drive, const std::string& script, benchmark::State& state) {
  const auto start = Clock::now();
  const host::ScriptRun run = host::RunScript(script, drive.options);
  const std::chrono::duration<double> took = Clock::now() - start;
  if (run.exit_code != 0) state.SkipWithError(("script failed: " + run.message).c_str());
  return took.count();
}

struct Case {
  std::string prefix;   // once, after the new drawing
  std::string with;     // repeated: the commands measured and their surroundings
  std::string without;  // repeated: the surroundings alone
  int commands;         // measured commands in one `with`
};

void Command(benchmark::State& state, const Case& c) {
  const Drive drive;
  const std::string with = kNewDrawing + c.prefix + Repeat(c.with, kRepeats);
  const std::string without = kNewDrawing + c.prefix + Repeat(c.without, kRepeats);
  std::vector<double> reference;
  for (int i = 0; i < 5; ++i) reference.push_back(RunSeconds(drive, without, state));
  std::nth_element(reference.begin(), reference.begin() + 2, reference.end());
  const double count = double(kRepeats) * c.commands;
  for (auto _ : state) {
    const double each = (RunSeconds(drive, with, state) - reference[2]) / count;
    state.SetIterationTime(std::max(each, 0.0));
  }
}

void BM_CursorMove(benchmark::State& state) { Command(state, {"", "key Right\nkey Left\n", "", 2}); }
void BM_Line(benchmark::State& state) {
  Command(state, {"", "key Right\nkey L\nkey Left\nkey L\n", "key Right\nkey Left\n", 2});
}
void BM_EraseLine(benchmark::State& state) {
  Command(state, {"", "key Right\nkey E\nkey Left\nkey E\n", "key Right\nkey Left\n", 2});
}
void BM_Box(benchmark::State& state) {
  Command(state, {"", "key Right\nkey B\nkey Down\nkey B\nkey Left\nkey Up\n",
                  "key Right\nkey Down\nkey Left\nkey Up\n", 2});
}
void BM_EraseBlock(benchmark::State& state) {
  Command(state, {"", "key Right\nkey Alt-E\nkey Down\nkey Alt-E\nkey Left\nkey Up\n",
                  "key Right\nkey Down\nkey Left\nkey Up\n", 2});
}
void BM_TextPlacement(benchmark::State& state) { Command(state, {"", "key T\ntype AB\nkey Enter\n", "", 1}); }
void BM_Backspace(benchmark::State& state) { Command(state, {"key Right\nkey L\n", "key Backspace\n", "", 1}); }
// The fill and its undo, less the undo alone.
void BM_FillRoom(benchmark::State& state) {
  Command(state, {kRoom, "key Alt-1\nkey Backspace\n", "key Backspace\n", 1});
}

// Ten thousand commands of every common kind, start-up included.
void BM_TenThousandMixedCommands(benchmark::State& state) {
  const Drive drive;
  const std::string mix =
      "key Right\nkey L\nkey Down\nkey B\nkey Left\nkey E\nkey Up\nkey Alt-E\nkey Backspace\nkey 9\n";
  const std::string script = kNewDrawing + Repeat(mix, 1000);
  for (auto _ : state) state.SetIterationTime(RunSeconds(drive, script, state));
}

void BM_StartUpToOpeningScreen(benchmark::State& state) {
  const Drive drive;
  for (auto _ : state) state.SetIterationTime(RunSeconds(drive, "", state));
}

// The same with a 2 GB KESTRAND.CFG without a line end (sparse): within a few
// milliseconds of the start-up above.
void BM_StartUpWithAHugeConfigFile(benchmark::State& state) {
  const Drive drive;
  const std::filesystem::path file = drive.path / "KESTRAND.CFG";
  std::ofstream(file, std::ios::binary).put('\x1B');
  std::filesystem::resize_file(file, std::uintmax_t(2) << 30);
  for (auto _ : state) state.SetIterationTime(RunSeconds(drive, "", state));
}

BENCHMARK(BM_CursorMove)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK(BM_Line)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK(BM_EraseLine)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK(BM_Box)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK(BM_EraseBlock)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK(BM_TextPlacement)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK(BM_Backspace)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK(BM_FillRoom)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK(BM_TenThousandMixedCommands)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartUpToOpeningScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartUpWithAHugeConfigFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace kestrand::bench
