// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kestrand.h"
#include "host/screen/shown_picture.h"
#include "host/sdl/audio.h"
#include "host/sdl/display.h"
#include "host/sdl/x11_keys.h"
#include "machine/frame.h"
#include "machine/host.h"
#include "machine/pc.h"

namespace kestrand::host {

// The host of a desktop window: desktop input into the PC's devices, the PC's picture
// and tones out, and sleep while the program only waits.
class SdlHost final : public machine::Host {
 public:
  SdlHost();
  // `program` answers whether closing the window would lose changes, writes the rescue
  // copy when a signal ends it, and takes the drawings dropped on the window (which may
  // not move drive C when it is fixed).
  void attach(machine::Pc& pc, ProgramStatus& program, Display& display, SpeakerAudio& audio, bool drive_c_fixed);

  // Shows what just happened in the window's title for a few seconds (where a print or a
  // screenshot went), for a user who has no terminal to read it in.
  void tell(const std::string& what);

  void poll(machine::PollKind kind) override;
  uint64_t now_us() const override;
  void tone(double frequency_hz, double length_ticks) override;
  // The host's turn while the program waits on the world outside the machine: the
  // window is drawn, closes and takes screenshots, and the signals are answered.
  void outside_wait();

 private:
  bool drain_events();
  bool press_is_fresh() const;
  void handle(const SDL_Event& event);
  void key_down(const SDL_KeyboardEvent& key);
  void move_pointer(int window_x, int window_y);
  void close_requested();
  // The files of a drop from the file manager, once it is complete.
  void dropped();
  // On SIGTERM or SIGHUP: the rescue copy of unsaved changes, then the end.
  void end_if_signalled();
  void take_screenshot();
  void end_notice_if_due(uint64_t now);
  // The title follows the drawing's name and its unsaved changes, or tells a notice.
  void show_title();
  void present_if_due(uint64_t now);
  int wait_ms(uint64_t now, uint64_t longest_us) const;

  std::chrono::steady_clock::time_point start_;
  machine::Pc* pc_ = nullptr;
  ProgramStatus* program_ = nullptr;
  Display* display_ = nullptr;
  SpeakerAudio* audio_ = nullptr;
  std::unique_ptr<machine::Frame> frame_;
  std::optional<ShownPicture> shown_;  // what the last frame showed
  bool picture_stale_ = true;  // the window needs a new frame whatever the PC shows
  uint64_t last_present_us_ = 0;
  int idle_polls_ = 0;
  std::string title_;
  bool suppress_text_ = false;
  std::optional<SDL_Event> held_release_;
  uint64_t press_us_ = 0;
  int mouse_polls_since_press_ = 0;
  std::optional<uint64_t> notice_until_us_;  // while the title tells something
  std::string notice_;
  X11AltGr alt_gr_;
  bool drive_c_fixed_ = false;
  std::vector<std::filesystem::path> drop_;  // the files of a drop under way
};

}  // namespace kestrand::host
