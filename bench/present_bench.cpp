// SPDX-License-Identifier: GPL-3.0-or-later
// A key's effect to the presented frame in the window: a few rows of the drawing change
// (the cursor marker moves), the frame is rendered with its pointer and shown. Beside it,
// SDL's full-frame present on the same renderer (`yardstick_ns`): the whole picture
// uploaded, the window cleared, the texture copied and presented. On the display in
// DISPLAY, or a private Xvfb when there is none.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "host/sdl/display.h"
#include "host/screen/pointer_overlay.h"
#include "machine/frame.h"
#include "support/fresh_drawing.h"
#include "host/sdl/window/desktop.h"

namespace kestrand::bench {
namespace {

using Clock = std::chrono::steady_clock;

double FullPresentNs(SDL_Renderer* renderer, const host::Letterbox& box) {
  const host::Rect& r = box.picture;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, r.w, r.h);
  std::vector<uint32_t> argb(size_t(r.w) * r.h, 0xFF0000AAu);
  std::vector<double> times;
  for (int i = 0; i < 101; ++i) {
    argb[size_t(i) * 7] ^= 0xFFFFFF;
    const auto start = Clock::now();
    SDL_UpdateTexture(texture, nullptr, argb.data(), r.w * int(sizeof(uint32_t)));
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect target{r.x, r.y, r.w, r.h};
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
    times.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
  }
  SDL_DestroyTexture(texture);
  std::nth_element(times.begin(), times.begin() + 50, times.end());
  return times[50];
}

// One window for the whole run: SDL's X11 driver does not start again once it has quit.
struct Window {
  Window() {
    if (std::getenv("DISPLAY") == nullptr) {
      desktop.emplace();
      setenv("DISPLAY", desktop->display().c_str(), 1);
    }
    display = host::Display::Open(error);
  }
  std::optional<testing::VirtualDesktop> desktop;
  std::unique_ptr<host::Display> display;
  std::string error;
};

void BM_KeyToPresentedFrame(benchmark::State& state) {
  static Window window;
  host::Display* display = window.display.get();
  if (!display) {
    state.SkipWithError(("no window: " + window.error).c_str());
    return;
  }
  kestrand::testing::FreshDrawing drawing;
  auto frame = std::make_unique<machine::Frame>();
  machine::RenderFrame(drawing.pc.video, *frame);
  display->show(*frame);
  const double yardstick = FullPresentNs(SDL_GetRenderer(display->window()), display->letterbox());
  auto plane = drawing.pc.video.plane(0, 1);
  double total = 0;
  int step = 0;
  for (auto _ : state) {
    // A 6 x 6 marker moved one place along a row of the drawing area.
    const int x = 100 + (step++ % 400);
    for (int row = 150; row < 156; ++row) plane[size_t(row) * machine::kBytesPerRow + x / 8] ^= 0xFC >> (x % 8);
    const auto start = Clock::now();
    machine::RenderFrame(drawing.pc.video, *frame);
    host::DrawPointer(*frame, drawing.pc.mouse);
    display->show(*frame);
    const std::chrono::duration<double, std::nano> took = Clock::now() - start;
    state.SetIterationTime(took.count() * 1e-9);
    total += took.count();
  }
  state.counters["yardstick_ns"] = yardstick;
  state.counters["ratio"] = total / double(state.iterations()) / yardstick;
}

BENCHMARK(BM_KeyToPresentedFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrand::bench
