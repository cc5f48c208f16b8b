// SPDX-License-Identifier: GPL-3.0-or-later
// Memory speed in the same binary: what a memcpy or memset of the same bytes costs, so
// each benchmark prints how far it stands from it ("ratio" = its time / the yardstick).
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

namespace kestrand::bench {

// Medians over many samples, measured once per size and kept for the run.
double MemcpyNs(size_t bytes);
double MemsetNs(size_t bytes);

// Times `op` alone in every iteration (`prepare`, run before it, is not timed) and adds
// the yardstick and the ratio to the benchmark's counters. Register with UseManualTime().
template <class Prepare, class Op>
void TimeAgainst(benchmark::State& state, double yardstick_ns, Prepare prepare, Op op) {
  using Clock = std::chrono::steady_clock;
  double total_ns = 0;
  for (auto _ : state) {
    prepare();
    const auto start = Clock::now();
    op();
    benchmark::ClobberMemory();
    const std::chrono::duration<double, std::nano> took = Clock::now() - start;
    state.SetIterationTime(took.count() * 1e-9);
    total_ns += took.count();
  }
  state.counters["yardstick_ns"] = yardstick_ns;
  state.counters["ratio"] = total_ns / double(state.iterations()) / yardstick_ns;
}

template <class Op>
void TimeAgainst(benchmark::State& state, double yardstick_ns, Op op) {
  TimeAgainst(state, yardstick_ns, [] {}, op);
}

}  // namespace kestrand::bench
