// Drive C over a fresh host folder, and what the host sees in it.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos.h"
#include "support/temp_folder.h"

namespace kestrand::testing {

struct TempDrive : ::testing::Test {
  TempFolder folder;
  std::filesystem::path c = folder.path();
  platform::Dos dos;

  void SetUp() override { dos.map_drive('C', c); }
  void TearDown() override { dos.close_all(); }

  static void put(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every host name in a folder, hidden ones included, sorted.
  static std::vector<std::string> names(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) out.push_back(entry.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
};

}  // namespace kestrand::testing
