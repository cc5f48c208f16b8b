// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/sdl_host.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <utility>

#include "app/ending.h"
#include "host/cli/dropped_drawing.h"
#include "host/cli/end_signals.h"
#include "host/screen/png_writer.h"
#include "host/screen/poll_timing.h"
#include "host/screen/window_title.h"
#include "host/sdl/key_map.h"
#include "host/sdl/letterbox.h"
#include "host/sdl/quit_question.h"
#include "host/sdl/screenshot_name.h"
#include "base/file_writer.h"
#include "machine/clock.h"

namespace kestrand::host {

namespace {

using machine::MouseButtonId;

// Polls without input that the program gets before the host starts to sleep in them:
// enough for the program to answer one event, few enough that waiting costs nothing.
constexpr int kBusyPolls = 8;
// Long enough to read a path in the title, short enough not to outstay its news.
constexpr uint64_t kNoticeUs = 6'000'000;

std::optional<MouseButtonId> ButtonOf(uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return MouseButtonId::Left;
    case SDL_BUTTON_RIGHT: return MouseButtonId::Right;
    case SDL_BUTTON_MIDDLE: return MouseButtonId::Middle;
    default: return std::nullopt;
  }
}

}  // namespace

SdlHost::SdlHost() : start_(std::chrono::steady_clock::now()), frame_(std::make_unique<machine::Frame>()) {}

void SdlHost::attach(machine::Pc& pc, ProgramStatus& program, Display& display, SpeakerAudio& audio,
                     bool drive_c_fixed) {
  pc_ = &pc;
  drive_c_fixed_ = drive_c_fixed;
  program_ = &program;
  display_ = &display;
  audio_ = &audio;
  alt_gr_.watch(display.window());
  SDL_StartTextInput();
}

uint64_t SdlHost::now_us() const {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

void SdlHost::tone(double frequency_hz, double length_ticks) {
  audio_->play(frequency_hz, length_ticks / machine::kTicksPerSecond);
}

void SdlHost::end_if_signalled() {
  const int signal = EndSignals::ending();
  if (signal == 0) return;
  const Ending ending = EndForSignal(program_, signal);
  if (!ending.message.empty()) std::cerr << "kestrand: " << ending.message << std::endl;
  throw machine::PowerOff{ending.exit_code};
}

void SdlHost::tell(const std::string& what) {
  if (!display_) return;
  notice_ = what;
  notice_until_us_ = now_us() + kNoticeUs;
  show_title();
}

void SdlHost::end_notice_if_due(uint64_t now) {
  if (!notice_until_us_ || now < *notice_until_us_) return;
  notice_.clear();
  notice_until_us_.reset();
}

void SdlHost::poll(machine::PollKind kind) {
  end_if_signalled();
  // The drawing the close question asked a name for is on the disk.
  if (program_->saved_to_close()) throw machine::PowerOff{0};
  end_notice_if_due(now_us());
  // Ctrl-C in the terminal asks as closing the window does.
  if (EndSignals::take_interrupt()) close_requested();
  bool events = drain_events();
  audio_->settle();
  show_title();
  present_if_due(now_us());
  // A held release is let go within a few polls: no sleeping until then.
  if (!events && !held_release_ && ++idle_polls_ >= kBusyPolls) {
    const int ms = wait_ms(now_us(), LongestSleepUs(kind));
    if (ms > 0 && SDL_WaitEventTimeout(nullptr, ms)) events = drain_events();
    present_if_due(now_us());
  }
  if (events) idle_polls_ = 0;
  if (kind == machine::PollKind::Mouse) ++mouse_polls_since_press_;
}

void SdlHost::outside_wait() {
  end_if_signalled();
  if (EndSignals::take_interrupt()) close_requested();
  drain_events();
  audio_->settle();
  present_if_due(now_us());
}

bool SdlHost::drain_events() {
  bool any = false;
  SDL_Event event;
  for (;;) {
    if (held_release_) {
      event = *held_release_;
      held_release_.reset();
    } else if (!SDL_PollEvent(&event)) {
      break;
    }
    if (event.type == SDL_MOUSEBUTTONUP && press_is_fresh()) {
      // The program reads the buttons in a polling loop: a click shorter than one round
      // of it would go unseen, which never happens to a hand on a real mouse. The
      // release, and all that came after it, waits.
      held_release_ = event;
      break;
    }
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      press_us_ = now_us();
      mouse_polls_since_press_ = 0;
    }
    handle(event);
    any = true;
  }
  return any;
}

bool SdlHost::press_is_fresh() const {
  return mouse_polls_since_press_ < kPressSeenPolls && now_us() - press_us_ < kLongestPressHoldUs;
}

void SdlHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      close_requested();
      break;
    case SDL_WINDOWEVENT:
      picture_stale_ = true;
      break;
    case SDL_DROPFILE:
      drop_.emplace_back(event.drop.file);
      SDL_free(event.drop.file);
      break;
    case SDL_DROPTEXT:
      SDL_free(event.drop.file);
      break;
    case SDL_DROPCOMPLETE:
      dropped();
      break;
    case SDL_SYSWMEVENT:
      alt_gr_.take(*event.syswm.msg);
      break;
    case SDL_KEYDOWN:
      key_down(event.key);
      break;
    case SDL_KEYUP: {
      const uint16_t mod = event.key.keysym.mod;
      pc_->keyboard.set_shift_flags(ShiftFlags(alt_gr_.held() ? WithoutCharacterShift(mod) : mod));
      break;
    }
    case SDL_TEXTINPUT:
      if (suppress_text_) break;
      for (const machine::KeyStroke& stroke : MapText(event.text.text)) pc_->keyboard.push(stroke);
      break;
    case SDL_MOUSEMOTION:
      move_pointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      move_pointer(event.button.x, event.button.y);
      if (const auto button = ButtonOf(event.button.button)) {
        pc_->mouse.set_button(*button, event.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_MOUSEWHEEL: {
      // SDL counts away from the user positive, unless the desktop flips it.
      const int away = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      pc_->mouse.turn_wheel(-away);
      break;
    }
    default:
      break;
  }
}

void SdlHost::key_down(const SDL_KeyboardEvent& key) {
  const SDL_Keysym& sym = key.keysym;
  const bool alt_gr = alt_gr_.held();
  const uint16_t mod = alt_gr ? WithoutCharacterShift(sym.mod) : sym.mod;
  pc_->keyboard.set_shift_flags(ShiftFlags(mod));
  const bool alt = (mod & KMOD_ALT) != 0, ctrl = (mod & KMOD_CTRL) != 0;
  // Host keys never reach the program; held down they act once.
  if (alt && !ctrl && (sym.scancode == SDL_SCANCODE_RETURN || sym.scancode == SDL_SCANCODE_KP_ENTER)) {
    if (!key.repeat) display_->toggle_fullscreen();
    suppress_text_ = true;
    return;
  }
  if (ctrl && !alt && sym.scancode == SDL_SCANCODE_F5) {
    if (!key.repeat) take_screenshot();
    suppress_text_ = true;
    return;
  }
  const KeyPress press = MapKeyDown(sym, alt_gr);
  suppress_text_ = press.kind != KeyPress::Kind::Text;
  // A full buffer drops the key, as the BIOS does.
  if (press.kind == KeyPress::Kind::Stroke) pc_->keyboard.push(press.stroke);
}

void SdlHost::move_pointer(int window_x, int window_y) {
  const PicturePoint point = PictureAt(display_->letterbox(), window_x, window_y);
  pc_->mouse.move_to_screen_pixel(point.x, point.y);
}

void SdlHost::dropped() {
  std::string error;
  if (const auto drawing = PlaceDropped(std::exchange(drop_, {}), pc_->dos, drive_c_fixed_, error)) {
    program_->open_dropped(drawing->new_drive_c, drawing->dos_path);
    return;
  }
  std::cerr << "kestrand: " << error << "\n";
  tell(error);
}

void SdlHost::close_requested() {
  bool quit = true;
  if (program_->unsaved_changes()) {
    const bool named = program_->drawing_named();
    const CloseAnswer answer = AskBeforeClosing(display_->window(), named);
    end_if_signalled();
    if (answer == CloseAnswer::Save && !named) {
      // The name is typed in the program; the window goes once the drawing is saved.
      program_->save_under_new_name();
      quit = false;
    } else {
      // Only a drawing that is safely on the disk may go with the window.
      quit = answer == CloseAnswer::Discard || (answer == CloseAnswer::Save && program_->save_drawing());
      if (answer == CloseAnswer::Save && !quit) TellSaveFailed(display_->window());
    }
  }
  if (!quit) {
    picture_stale_ = true;
    return;
  }
  throw machine::PowerOff{0};
}

void SdlHost::show_title() {
  const std::string title = WindowTitle(program_->drawing_name(), program_->unsaved_changes(), notice_);
  if (title == title_) return;
  title_ = title;
  SDL_SetWindowTitle(display_->window(), title.c_str());
}

void SdlHost::take_screenshot() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  base::WriteResult written;
  const auto write = [&](int fd) { return WriteScreenshot(pc_->video, fd); };
  const auto path =
      error ? std::nullopt : base::CreateFirstFree(folder, ScreenshotName, kLastScreenshotNumber, write, written);
  if (!path) {
    // Worded to follow "screenshot", as a file's reason follows its name.
    const std::string why = error ? "cannot be written: " + error.message()
                            : written.ok() ? "has no number left" : written.reason();
    std::cerr << "kestrand: a screenshot in the current folder " << why << "\n";
    tell("screenshot " + why);
    return;
  }
  std::cout << "kestrand: screenshot saved as " << path->string() << std::endl;
  tell("screenshot saved as " + path->string());
}

void SdlHost::present_if_due(uint64_t now) {
  const ShownPicture want = WantedPicture(*pc_, now);
  if (!picture_stale_ && shown_ == want) return;
  if (shown_ && now < last_present_us_ + display_->frame_interval_us()) return;
  ComposePicture(*pc_, want, *frame_);
  display_->show(*frame_);
  shown_ = want;
  picture_stale_ = false;
  last_present_us_ = now;
}

int SdlHost::wait_ms(uint64_t now, uint64_t longest_us) const {
  uint64_t wake = now + longest_us;
  const ShownPicture want = WantedPicture(*pc_, now);
  if (picture_stale_ || shown_ != want) wake = std::min(wake, last_present_us_ + display_->frame_interval_us());
  if (want.cursor_visible) wake = std::min(wake, NextBlinkUs(now));
  if (notice_until_us_) wake = std::min(wake, *notice_until_us_);
  return wake <= now ? 0 : int((wake - now + 999) / 1000);
}

}  // namespace kestrand::host
