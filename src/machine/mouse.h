// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

#include "machine/host.h"
#include "machine/video.h"

namespace kestrand::machine {

struct MouseState {
  uint16_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
  int x = 0;
  int y = 0;
};

enum class MouseButtonId { Left = 0, Right = 1, Middle = 2 };

// INT 33h-style driver. Positions are driver units: pixels on the graphics screen, 8 units
// a cell on the text screen (640 x 200). When the video mode changes the ranges follow the
// new screen, as resident drivers do.
class Mouse {
 public:
  Mouse(Host& host, const Video& video);

  // Program side; the function numbers of the driver in brackets.
  // (0) hidden, centred, default ranges of the current screen, arrow pointer, no presses.
  void reset();
  // (1) and (2): the driver's hide counter. Reset leaves it at -1; show counts up to at
  // most 0 (visible), every hide counts down, so two hides need two shows.
  void show();
  void hide();
  MouseState state();                           // (3) polls the host
  int presses(MouseButtonId button);            // (5) since the last call; resets the count
  void set_x_range(int min, int max);           // (7)
  void set_y_range(int min, int max);           // (8)
  void set_graphics_pointer(int hot_x, int hot_y, const std::array<uint16_t, 32>& masks);  // (9)
  // The wheel, as wheel drivers report it: notches turned since the last call, toward
  // the user (down the page) counting positive; resets the count.
  int wheel_turned();

  // Host side.
  void move_to(int x, int y);  // clamped to the ranges
  void set_button(MouseButtonId button, bool down);
  void turn_wheel(int notches_toward_user);
  // Driver position for a point on the 640 x 350 picture of the current screen.
  void move_to_screen_pixel(double px, double py);

  // What a host needs to draw the pointer. The masks and hot spot shape it on the graphics
  // screen; on the text screen drivers mark the cell under the pointer instead.
  bool pointer_visible() const { return hide_counter_ == 0; }
  int x() const { return x_; }
  int y() const { return y_; }
  const std::array<uint16_t, 32>& masks() const { return masks_; }
  int hot_x() const { return hot_x_; }
  int hot_y() const { return hot_y_; }
  uint16_t buttons() const { return buttons_; }

 private:
  void follow_mode();
  void clamp_position();
  Host& host_;
  const Video& video_;
  VideoMode mode_seen_;
  int hide_counter_ = -1;
  int x_ = 0, y_ = 0;
  int x_min_ = 0, x_max_ = 639, y_min_ = 0, y_max_ = 199;
  uint16_t buttons_ = 0;
  std::array<int, 3> press_counts_{};
  int wheel_notches_ = 0;
  std::array<uint16_t, 32> masks_{};
  int hot_x_ = 0, hot_y_ = 0;
};

}  // namespace kestrand::machine
