// SPDX-License-Identifier: GPL-3.0-or-later
// Kestrand in its window on a private X server, driven by xdotool. Its steps wait for
// what the window shows or writes, never for a fixed time.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/sdl/window/desktop.h"
#include "host/sdl/window/window_grab.h"

namespace kestrand::testing {

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  // The program and its server go first, then the folder it worked in.
  void TearDown() override;
  // Starts the private X server (again, once the program and server before are gone), of
  // `screen_size`, with the window manager when the test asks for one.
  void start_desktop();
  // Starts the program (again) and waits until its window shows the opening screen.
  void start_program();

  // xdotool key names ("n", "Return", "alt+b"), typed in order; the program's key buffer
  // holds them until it reads them, as on the PC.
  void keys(const std::string& names);
  // Clicks the left button `count` times over the picture pixel (x, y) of the graphics
  // screen, once the program has done with what it was sent before, and waits until it
  // has answered (a click in the editor always moves the cursor or draws).
  void click(int x, int y, int count);
  // Takes a Ctrl-F5 screenshot and waits until the window names it on standard output.
  // Input reaches the window in order, so by then it has taken in all that was sent
  // before (the program may still be at work on the last of it).
  std::filesystem::path screenshot();
  // Waits until the window's picture has stopped changing.
  void quiet();

  // The whole window as the X server shows it.
  Grab picture() const;
  // The window's inside, without the window manager's frame; 0 x 0 when it cannot be read.
  struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
  };
  Size window_size() const;
  // The window's inside on the screen: where it is and how large.
  struct Place {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Place&) const = default;
  };
  Place window_place() const;
  // Gives the program time to take in what it was sent, where no sign of it can be waited for.
  static void settle(double seconds);

  // Set before SetUp by a test that needs a window manager (openbox) on its display, as
  // a desktop has: full screen, for one, is the window manager's to grant.
  bool with_window_manager = false;
  // Set before SetUp for a keyboard layout other than the server's US one: setxkbmap's
  // arguments ("de", "us -variant intl").
  std::string keyboard_layout;
  // The X server's screen, as Xvfb takes it; set before start_desktop.
  std::string screen_size = "1280x1024";

  std::filesystem::path folder;  // the program's current folder: drive C and screenshots
  std::vector<std::string> arguments;  // for the next start_program
  std::optional<VirtualDesktop> desktop;
  std::optional<Child> window_manager;
  std::optional<Child> program;
  std::string window;  // xdotool's window id
  std::optional<WindowGrabber> grabber;

 private:
  int shots_ = 0;
};

}  // namespace kestrand::testing
