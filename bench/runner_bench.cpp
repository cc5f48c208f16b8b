// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts of 500 lines built to keep the headless runner busy: drags with long waits
// and keys left unread, and a run that can never end. Each must take a few seconds of
// real time at most, however much virtual time it covers.
#include <benchmark/benchmark.h>

#include <string>

#include "support/script_run.h"

namespace kestrand::host {
namespace {

const std::string kEditor = testing::NewDrawingKeys();

// Drags that hold the button through ten minutes with a key typed in the middle.
std::string HeldDrags() {
  std::string script = kEditor;
  for (int i = 0; i < 70; ++i) {
    script += "mouse 100 100\npress left\nwait 600000\nmouse 300 200\nkey L\nrelease left\nwait 50\n";
  }
  return script;
}

// Freehand strokes over long waits, then a button held when the script ends.
std::string StalledStrokes() {
  std::string script = kEditor;
  for (int i = 0; i < 60; ++i) script += "mouse 50 50\nclick right\nwait 30\npress right\nwait 86400\nmouse 400 300\nwait 86400\nrelease right\n";
  return script + "press right\nwait 400\n";
}

void Run(benchmark::State& state, const std::string& script, int expected_exit) {
  for (auto _ : state) {
    testing::TempFolder drive;
    const ScriptRun run = testing::RunOnDrive(drive, script);
    if (run.exit_code != expected_exit) state.SkipWithError(run.message.c_str());
    state.counters["virtual_s"] = double(run.host->now_us()) / 1e6;
  }
}

void BM_HeldDragsWithUnreadKeys(benchmark::State& state) { Run(state, HeldDrags(), 0); }
void BM_FreehandThenStalledAtTheEnd(benchmark::State& state) { Run(state, StalledStrokes(), 3); }

BENCHMARK(BM_HeldDragsWithUnreadKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreehandThenStalledAtTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrand::host
