// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "host/screen/poll_timing.h"
#include "host/screen/window_title.h"
#include "host/sdl/key_map.h"
#include "host/web/page_bridge.h"
#include "host/web/page_keys.h"
#include "machine/clock.h"
#include "machine/utf8.h"

namespace kestrand::host {

namespace {

using machine::MouseButtonId;

// The browser shows at most one picture per display frame.
constexpr uint64_t kFrameUs = 16'667;
// Polls without input before the host gives control back to the browser, and the longest
// stretch of busy work before it lets the browser run (paint, take input) all the same.
constexpr int kBusyPolls = 8;
constexpr uint64_t kLongestBusyUs = kFrameUs;
// The browser's clock costs more to read than a poll's own work, so while input keeps
// coming the host reads it only every few polls; nothing it times is that fine.
constexpr int kPollsPerClockRead = 8;
std::optional<MouseButtonId> ButtonOf(int page_button) {
  switch (page_button) {
    case 0: return MouseButtonId::Left;
    case 1: return MouseButtonId::Middle;
    case 2: return MouseButtonId::Right;
    default: return std::nullopt;
  }
}

}  // namespace

WebHost::WebHost() : start_ms_(emscripten_get_now()), frame_(std::make_unique<machine::Frame>()) {}

uint64_t WebHost::now_us() const { return uint64_t((emscripten_get_now() - start_ms_) * 1000.0); }

void WebHost::tone(double frequency_hz, double length_ticks) {
  PageTone(frequency_hz, length_ticks / machine::kTicksPerSecond);
}

void WebHost::poll(machine::PollKind kind) {
  // Removals and renames reach the browser's storage before the program shows its next
  // screen; saves have been synced by their own flush already.
  if (PageDriveChanged()) PageSyncDrive();
  const bool busy = idle_polls_ < kBusyPolls;
  if (!busy || ++polls_on_clock_ >= kPollsPerClockRead) {
    clock_us_ = now_us();
    polls_on_clock_ = 0;
  }
  uint64_t now = clock_us_;
  bool events = deliver(now);
  paint_if_due(now);
  if (!events && ++idle_polls_ >= kBusyPolls) {
    tell_page();
    PageWait(wait_ms(now, LongestSleepUs(kind)));
    now = clock_us_ = last_yield_us_ = now_us();
    events = deliver(now);
    paint_if_due(now);
  } else if (now - last_yield_us_ >= kLongestBusyUs) {
    PageWait(0);
    clock_us_ = last_yield_us_ = now_us();
  }
  if (events) idle_polls_ = 0;
  if (kind == machine::PollKind::Mouse) ++mouse_polls_since_press_;
}

// Hands queued events to the devices in order, as far as the program can take them now:
// a key waits until the keyboard buffer is empty, so each key meets the shift state it
// was typed with, and a release waits while its press is still fresh.
bool WebHost::deliver(uint64_t now) {
  bool any = false;
  for (;;) {
    if (!held_) held_ = TakePageEvent();
    if (!held_) break;
    const PageEvent& event = *held_;
    if (event.kind == PageEvent::Kind::KeyDown && !pc_->keyboard.buffer_empty()) break;
    if (event.kind == PageEvent::Kind::Release && press_is_fresh(now)) break;
    if (event.kind == PageEvent::Kind::Press) {
      press_us_ = now;
      mouse_polls_since_press_ = 0;
    }
    handle(event);
    held_.reset();
    any = true;
  }
  return any;
}

bool WebHost::press_is_fresh(uint64_t now) const {
  return mouse_polls_since_press_ < kPressSeenPolls && now - press_us_ < kLongestPressHoldUs;
}

void WebHost::handle(const PageEvent& event) {
  switch (event.kind) {
    case PageEvent::Kind::KeyDown:
      key_down(event);
      break;
    case PageEvent::Kind::KeyUp:
      pc_->keyboard.set_shift_flags(ShiftFlags(PageKeyModifiers(event.modifiers)));
      break;
    case PageEvent::Kind::Move:
    case PageEvent::Kind::Press:
    case PageEvent::Kind::Release:
      pc_->mouse.move_to_screen_pixel(event.x, event.y);
      if (event.kind == PageEvent::Kind::Move) break;
      if (const auto button = ButtonOf(event.button)) {
        pc_->mouse.set_button(*button, event.kind == PageEvent::Kind::Press);
      }
      break;
  }
}

void WebHost::key_down(const PageEvent& event) {
  // Option is the character while the program reads text, else Alt for the key's place.
  const bool option = (event.modifiers & page_modifier::kOption) != 0;
  const bool makes_character =
      (event.modifiers & page_modifier::kAltGraph) != 0 || (option && pc_->keyboard.reading().kind == machine::KeyReading::Kind::TextField);
  const char letter = option && !makes_character                       ? 0
                      : event.character >= 'A' && event.character <= 'Z' ? char(event.character - 'A' + 'a')
                      : event.character < 0x80                          ? char(event.character)
                                                                        : 0;
  const SDL_Keysym sym = PageKeysym(event.code.data(), letter, event.modifiers);
  pc_->keyboard.set_shift_flags(ShiftFlags(makes_character ? WithoutCharacterShift(sym.mod) : sym.mod));
  const KeyPress press = MapKeyDown(sym, makes_character);
  if (press.kind == KeyPress::Kind::Stroke) {
    pc_->keyboard.push(press.stroke);
  } else if (press.kind == KeyPress::Kind::Text && event.character != 0) {
    std::string text;
    machine::AppendUtf8(text, event.character);
    for (const machine::KeyStroke& stroke : MapText(text)) pc_->keyboard.push(stroke);
  }
}

// Only while the program waits, so a burst of keys costs nothing here.
void WebHost::tell_page() {
  const machine::KeyReading reading = pc_->keyboard.reading();
  if (told_reading_ != reading) {
    PageReading(reading);
    told_reading_ = reading;
  }
  const std::string title = WindowTitle(program_->drawing_name(), program_->unsaved_changes());
  if (title != told_title_) {
    PageTitle(title, program_->drawing_named());
    told_title_ = title;
  }
}

void WebHost::paint_if_due(uint64_t now) {
  // Most polls come within a frame of the last picture: they need not know what it
  // would show now (the pointer's masks, the cursor) to know that it waits.
  if (shown_ && now < last_paint_us_ + kFrameUs) return;
  const ShownPicture want = WantedPicture(*pc_, now);
  if (shown_ == want) return;
  ComposePicture(*pc_, want, *frame_);
  PagePaint(*frame_);
  shown_ = want;
  last_paint_us_ = now;
}

int WebHost::wait_ms(uint64_t now, uint64_t longest_us) const {
  uint64_t wake = now + longest_us;
  const ShownPicture want = WantedPicture(*pc_, now);
  if (shown_ != want) wake = std::min(wake, last_paint_us_ + kFrameUs);
  if (want.cursor_visible) wake = std::min(wake, NextBlinkUs(now));
  return wake <= now ? 0 : int((wake - now + 999) / 1000);
}

}  // namespace kestrand::host
