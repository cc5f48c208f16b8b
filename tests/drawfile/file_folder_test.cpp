// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile/file_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace kestrand::drawfile {
namespace {

// Checks that FolderOf gives the folder part of a path in full, ending in a separator, and that
// DocumentPath puts a document's folder and name together again. What a path leaves out comes from
// the named drive's current directory: with C in WORK, C:PLAN.KTR gives C:\WORK\.
TEST(DrawingPlace, APathsFolderIsTakenAgainstTheCurrentDirectoriesOfNow) {
  testing::TempFolder c, d;
  std::filesystem::create_directories(c / "WORK");
  machine::Dos dos;
  dos.map_drive('C', c.path());
  dos.map_drive('D', d.path());
  ASSERT_EQ(dos.change_directory("C:\\WORK"), machine::DosError::None);
  // The folder is worked out as text: SUB does not exist, "..", slashes and letter case stay as
  // typed.
  const std::pair<const char*, const char*> cases[] = {
      {"PLAN.KTR", "C:\\WORK\\"},     {"C:\\SUB\\PLAN.KTR", "C:\\SUB\\"}, {"c:/sub/plan.ktr", "C:/sub/"},
      {"D:PLAN.KTR", "D:\\"},         {"..\\PLAN.KTR", "C:\\WORK\\..\\"}, {"C:PLAN.KTR", "C:\\WORK\\"},
  };
  for (const auto& [path, folder] : cases) EXPECT_EQ(FolderOf(dos, path), folder) << path;
  // The document's folder is SUB while WORK is current, so the path must come from the document.
  Document doc{.FileName = "PLAN.KTR", .FileFolder = "C:\\SUB\\", .DrawingSaved = true};
  EXPECT_EQ(DocumentPath(doc), "C:\\SUB\\PLAN.KTR");
}

}  // namespace
}  // namespace kestrand::drawfile
