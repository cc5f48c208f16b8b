#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "window/window_fixture.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

class WindowPrint : public WindowFixture {};

TEST_F(WindowPrint, F10ThenPLeavesANumberedPdfInTheFolderAndNamesIt) {
  keys("n 1 6 Return f space Right Right Right l F10 p");
  // The name is said once the file is written.
  ASSERT_TRUE(WaitFor(20, [&] { return ReadFile(folder / "stdout.txt").find("kestrand-print-0001.pdf") != std::string::npos; }))
      << "stdout: " << ReadFile(folder / "stdout.txt") << "\nstderr: " << ReadFile(folder / "stderr.txt");
  const fs::path pdf = folder / "kestrand-print-0001.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace kestrand::testing
