// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on the fake host, with the host's requests made at cues while it runs,
// as a window host makes them between the user's keys.
#pragma once
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/kestrand.h"
#include "host/cli/key_names.h"
#include "machine/pc.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"

namespace kestrand::testing {

// Key names as script lines give them ("N", "Enter", "F1"); one character types itself.
inline std::deque<machine::KeyStroke> Keys(std::initializer_list<std::string_view> names) {
  std::deque<machine::KeyStroke> keys;
  for (const std::string_view name : names) {
    keys.push_back(*(name.size() == 1 ? host::KeyFromCharacter(char32_t(name[0])) : host::KeyFromName(name)));
  }
  return keys;
}

// From the opening menu into the editor of a new drawing 16 feet wide, and a line in it.
inline std::deque<machine::KeyStroke> NewDrawingWithALine() {
  return Keys({"N", "1", "6", "Enter", "F", "Space", "Right", "L"});
}

struct LiveProgram {
  // The exit status of a run the host ended by closing the window.
  static constexpr int kClosed = 7;

  TempFolder drive;
  FakeHost host;
  machine::Pc pc{host};
  std::optional<Kestrand> program;
  int exit_code = -1;

  // At the first keyboard poll with no key waiting where `when` holds, `then` runs; the
  // cues are taken in order.
  void cue(std::function<bool()> when, std::function<void()> then) {
    cues_.emplace_back(std::move(when), std::move(then));
  }
  void type(std::initializer_list<std::string_view> names) {
    for (const machine::KeyStroke key : Keys(names)) keys_.push_back(key);
  }
  // Keys go in one at a time as the program reads them; once they have run out and no cue
  // holds for a while, the run ends there.
  void run(std::deque<machine::KeyStroke> keys) {
    keys_ = std::move(keys);
    pc.dos.map_drive('C', drive.path());
    program.emplace(pc);
    host.on_poll = [this](machine::PollKind kind) {
      // The window host's rule: the drawing saved for closing goes with the window.
      if (program->saved_to_close()) throw machine::PowerOff{kClosed};
      if (kind != machine::PollKind::Keyboard || !pc.keyboard.buffer_empty()) return;
      if (!cues_.empty() && cues_.front().first()) {
        const auto then = std::move(cues_.front().second);
        cues_.erase(cues_.begin());
        then();
      }
      if (!keys_.empty()) {
        pc.keyboard.push(keys_.front());
        keys_.pop_front();
        idle_polls_ = 0;
      } else if (++idle_polls_ > kIdlePolls) {
        throw machine::PowerOff{};
      }
    };
    try {
      program->run();
      exit_code = 0;
    } catch (const machine::PowerOff& off) {
      exit_code = off.exit_code;
    }
  }
  bool cues_left() const { return !cues_.empty(); }

 private:
  static constexpr int kIdlePolls = 1000;
  std::vector<std::pair<std::function<bool()>, std::function<void()>>> cues_;
  std::deque<machine::KeyStroke> keys_;
  int idle_polls_ = 0;
};

}  // namespace kestrand::testing
