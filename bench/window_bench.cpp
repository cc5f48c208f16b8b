// SPDX-License-Identifier: GPL-3.0-or-later
// The window from start to its first picture on a private X server, and the memory it
// then holds, beside an SDL window with the software renderer and one present
// (`bench/hello/sdl_hello.cpp`) started the same way in the same run.
#include <benchmark/benchmark.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "programs.h"
#include "host/sdl/window/desktop.h"
#include "host/sdl/window/window_grab.h"

namespace kestrand::bench {
namespace {

using Clock = std::chrono::steady_clock;
using testing::Child;

// The result of one launch. `first_picture_ns` stays -1 when nothing was drawn in time, and
// BM_WindowFirstFrame takes a negative value as failure; the other two are filled in either way.
struct Start {
  double first_picture_ns = -1;
  double resident_mb = 0;
  int gl_libraries = 0;  // OpenGL and software rasteriser libraries mapped
};

// Runs xwininfo and picks the id out of its text. The label is 11 characters long, and base 16
// lets stoul take the 0x prefix, so "Window id: 0x50a" gives 1290. Returns 0 when the pipe cannot
// be opened or the label is absent.
unsigned long RootWindow(const std::string& display) {
  std::FILE* pipe = popen(("xwininfo -root -display " + display).c_str(), "r");
  if (!pipe) return 0;
  std::string text;
  char buffer[1024];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  pclose(pipe);
  const size_t id = text.find("Window id: ");
  return id == std::string::npos ? 0 : std::stoul(text.substr(id + 11), nullptr, 16);
}

// The kernel gives VmRSS in kB, so 51200 becomes 50. A process that is already gone has no status
// file to read, and the result is 0.
double ResidentMb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// One library is mapped in several segments, each with its own line in maps, so file names are
// collected and counted once. Lines without a slash belong to no file and are passed over.
int GlLibraries(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
  std::vector<std::string> seen;
  for (std::string line; std::getline(in, line);) {
    const size_t slash = line.rfind('/');
    if (slash == std::string::npos) continue;
    const std::string name = line.substr(slash + 1);
    const bool gl = name.starts_with("libGL") || name.starts_with("libEGL") || name.starts_with("libLLVM") ||
                    name.starts_with("libgallium") || name.find("_dri") != std::string::npos;
    if (gl && std::find(seen.begin(), seen.end(), name) == seen.end()) seen.push_back(name);
  }
  return int(seen.size());
}

// Starts the program and watches the middle of the screen until it shows a picture.
Start StartAndWatch(const testing::VirtualDesktop& desktop, const testing::WindowGrabber& screen,
                    const std::string& program, const std::filesystem::path& folder) {
  // A square of 64 pixels centred on (640, 512): its corner is at (608, 480).
  constexpr int kSide = 64, kX = 640 - kSide / 2, kY = 512 - kSide / 2;
  // Taken before the program starts, so that whatever is already on the screen is not mistaken for
  // its picture.
  const testing::Grab before = screen.grab(kX, kY, kSide, kSide);
  Start start;
  const auto begun = Clock::now();
  Child child({program}, desktop.display(), folder, folder / "out.txt", folder / "err.txt");
  while (Clock::now() - begun < std::chrono::seconds(10)) {
    const testing::Grab now = screen.grab(kX, kY, kSide, kSide);
    bool shown = false;
    // A pixel counts only if it is non-zero and differs from the earlier grab; an area merely
    // cleared to zero is not yet a picture.
    for (size_t i = 0; i < now.pixels.size() && !shown; ++i) shown = now.pixels[i] != 0 && now.pixels[i] != before.pixels[i];
    if (shown) {
      start.first_picture_ns = std::chrono::duration<double, std::nano>(Clock::now() - begun).count();
      break;
    }
  }
  // The memory once the program has settled into waiting for the user.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // Both figures come from /proc, so they must be read while the child still runs, before the
  // SIGTERM below.
  start.resident_mb = ResidentMb(child.pid());
  start.gl_libraries = GlLibraries(child.pid());
  child.stop(SIGTERM);
  return start;
}

void BM_WindowFirstFrame(benchmark::State& state) {
  if (!testing::Installed("Xvfb") || !testing::Installed("xwininfo")) {
    state.SkipWithError("needs Xvfb and xwininfo");
    return;
  }
  const testing::VirtualDesktop desktop;
  const testing::WindowGrabber screen(desktop.display(), RootWindow(desktop.display()));
  const std::filesystem::path folder = testing::FreshFolder("bench-window");
  if (!screen.ok()) {
    state.SkipWithError("cannot read the screen");
    return;
  }
  std::vector<double> yardstick;
  double yardstick_mb = 0;
  // Five starts give an odd number of times, so index 2 is the true median. The memory figure is
  // that of the last start.
  for (int i = 0; i < 5; ++i) {
    const Start hello = StartAndWatch(desktop, screen, KESTRAND_SDL_HELLO, folder);
    yardstick.push_back(hello.first_picture_ns);
    yardstick_mb = hello.resident_mb;
  }
  std::nth_element(yardstick.begin(), yardstick.begin() + 2, yardstick.end());
  double total = 0, resident = 0;
  int gl = 0;
  for (auto _ : state) {
    const Start start = StartAndWatch(desktop, screen, KestrandBinary(), folder);
    if (start.first_picture_ns < 0) state.SkipWithError("no picture within 10 s");
    state.SetIterationTime(start.first_picture_ns * 1e-9);
    total += start.first_picture_ns;
    // Time is averaged over the iterations, but memory and library count keep their highest value.
    resident = std::max(resident, start.resident_mb);
    gl = std::max(gl, start.gl_libraries);
  }
  state.counters["yardstick_ns"] = yardstick[2];
  state.counters["ratio"] = total / double(state.iterations()) / yardstick[2];
  state.counters["resident_mb"] = resident;
  state.counters["yardstick_resident_mb"] = yardstick_mb;
  state.counters["gl_libraries"] = gl;
  std::filesystem::remove_all(folder);
}

// Manual time leaves the settling pause and the child's shutdown out of the result. The count is
// fixed because each iteration costs at least that half second.
BENCHMARK(BM_WindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace kestrand::bench
