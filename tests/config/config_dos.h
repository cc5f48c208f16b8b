// A drive C over a fresh host folder, for the configuration file's tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "support/temp_folder.h"

namespace kestrand::testing {

struct ConfigDosTest : ::testing::Test {
  std::optional<TempFolder> drive;
  std::filesystem::path folder;
  platform::Dos dos;

  void SetUp() override {
    drive.emplace();
    folder = drive->path();
    dos.map_drive('C', folder);
  }
  void TearDown() override {
    dos.close_all();
    drive.reset();
  }

  void put(const std::string& name, const std::string& bytes) const { drive->write(name, bytes); }
  std::string contents(const std::string& name) const { return drive->read(name); }
  // The host names in the folder, sorted, joined by blanks.
  std::string listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : " ") + name;
    return out;
  }
};

}  // namespace kestrand::testing
