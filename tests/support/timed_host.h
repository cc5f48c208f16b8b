// A host whose clock moves a fixed step at every poll and that runs actions when their
// time comes, so a test can type, move the mouse and look at the screen while a dialog or
// a mouse action runs.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "platform/host.h"

namespace kestrand::testing {

class TimedHost : public platform::Host {
 public:
  // With an idle limit, the run ends (PowerOff) once every action has run and the program
  // has polled that much longer.
  explicit TimedHost(uint64_t step_us, uint64_t idle_limit_us = 0)
      : step_us_(step_us), idle_limit_us_(idle_limit_us) {}

  // Runs `action` at the first poll `after_us` from now.
  void after(uint64_t after_us, std::function<void()> action) { schedule(now_us_ + after_us, std::move(action)); }
  // Runs `action` `after_ms` after the previous one was due, or after now if that is later.
  void then(int after_ms, std::function<void()> action) {
    schedule(std::max(last_due_us_, now_us_) + uint64_t(after_ms) * 1000, std::move(action));
  }

  void poll(platform::PollKind) override {
    now_us_ += step_us_;
    while (!actions_.empty() && actions_.begin()->first.first <= now_us_) {
      auto action = std::move(actions_.begin()->second);
      actions_.erase(actions_.begin());
      action();
    }
    if (idle_limit_us_ != 0 && actions_.empty() && now_us_ > last_due_us_ + idle_limit_us_) {
      throw platform::PowerOff{};
    }
  }
  uint64_t now_us() const override { return now_us_; }
  void tone(double, double) override {}

 private:
  void schedule(uint64_t due_us, std::function<void()> action) {
    last_due_us_ = std::max(last_due_us_, due_us);
    actions_.emplace(std::make_pair(due_us, sequence_++), std::move(action));
  }

  uint64_t step_us_;
  uint64_t idle_limit_us_;
  uint64_t now_us_ = 0;
  uint64_t last_due_us_ = 0;
  uint64_t sequence_ = 0;  // keeps actions due at the same time in the order given
  std::map<std::pair<uint64_t, uint64_t>, std::function<void()>> actions_;
};

}  // namespace kestrand::testing
