// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ending.h"
#include "app/kestrand.h"
#include "host/cli/tone.h"
#include "host/headless/script.h"
#include "machine/host.h"
#include "machine/pc.h"

namespace kestrand::host {

inline constexpr uint64_t kPollStepUs = 100;
inline constexpr uint64_t kRunLimitUs = 24ull * 60 * 60 * 1'000'000;

// A host on a virtual clock that plays a script into the PC as the program polls.
// Every poll moves the clock on a little, so every waiting loop of the program ends;
// where nothing can happen for a while, the clock jumps, so no run takes long.
class VirtualClockHost : public machine::Host {
 public:
  explicit VirtualClockHost(std::vector<Step> steps) : steps_(std::move(steps)) {}
  void attach(machine::Pc& pc) { pc_ = &pc; }
  // The program to ask for a rescue copy when the runner is ended by a signal.
  void watch(ProgramStatus& program) { program_ = &program; }

  void poll(machine::PollKind kind) override;
  // The host's turn while the program waits on the world outside the machine: only the
  // end signals are answered, so the virtual clock and the script stay where they are.
  void outside_wait();
  uint64_t now_us() const override { return now_us_; }
  void tone(double frequency_hz, double length_ticks) override { tones_.push_back({frequency_hz, length_ticks}); }

  const std::vector<Tone>& tones() const { return tones_; }
  // Screenshots of `shot` lines that could not be written, each with why.
  const std::vector<std::string>& failures() const { return failures_; }
  bool script_done() const { return next_ == steps_.size() && !waiting_; }
  // The script line the run has got to: the line under way or next, or the last one once
  // all have run; 0 for a script without steps.
  int current_line() const;
  // How the run ended when a signal ended it: set before the power went off.
  const std::optional<Ending>& ending() const { return ending_; }

 private:
  // On SIGTERM, SIGHUP or SIGINT: the rescue copy of unsaved changes, then the end.
  void end_if_signalled();
  void advance_clock(machine::PollKind kind);
  void run_steps();
  // Whether the next step may run now; a key unread holds back what follows it.
  bool may_run() const;
  // Carries out one step; false when it has to wait for a later poll.
  bool run(const Step& step);

  std::vector<Step> steps_;
  size_t next_ = 0;
  bool waiting_ = false;
  uint64_t wait_end_us_ = 0;
  uint64_t now_us_ = 0;
  // Polls since anything changed (a step ran, the program took a key), and the clock's
  // stride once nothing has for long.
  uint64_t quiet_polls_ = 0;
  uint64_t idle_stride_us_ = kPollStepUs;
  // Mouse polls since the last keyboard poll: a loop that reads only the mouse.
  uint64_t mouse_only_polls_ = 0;
  uint64_t mouse_polls_in_a_row_ = 0;
  bool key_unread_ = false;
  machine::Pc* pc_ = nullptr;
  ProgramStatus* program_ = nullptr;
  std::optional<Ending> ending_;
  std::vector<Tone> tones_;
  std::vector<std::string> failures_;
};

}  // namespace kestrand::host
