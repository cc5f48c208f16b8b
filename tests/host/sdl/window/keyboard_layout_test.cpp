// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/png_reader.h"
#include "host/sdl/window/real_keys.h"
#include "host/sdl/window/window_fixture.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

// Key codes: 10-19 the top row's 1-0, 20 the key right of 0, 24 Q, 26 E, 35 the key
// left of Enter on the letter row, 47 the key right of L, 94 the key left of Z on a
// 105-key keyboard.
std::vector<RealKey> AltGr(const std::vector<unsigned>& codes) { return WithHeld(key_code::kRightAlt, codes); }
std::vector<RealKey> Plain(unsigned code) { return {{code, true}, {code, false}}; }
std::vector<RealKey> Then(std::vector<RealKey> first, const std::vector<RealKey>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A layout, the keys typed, and the characters they make there. AltGr+8 would be the
// editor's fill 8 if AltGr were taken for Alt; the British AltGr+4 makes a euro sign,
// which code page 437 lacks, and AltGr+; is a dead acute for the E after it.
struct Layout {
  std::string name;       // for the test's name
  std::string setxkbmap;  // setxkbmap's arguments
  std::vector<RealKey> keys;
  std::string typed;  // UTF-8
};

const Layout kLayouts[] = {
    {"German", "de", AltGr({24, 17, 18, 16, 19, 20, 94, 35}), "@[]{}\\|~"},
    {"French", "fr", AltGr({19, 12, 17}), "@#\\"},
    {"British", "gb", Then(AltGr({13, 47}), Plain(26)), "\xC3\xA9"},                 // é
    {"UsInternational", "us -variant intl", AltGr({39, 24}), "\xC3\x9F\xC3\xA4"},  // ß ä
};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.setxkbmap; }

class KeyboardLayout : public WindowFixture, public ::testing::WithParamInterface<Layout> {
 protected:
  void SetUp() override {
    keyboard_layout = GetParam().setxkbmap;
    WindowFixture::SetUp();
  }
};

// The label typed in the window against the same label typed by the headless runner,
// whose `type` gives each character as code page 437 has it.
TEST_P(KeyboardLayout, AltGrCharactersLandInALabelAndRunNoAltCommand) {
  const Layout& layout = GetParam();
  keys("n 1 6 Return f space t");
  ASSERT_TRUE(PressRealKeys(desktop->display(), layout.keys));
  keys("Return");
  std::ofstream(folder / "label.txt") << "type n16\nkey Enter\nkey f\nkey Space\nkey t\ntype " << layout.typed << "\nkey Enter\n";
  const std::string command = "cd '" + folder.string() + "' && '" KESTRAND_BINARY
                              "' --headless --script label.txt --screenshot headless.png";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const Png headless = ReadPng(folder / "headless.png");
  ASSERT_EQ(headless.width, 640u);
  Png windowed;
  WaitFor(10, [&] {
    windowed = ReadPng(screenshot());
    return windowed.indices == headless.indices;
  });
  EXPECT_TRUE(windowed.indices == headless.indices) << "the label differs from the runner's " << layout.typed;
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeyboardLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kestrand::testing
