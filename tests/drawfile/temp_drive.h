// Drive C over a fresh host folder, and what the host sees in it.
#pragma once
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos.h"

namespace kestrand::testing {

struct TempDrive : ::testing::Test {
  std::filesystem::path c;
  platform::Dos dos;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    c = std::filesystem::temp_directory_path() /
        ("kestrand-drawfile-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::remove_all(c);
    std::filesystem::create_directories(c);
    dos.map_drive('C', c);
  }
  void TearDown() override {
    dos.close_all();
    std::error_code ec;
    std::filesystem::permissions(c, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(c, ec)) {
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(c, ec);
  }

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
