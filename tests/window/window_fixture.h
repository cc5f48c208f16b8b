// Kestrand in its window on a private X server, driven by xdotool.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "window/desktop.h"

namespace kestrand::testing {

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  // The program and its server go first, then the folder it worked in.
  void TearDown() override;
  // Starts the program (again) and waits for its window.
  void start_program();

  // xdotool key names ("n", "Return", "alt+b"), typed with a pause after each.
  void keys(const std::string& names);
  // Clicks the left button `count` times over the picture pixel (x, y) of the graphics screen.
  void click(int x, int y, int count);
  // The window's inside, without the window manager's frame; 0 x 0 when it cannot be read.
  struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
  };
  Size window_size() const;
  // Gives the program time to take in what it was sent.
  static void settle(double seconds);

  // Set before SetUp by a test that needs a window manager (openbox) on its display, as
  // a desktop has: full screen, for one, is the window manager's to grant.
  bool with_window_manager = false;

  std::filesystem::path folder;  // the program's current folder: drive C and screenshots
  std::vector<std::string> arguments;  // for the next start_program
  std::optional<VirtualDesktop> desktop;
  std::optional<Child> window_manager;
  std::optional<Child> program;
  std::string window;  // xdotool's window id
};

}  // namespace kestrand::testing
