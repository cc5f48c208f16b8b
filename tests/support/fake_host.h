// SPDX-License-Identifier: GPL-3.0-or-later
// The one fake host of the tests: its clock moves a fixed step at every poll; it records
// the polls and the tones, runs timed actions when they fall due, can feed a queue of
// keys, and ends the run (PowerOff) when told to.
#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "machine/host.h"
#include "machine/keyboard.h"

namespace kestrand::testing {

class FakeHost : public machine::Host {
 public:
  struct Options {
    uint64_t step_us = 1000;
    uint64_t start_us = 0;
    // With an idle limit, the run ends once every action has run and the program has
    // polled that much longer.
    uint64_t idle_limit_us = 0;
  };

  FakeHost() = default;
  explicit FakeHost(Options options) : time_us(options.start_us), options_(options) {}

  // Called at every poll, after the clock moved and due actions ran.
  std::function<void(machine::PollKind)> on_poll;
  std::vector<machine::PollKind> polls;
  std::vector<std::pair<double, double>> tones;  // frequency, length in ticks
  uint64_t time_us = 0;

  // Keys typed one per keyboard poll into `keyboard` once its buffer is empty; the run
  // ends at the keyboard poll after the last one.
  void feed(machine::Keyboard& keyboard, std::deque<machine::KeyStroke> keys) {
    keyboard_ = &keyboard;
    keys_ = std::move(keys);
  }
  void feed_more(machine::KeyStroke key) { keys_.push_back(key); }

  // Runs `action` at the first poll `after_us` from now.
  void after(uint64_t after_us, std::function<void()> action) { schedule(time_us + after_us, std::move(action)); }
  // Runs `action` `after_ms` after the previous one was due, or after now if that is later.
  void then(int after_ms, std::function<void()> action) {
    schedule(std::max(last_due_us_, time_us) + uint64_t(after_ms) * 1000, std::move(action));
  }

  void poll(machine::PollKind kind) override {
    polls.push_back(kind);
    time_us += options_.step_us;
    while (!actions_.empty() && actions_.begin()->first.first <= time_us) {
      auto action = std::move(actions_.begin()->second);
      actions_.erase(actions_.begin());
      action();
    }
    if (on_poll) on_poll(kind);
    if (keyboard_ && kind == machine::PollKind::Keyboard && keyboard_->buffer_empty()) {
      if (keys_.empty()) throw machine::PowerOff{};
      keyboard_->push(keys_.front());
      keys_.pop_front();
    }
    if (options_.idle_limit_us != 0 && actions_.empty() && time_us > last_due_us_ + options_.idle_limit_us) {
      throw machine::PowerOff{};
    }
  }
  uint64_t now_us() const override { return time_us; }
  void tone(double frequency_hz, double length_ticks) override { tones.emplace_back(frequency_hz, length_ticks); }

 private:
  void schedule(uint64_t due_us, std::function<void()> action) {
    last_due_us_ = std::max(last_due_us_, due_us);
    actions_.emplace(std::make_pair(due_us, sequence_++), std::move(action));
  }

  Options options_;
  machine::Keyboard* keyboard_ = nullptr;
  std::deque<machine::KeyStroke> keys_;
  uint64_t last_due_us_ = 0;
  uint64_t sequence_ = 0;  // keeps actions due at the same time in the order given
  std::map<std::pair<uint64_t, uint64_t>, std::function<void()>> actions_;
};

}  // namespace kestrand::testing
