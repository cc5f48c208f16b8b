// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/screen/shown_picture.h"
#include "app/kestrand.h"
#include "host/web/page_events.h"
#include "machine/frame.h"
#include "machine/host.h"
#include "machine/pc.h"

namespace kestrand::host {

// The host of the web page: the page's queued input into the PC's devices as the program
// reads them, the picture onto the canvas at most once a frame, tones to Web Audio, and
// control back to the browser whenever the program only waits.
class WebHost final : public machine::Host {
 public:
  WebHost();
  void attach(machine::Pc& pc, const ProgramStatus& program) {
    pc_ = &pc;
    program_ = &program;
  }

  void poll(machine::PollKind kind) override;
  uint64_t now_us() const override;
  void tone(double frequency_hz, double length_ticks) override;

 private:
  bool deliver(uint64_t now);
  void handle(const PageEvent& event);
  void key_down(const PageEvent& event);
  bool press_is_fresh(uint64_t now) const;
  void paint_if_due(uint64_t now);
  int wait_ms(uint64_t now, uint64_t longest_us) const;
  void tell_page();

  double start_ms_;
  machine::Pc* pc_ = nullptr;
  const ProgramStatus* program_ = nullptr;
  // What the page was last told of the program, so it hears only of changes.
  std::optional<machine::KeyReading> told_reading_;
  std::string told_title_;
  std::unique_ptr<machine::Frame> frame_;
  std::optional<ShownPicture> shown_;  // what the last frame showed
  uint64_t last_paint_us_ = 0;
  uint64_t last_yield_us_ = 0;
  uint64_t clock_us_ = 0;  // the host's own reading of the clock, see poll
  int polls_on_clock_ = 0;
  int idle_polls_ = 0;
  std::optional<PageEvent> held_;  // an event waiting until the program can take it
  uint64_t press_us_ = 0;
  int mouse_polls_since_press_ = 0;
};

}  // namespace kestrand::host
