// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing and a configuration store on a Pc whose host plays a timed script of keys and mouse actions, and
// readers of the text screen for the tests of the menus, fields and dialogs.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "config/config_access.h"
#include "drawing/drawing.h"
#include "machine/pc.h"
#include "machine/scan_codes.h"
#include "support/fake_host.h"
#include "support/screen_picture.h"

namespace kestrand::testing {

struct ScreensBench {
  // A millisecond a poll; three idle seconds after the last action end the run.
  FakeHost host{{.step_us = 1000, .idle_limit_us = 3'000'000}};
  machine::Pc pc{host};
  Drawing drawing;
  ConfigStore config;

  // Typed characters, one every 20 ms.
  ScreensBench& type(const std::string& text) {
    for (char c : text) host.then(20, [this, c] { pc.keyboard.push({uint8_t(c), 0}); });
    return *this;
  }
  ScreensBench& extended(uint8_t scan) {
    host.then(20, [this, scan] { pc.keyboard.push({0, scan}); });
    return *this;
  }
  // The pointer over a text cell (the driver counts 8 units a cell on the text screen).
  ScreensBench& point_at(int row, int column) {
    host.then(20, [this, row, column] { pc.mouse.move_to((column - 1) * 8, (row - 1) * 8); });
    return *this;
  }
  ScreensBench& left_button(bool down, int after_ms = 20) {
    host.then(after_ms, [this, down] { pc.mouse.set_button(machine::MouseButtonId::Left, down); });
    return *this;
  }
  ScreensBench& wait(int ms) {
    host.then(ms, [] {});
    return *this;
  }

  // Captures the text screen while the program waits, a little after the last action.
  ScreensBench& snapshot(Screen& screen) {
    host.then(200, [this, &screen] { screen = Capture(pc.console); });
    return *this;
  }

  std::string row_text(int row, int column, int length) const {
    std::string text;
    for (int c = column; c < column + length; ++c) text += char(pc.console.character_at(row, c));
    return text;
  }
  // Foreground in the low nibble, background in the high one.
  uint8_t attribute(int row, int column) const { return pc.console.attribute_at(row, column); }
};

inline constexpr uint8_t Attribute(int foreground, int background) {
  return uint8_t(foreground | background << 4);
}

}  // namespace kestrand::testing
