// A host whose clock moves a fixed step at every poll and that remembers what it was asked.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/host.h"

namespace kestrand::testing {

class FakeHost : public platform::Host {
 public:
  uint64_t step_us = 1000;
  std::function<void(platform::PollKind)> on_poll;
  std::vector<platform::PollKind> polls;
  std::vector<std::pair<double, double>> tones;  // frequency, length in ticks
  uint64_t time_us = 0;

  void poll(platform::PollKind kind) override {
    polls.push_back(kind);
    time_us += step_us;
    if (on_poll) on_poll(kind);
  }
  uint64_t now_us() const override { return time_us; }
  void tone(double frequency_hz, double length_ticks) override { tones.emplace_back(frequency_hz, length_ticks); }
};

}  // namespace kestrand::testing
