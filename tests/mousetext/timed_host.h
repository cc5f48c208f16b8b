// A host whose clock moves 100 microseconds at every poll and that runs events when
// their time comes, so a test can move the mouse and look at the screen while a mouse
// action is running.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/host.h"

namespace kestrand::testing {

class TimedHost : public platform::Host {
 public:
  // The event runs at the first poll `after_us` from now.
  void after(uint64_t after_us, std::function<void()> event) {
    events_.push_back({time_us_ + after_us, std::move(event)});
  }

  void poll(platform::PollKind) override {
    time_us_ += 100;
    for (size_t i = 0; i < events_.size();) {
      if (events_[i].at_us <= time_us_) {
        auto event = std::move(events_[i].run);
        events_.erase(events_.begin() + std::ptrdiff_t(i));
        event();
      } else {
        ++i;
      }
    }
  }
  uint64_t now_us() const override { return time_us_; }
  void tone(double, double) override {}

 private:
  struct Event {
    uint64_t at_us;
    std::function<void()> run;
  };
  std::vector<Event> events_;
  uint64_t time_us_ = 0;
};

}  // namespace kestrand::testing
