// Two drives over fresh host folders, with a folder beside them that must stay out of reach.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/dos.h"

namespace kestrand::testing {

// Tests act through dos and check the result through the host paths, or set files up on the host
// and read them through dos.
struct DosTest : ::testing::Test {
  std::filesystem::path base;
  std::filesystem::path c, d, outside;
  platform::Dos dos;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep test processes running side by side out of each
    // other's folders.
    base = std::filesystem::temp_directory_path() /
           ("kestrand-dos-" + std::to_string(::getpid()) + "-" + info->name());
    // Clears what an earlier process with the same id may have left behind.
    std::filesystem::remove_all(base);
    c = base / "c";
    d = base / "d";
    outside = base / "outside";
    for (const auto& folder : {c, d, outside}) std::filesystem::create_directories(folder);
    dos.map_drive('C', c);
    dos.map_drive('D', d);
  }
  void TearDown() override {
    // Open files are closed before their folders are deleted.
    dos.close_all();
    std::filesystem::remove_all(base);
  }

  static void put(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is written out and closed when the statement ends.
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // What the program reads through a DOS path, or "<error>".
  std::string read_through_dos(const std::string& path) {
    const auto handle = dos.open(path, platform::OpenMode::Read);
    if (!handle.ok()) return "<error>";
    // Reads at most 256 bytes, so test texts must stay shorter than that to be compared whole.
    std::string text(256, '\0');
    const auto got = dos.read(handle.value, text.data(), text.size());
    dos.close(handle.value);
    text.resize(got.value);
    return text;
  }
};

}  // namespace kestrand::testing
