// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/virtual_host.h"

#include <algorithm>
#include <csignal>

#include "host/cli/end_signals.h"
#include "host/cli/outputs.h"
#include "host/screen/png_writer.h"

namespace kestrand::host {

namespace {

// Mouse polls in a row, and none of anything else, after the last change: a loop that
// reads only the mouse, and has had time to take in what changed.
constexpr uint64_t kSettlePolls = 16;
// Polls in a whole number of rounds of every loop of one to eight polls.
constexpr uint64_t kWholeRounds = 840;
// With no wait under way and nothing changing for this long (10 s of virtual time), the
// run has stalled or the program times something long: the clock strides, doubling.
constexpr uint64_t kIdlePolls = 100'000;
constexpr uint64_t kLongestStrideUs = 60ull * 60 * 1'000'000;
// A key left unread over this many mouse polls in a row has met a loop that reads only
// the mouse (a drag, a freehand stroke); what follows it in the script goes ahead.
constexpr uint64_t kMouseOnlyPolls = 32;

}  // namespace

void VirtualClockHost::end_if_signalled() {
  if (const int signal = EndSignals::ending()) {
    ending_ = EndForSignal(program_, signal);
    throw machine::PowerOff{ending_->exit_code};
  }
}

void VirtualClockHost::outside_wait() { end_if_signalled(); }

void VirtualClockHost::poll(machine::PollKind kind) {
  end_if_signalled();
  if (key_unread_ && pc_->keyboard.buffer_empty()) {
    key_unread_ = false;
    quiet_polls_ = 0;
  }
  if (kind == machine::PollKind::Keyboard) mouse_only_polls_ = 0;
  else if (kind == machine::PollKind::Mouse) ++mouse_only_polls_;
  advance_clock(kind);
  if (now_us_ >= kRunLimitUs) throw machine::PowerOff{3};
  run_steps();
  // A signal sent by the last line must end the run as a signal, not as a finished script.
  end_if_signalled();
  if (kind == machine::PollKind::Keyboard && script_done() && pc_->keyboard.buffer_empty()) {
    throw machine::PowerOff{0};
  }
}

void VirtualClockHost::advance_clock(machine::PollKind kind) {
  ++quiet_polls_;
  mouse_polls_in_a_row_ = kind == machine::PollKind::Mouse ? mouse_polls_in_a_row_ + 1 : 0;
  if (quiet_polls_ <= kIdlePolls) idle_stride_us_ = kPollStepUs;
  now_us_ += waiting_ ? kPollStepUs : idle_stride_us_;
  if (!waiting_ && quiet_polls_ > kIdlePolls) idle_stride_us_ = std::min(2 * idle_stride_us_, kLongestStrideUs);
  if (!waiting_ || now_us_ >= wait_end_us_) return;
  // A program asking for a key is idle: the clock jumps to the wait's end.
  if (kind == machine::PollKind::Keyboard) {
    now_us_ = wait_end_us_;
    return;
  }
  // A loop that reads only the mouse cannot tell the time, so the clock jumps there too,
  // by whole rounds of any loop of up to eight polls: the wait ends at the same poll of
  // the loop's round as step by step, and the program sees exactly what it would have.
  // Loops that read the clock (a click window, a tone) see it pass step by step.
  if (mouse_polls_in_a_row_ <= kSettlePolls) return;
  const uint64_t polls_left = (wait_end_us_ - now_us_ + kPollStepUs - 1) / kPollStepUs;
  now_us_ += (polls_left - 1) / kWholeRounds * kWholeRounds * kPollStepUs;
}

void VirtualClockHost::run_steps() {
  if (waiting_) {
    if (now_us_ < wait_end_us_) return;
    waiting_ = false;
  }
  while (next_ < steps_.size() && may_run()) {
    quiet_polls_ = 0;
    mouse_polls_in_a_row_ = 0;
    if (!run(steps_[next_++])) return;
  }
}

bool VirtualClockHost::may_run() const {
  // Normally a step waits until the program has read the last key, so that keys, shift
  // and the mouse reach it in the order of the script. In a loop that reads only the mouse, what follows goes ahead: a key reaches whichever
  // loop reads keys next, as typing ahead does, and once the buffer is full further keys
  // are dropped with a beep, as on a PC.
  return pc_->keyboard.buffer_empty() || mouse_only_polls_ >= kMouseOnlyPolls;
}

bool VirtualClockHost::run(const Step& step) {
  machine::Pc& pc = *pc_;
  switch (step.kind) {
    case StepKind::Key:
      if (pc.keyboard.push(step.key)) key_unread_ = true;
      return true;
    case StepKind::Shift: {
      const uint8_t flags = pc.keyboard.shift_flags();
      pc.keyboard.set_shift_flags(step.down ? flags | machine::shift_flag::kLeftShift
                                            : flags & ~machine::shift_flag::kLeftShift);
      return true;
    }
    case StepKind::MouseMove:
      pc.mouse.move_to(step.x, step.y);
      return true;
    case StepKind::Button:
      pc.mouse.set_button(step.button, step.down);
      return true;
    case StepKind::Wheel:
      pc.mouse.turn_wheel(step.notches);
      return true;
    case StepKind::Wait:
      waiting_ = step.length_us > 0;
      wait_end_us_ = now_us_ + step.length_us;
      return !waiting_;
    case StepKind::Shot:
      if (const base::WriteResult written = WriteScreenshot(pc.video, step.file); !written.ok()) {
        failures_.push_back(Unwritten(step.file, written));
      }
      return true;
    case StepKind::Signal:
      std::raise(step.signal);
      return true;
  }
  return true;
}

int VirtualClockHost::current_line() const {
  if (steps_.empty()) return 0;
  if (waiting_) return steps_[next_ - 1].line;
  if (next_ < steps_.size()) return steps_[next_].line;
  return steps_.back().line;
}

}  // namespace kestrand::host
