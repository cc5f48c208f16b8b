// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/mouse.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrand::machine {

namespace {

// A plain arrow, hot spot at its tip: screen mask words, then pointer mask words.
constexpr std::array<uint16_t, 32> kArrow = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F,
    0x003F, 0x01FF, 0x10FF, 0x387F, 0xF87F, 0xFC3F, 0xFE7F, 0xFFFF,
    0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00,
    0x7F80, 0x7C00, 0x4600, 0x0300, 0x0300, 0x0180, 0x0000, 0x0000,
};

struct Ranges {
  int x_max;
  int y_max;
};

// What a driver sets up for a screen: 640 x 200 units on the text screen, pixels on
// the graphics screen.
Ranges default_ranges(VideoMode mode) {
  if (mode == VideoMode::Ega640x350) return {kScreenWidthPx - 1, kScreenHeightPx - 1};
  return {kTextColumns * 8 - 1, kTextRows * 8 - 1};
}

}  // namespace

Mouse::Mouse(Host& host, const Video& video)
    : host_(host), video_(video), mode_seen_(video.mode()), masks_(kArrow) {
  reset();
}

void Mouse::follow_mode() {
  if (video_.mode() == mode_seen_) return;
  // Resident drivers hook the BIOS mode set and take the new screen's size.
  mode_seen_ = video_.mode();
  const Ranges ranges = default_ranges(mode_seen_);
  x_min_ = 0;
  x_max_ = ranges.x_max;
  y_min_ = 0;
  y_max_ = ranges.y_max;
  clamp_position();
}

void Mouse::clamp_position() {
  x_ = std::clamp(x_, x_min_, x_max_);
  y_ = std::clamp(y_, y_min_, y_max_);
}

void Mouse::reset() {
  follow_mode();
  const Ranges ranges = default_ranges(mode_seen_);
  hide_counter_ = -1;
  x_min_ = 0;
  x_max_ = ranges.x_max;
  y_min_ = 0;
  y_max_ = ranges.y_max;
  x_ = (ranges.x_max + 1) / 2;
  y_ = (ranges.y_max + 1) / 2;
  press_counts_ = {};
  wheel_notches_ = 0;
  masks_ = kArrow;
  hot_x_ = 0;
  hot_y_ = 0;
}

void Mouse::show() {
  follow_mode();
  if (hide_counter_ < 0) ++hide_counter_;
}

void Mouse::hide() {
  follow_mode();
  --hide_counter_;
}

MouseState Mouse::state() {
  host_.poll(PollKind::Mouse);
  follow_mode();
  return {buttons_, x_, y_};
}

int Mouse::presses(MouseButtonId button) {
  host_.poll(PollKind::Mouse);
  follow_mode();
  const auto index = static_cast<size_t>(button);
  return std::exchange(press_counts_[index], 0);
}

int Mouse::wheel_turned() {
  host_.poll(PollKind::Mouse);
  return std::exchange(wheel_notches_, 0);
}

void Mouse::set_x_range(int min, int max) {
  follow_mode();
  // Drivers accept the limits in either order.
  x_min_ = std::min(min, max);
  x_max_ = std::max(min, max);
  clamp_position();
}

void Mouse::set_y_range(int min, int max) {
  follow_mode();
  y_min_ = std::min(min, max);
  y_max_ = std::max(min, max);
  clamp_position();
}

void Mouse::set_graphics_pointer(int hot_x, int hot_y, const std::array<uint16_t, 32>& masks) {
  follow_mode();
  hot_x_ = hot_x;
  hot_y_ = hot_y;
  masks_ = masks;
}

void Mouse::move_to(int x, int y) {
  follow_mode();
  x_ = x;
  y_ = y;
  clamp_position();
}

void Mouse::set_button(MouseButtonId button, bool down) {
  follow_mode();
  const auto bit = static_cast<uint16_t>(1u << static_cast<unsigned>(button));
  const bool was_down = (buttons_ & bit) != 0;
  if (down && !was_down) ++press_counts_[static_cast<size_t>(button)];
  buttons_ = down ? (buttons_ | bit) : (buttons_ & ~bit);
}

void Mouse::turn_wheel(int notches_toward_user) { wheel_notches_ += notches_toward_user; }

void Mouse::move_to_screen_pixel(double px, double py) {
  follow_mode();
  const double units_y = mode_seen_ == VideoMode::Ega640x350
                             ? py
                             : py * (kTextRows * 8) / kScreenHeightPx;
  // A window host may report points far outside the picture; keep them in int range.
  const auto to_units = [](double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(std::floor(std::clamp(v, -1e6, 1e6)));
  };
  move_to(to_units(px), to_units(units_y));
}

}  // namespace kestrand::machine
