// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the executable for a headless run that ends at once, beside a plain C++
// hello started the same way in the same run (`yardstick_ns`).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "programs.h"

extern char** environ;

namespace kestrand::bench {
namespace {

// One start of the program in `folder` to its exit, its output thrown away; in nanoseconds.
double RunNs(const std::vector<const char*>& argv, const std::filesystem::path& folder) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv.data()), environ) == 0) {
    waitpid(pid, &status, 0);
  }
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  posix_spawn_file_actions_destroy(&actions);
  return status == 0 ? took.count() : -1;
}

double MedianNs(const std::vector<const char*>& argv, const std::filesystem::path& folder, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) times.push_back(RunNs(argv, folder));
  std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
  return times[size_t(runs / 2)];
}

void BM_HeadlessStartUp(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kestrand-bench-startup";
  std::filesystem::create_directories(folder);
  const std::string script = (folder / "q.txt").string();
  std::ofstream(script) << "key Q\n";
  const std::string binary = KestrandBinary();
  const std::vector<const char*> kestrand{binary.c_str(), "--headless", "--script", script.c_str(), "--printer",
                                          "none", nullptr};
  const std::vector<const char*> hello{KESTRAND_HELLO, nullptr};
  // Both in a folder of their own, which is the program's drive C.
  MedianNs(kestrand, folder, 5);
  const double yardstick = MedianNs(hello, folder, 51);
  double total = 0;
  for (auto _ : state) {
    const double took = RunNs(kestrand, folder);
    if (took < 0) state.SkipWithError("the headless run failed");
    state.SetIterationTime(took * 1e-9);
    total += took;
  }
  state.counters["yardstick_ns"] = yardstick;
  state.counters["ratio"] = total / double(state.iterations()) / yardstick;
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_HeadlessStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace kestrand::bench
