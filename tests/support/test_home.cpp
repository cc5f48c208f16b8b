// SPDX-License-Identifier: GPL-3.0-or-later
// The main of every test program: each run gets a home folder and XDG folders of its own,
// made empty in the temporary folder and removed afterwards, so that no test reads the
// settings or fills the state of the person running it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::string pattern = (std::filesystem::temp_directory_path() / "kestrand-home-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("kestrand tests: cannot make a home folder");
    return 1;
  }
  const std::filesystem::path home = pattern;
  ::setenv("HOME", home.c_str(), 1);
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) ::unsetenv(name);
  const int status = RUN_ALL_TESTS();
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
  return status;
}
