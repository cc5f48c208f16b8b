#include "host/headless/virtual_host.h"

#include "host/common/png_writer.h"

namespace kestrand::host {

void VirtualClockHost::poll(platform::PollKind kind) {
  now_us_ += kPollStepUs;
  // Only a program asking for input is idle; mouse and clock polls may be timing a
  // click or a tone, and must see the virtual time pass step by step.
  if (waiting_ && kind == platform::PollKind::Keyboard && now_us_ < wait_end_us_) now_us_ = wait_end_us_;
  if (now_us_ >= kRunLimitUs) throw platform::PowerOff{3};
  run_steps();
  if (kind == platform::PollKind::Keyboard && script_done() && pc_->keyboard.buffer_empty()) {
    throw platform::PowerOff{0};
  }
}

void VirtualClockHost::run_steps() {
  if (waiting_) {
    if (now_us_ < wait_end_us_) return;
    waiting_ = false;
  }
  // A step waits until the program has read the last key, so that keys, shift and the
  // mouse reach it in the order of the script.
  while (next_ < steps_.size() && pc_->keyboard.buffer_empty()) {
    if (!run(steps_[next_++])) return;
  }
}

bool VirtualClockHost::run(const Step& step) {
  platform::Pc& pc = *pc_;
  switch (step.kind) {
    case StepKind::Key:
      pc.keyboard.push(step.key);  // the buffer is empty, so it always takes the key
      return true;
    case StepKind::Shift: {
      const uint8_t flags = pc.keyboard.shift_flags();
      pc.keyboard.set_shift_flags(step.down ? flags | platform::shift_flag::kLeftShift
                                            : flags & ~platform::shift_flag::kLeftShift);
      return true;
    }
    case StepKind::MouseMove:
      pc.mouse.move_to(step.x, step.y);
      return true;
    case StepKind::Button:
      pc.mouse.set_button(step.button, step.down);
      return true;
    case StepKind::Wait:
      waiting_ = step.length_us > 0;
      wait_end_us_ = now_us_ + step.length_us;
      return !waiting_;
    case StepKind::Shot:
      if (!WriteScreenshot(pc.video, step.file)) failures_.push_back(step.file);
      return true;
  }
  return true;
}

}  // namespace kestrand::host
