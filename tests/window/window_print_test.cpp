#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "window/window_fixture.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

class WindowPrint : public WindowFixture {};

// A user started from a desktop menu has no terminal: the title tells for a while.
TEST_F(WindowPrint, F10ThenPLeavesANumberedPdfInTheFolderAndNamesItInFullAlsoInTheTitle) {
  const auto title = [&] { return desktop->xdotool("getwindowname " + window).value_or(""); };
  keys("n 1 6 Return f space Right Right Right l F10 p");
  const fs::path pdf = folder / "kestrand-print-0001.pdf";
  EXPECT_TRUE(WaitFor(5, [&] { return title() == "Kestrand: printed to " + pdf.string() + "\n"; })) << title();
  EXPECT_TRUE(WaitFor(10, [&] { return title() == "Kestrand\n"; })) << "the title comes back: " << title();
  keys("ctrl+F5");
  EXPECT_TRUE(WaitFor(5, [&] {
    return title() == "Kestrand: screenshot saved as " + (folder / "kestrand-0001.png").string() + "\n";
  })) << title();
  ASSERT_TRUE(fs::exists(pdf));
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  std::ifstream out(folder / "stdout.txt");
  const std::string said{std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>()};
  EXPECT_NE(said.find("kestrand: printed to " + pdf.string() + "\n"), std::string::npos) << said;
}

}  // namespace
}  // namespace kestrand::testing
