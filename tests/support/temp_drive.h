// SPDX-License-Identifier: GPL-3.0-or-later
// Drives C and D over fresh host folders, with a folder beside them that must stay out of
// their reach, and what the host sees in them.
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "machine/dos.h"
#include "support/temp_folder.h"

namespace kestrand::testing {

struct TempDrive : ::testing::Test {
  std::optional<TempFolder> temp;
  std::filesystem::path base, c, d, outside;  // base holds the other three
  machine::Dos dos;

  // A test may call TearDown and SetUp again for empty drives.
  void SetUp() override {
    temp.emplace();
    base = temp->path();
    c = base / "c";
    d = base / "d";
    outside = base / "outside";
    for (const auto& folder : {c, d, outside}) std::filesystem::create_directories(folder);
    dos.map_drive('C', c);
    dos.map_drive('D', d);
  }
  void TearDown() override {
    dos.close_all();
    temp.reset();
  }

  // Writes a host file, making the folders it needs.
  static void put(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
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
  // What the program reads through a DOS path, or "<error>".
  std::string read_through_dos(const std::string& path) {
    const auto handle = dos.open(path, machine::OpenMode::Read);
    if (!handle.ok()) return "<error>";
    std::string text(256, '\0');
    const auto got = dos.read(handle.value, text.data(), text.size());
    dos.close(handle.value);
    text.resize(got.value);
    return text;
  }
};

}  // namespace kestrand::testing
