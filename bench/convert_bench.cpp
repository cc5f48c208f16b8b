// SPDX-License-Identifier: GPL-3.0-or-later
// Converting a folder of 1,000 drawings to PNG and to PDF, on one core and on every core,
// and one thumbnail of the file manager's size (target under 20 ms). The all-core runs
// report `speedup` over the one-core run of the same type, which should come to at least
// 0.6 times the number of cores. On a virtual machine the host may run other guests on
// the cores this one counts as its own: `stolen_cores` is how many it took on average
// during the run, from the kernel's steal time. `machine_speedup` is the yardstick: the
// same number of plain deflates of a screen's bytes, one core against all, just before.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "host/convert/drawings.h"
#include "host/convert/conversion.h"
#include "host/convert/thumbnail.h"
#include "machine/video.h"

namespace kestrand::host {
namespace {

constexpr int kDrawings = 1000;

// The folder is made once: each drawing a little different, so none is a copy of another.
const kestrand::testing::TempFolder& Drawings() {
  static const kestrand::testing::TempFolder folder;
  static const bool made = [] {
    for (int i = 0; i < kDrawings; ++i) {
      char base[16];
      std::snprintf(base, sizeof base, "D%04d", i);
      folder.write(std::string(base) + ".KTR", kestrand::testing::SampleDrawing(int16_t(2 + i % 900), '\'', base));
    }
    return true;
  }();
  (void)made;
  return folder;
}

std::vector<Conversion> Plan(ExportType type, const std::filesystem::path& out) {
  Options options;
  options.export_type = type;
  options.export_dir = out.string();
  for (int i = 0; i < kDrawings; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "D%04d.KTR", i);
    options.drawings.push_back((Drawings() / name).string());
  }
  return PlanConversions(options);
}

// Seconds the host ran something else on this machine's processors, all of them together.
double StolenSeconds() {
  std::ifstream stat("/proc/stat");
  std::string cpu;
  double user, nice, system, idle, iowait, irq, softirq, steal = 0;
  stat >> cpu >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
  return steal / double(::sysconf(_SC_CLK_TCK));
}

// Seconds for kDrawings deflates of a screen's worth of pixel bytes, shared among threads
// as the conversions are: computing alone, with no file, folder or lock in the way.
double DeflateSeconds(unsigned threads) {
  std::vector<Bytef> screen(size_t(machine::kScreenWidthPx) * machine::kScreenHeightPx / 2, 0x33);
  for (size_t i = 0; i < screen.size(); i += 7) screen[i] = Bytef(i % 251);
  std::atomic<int> next = 0;
  const auto work = [&] {
    std::vector<Bytef> packed(compressBound(uLong(screen.size())));
    while (next++ < kDrawings) {
      uLongf size = uLongf(packed.size());
      compress2(packed.data(), &size, screen.data(), uLong(screen.size()), Z_DEFAULT_COMPRESSION);
    }
  };
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> pool;
  for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds of the one-core run of each type, for the all-core runs' speedup.
std::map<ExportType, double>& OneCore() {
  static std::map<ExportType, double> seconds;
  return seconds;
}

void BM_ConvertFolder(benchmark::State& state) {
  const auto type = static_cast<ExportType>(state.range(0));
  const unsigned threads = state.range(1) == 1 ? 1u : std::max(1u, std::thread::hardware_concurrency());
  const kestrand::testing::TempFolder out;
  const auto plan = Plan(type, out.path());
  Options options;
  options.export_type = type;
  std::ostringstream err;
  double seconds = 0, stolen = 0, machine_speedup = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (threads > 1) {
      static const double one_core = DeflateSeconds(1);
      machine_speedup = one_core / DeflateSeconds(threads);
    }
    state.ResumeTiming();
    const double stolen_before = StolenSeconds();
    const auto start = std::chrono::steady_clock::now();
    if (ConvertAll(plan, options, threads, err) != 0) state.SkipWithError("a conversion failed");
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    stolen = StolenSeconds() - stolen_before;
  }
  state.counters["threads"] = threads;
  state.counters["stolen_cores"] = stolen / seconds;
  state.counters["per_drawing_ms"] = seconds * 1000 / kDrawings;
  if (threads == 1) OneCore()[type] = seconds;
  else if (OneCore().count(type)) state.counters["speedup"] = OneCore()[type] / seconds;
  if (threads > 1) state.counters["machine_speedup"] = machine_speedup;
}
BENCHMARK(BM_ConvertFolder)
    ->ArgNames({"type", "one_core"})
    ->Args({int(ExportType::Png), 1})
    ->Args({int(ExportType::Png), 0})
    ->Args({int(ExportType::Pdf), 1})
    ->Args({int(ExportType::Pdf), 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Thumbnail(benchmark::State& state) {
  const kestrand::testing::TempFolder out;
  for (auto _ : state) {
    const std::string problem = WriteThumbnail(Drawings() / "D0001.KTR", out / "t.png", int(state.range(0)));
    if (!problem.empty()) state.SkipWithError(problem.c_str());
  }
}
BENCHMARK(BM_Thumbnail)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrand::host
