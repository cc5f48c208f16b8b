// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <map>

#include "host/desktop/trash.h"
#include "host/sdl/window_geometry.h"
#include "host/desktop/xdg_folders.h"
#include "support/script_run.h"

namespace kestrand::host {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using testing::NewDrawingKeys;
using testing::TempFolder;

// Checks where a desktop run keeps things: the documents, state and data folders, the trash, the
// window's saved size and place, and drive C. The folder functions take their environment as a
// lookup function, so Variables can stand in for it with a map and leave the real environment
// alone. The later tests work on temporary folders, and two go the whole way, one through a
// scripted run and one by starting the binary from a shell.
Environment Variables(std::map<std::string, std::string> values) {
  // The map is captured by copy, because the returned function outlives the parameter.
  return [values](const char* name) -> std::optional<std::string> {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional<std::string>(found->second);
  };
}

TEST(DesktopFolders, DocumentsFollowUserDirsAndStateAndDataTheBaseDirectories) {
  TempFolder home;
  std::filesystem::create_directories(home / ".config");
  // No user-dirs.dirs has been written yet, so the answer falls back to Documents under HOME.
  EXPECT_EQ(DocumentsFolder(Variables({{"HOME", home.path().string()}})), home / "Documents");
  home.write(".config/user-dirs.dirs", "# made by xdg-user-dirs\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
  EXPECT_EQ(DocumentsFolder(Variables({{"HOME", home.path().string()}})), home / "Papers");
  std::filesystem::create_directories(home / "cfg");
  home.write("cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n");
  // The file under .config still says Papers, so this answer shows that XDG_CONFIG_HOME decides
  // which file is read.
  EXPECT_EQ(DocumentsFolder(Variables({{"HOME", home.path().string()}, {"XDG_CONFIG_HOME", (home / "cfg").string()}})),
            "/srv/docs");
  // A relative base directory counts as unset.
  EXPECT_EQ(StateHome(Variables({{"HOME", "/home/ann"}, {"XDG_STATE_HOME", "state"}})), "/home/ann/.local/state");
  EXPECT_EQ(StateHome(Variables({{"HOME", "/home/ann"}, {"XDG_STATE_HOME", "/tmp/st"}})), "/tmp/st");
  EXPECT_EQ(DataHome(Variables({{"HOME", "/home/ann"}})), "/home/ann/.local/share");
}

TEST(Trash, TheFileGoesToTheTrashWithItsInfoUnderAFreeName) {
  TempFolder folder;
  const auto trash = folder / "Trash";
  // The second round trashes another file of the same name. It has to get the suffix .2 and leave
  // the first one's contents alone.
  for (int round = 1; round <= 2; ++round) {
    folder.write("A PLAN.KTR", "KT2 round " + std::to_string(round));
    ASSERT_TRUE(MoveToTrash(folder / "A PLAN.KTR", trash));
    EXPECT_FALSE(folder.exists("A PLAN.KTR"));
  }
  EXPECT_EQ(folder.read("Trash/files/A PLAN.KTR"), "KT2 round 1");
  EXPECT_EQ(folder.read("Trash/files/A PLAN.KTR.2"), "KT2 round 2");
  const std::string info = folder.read("Trash/info/A PLAN.KTR.2.trashinfo");
  // The info file carries the .2, but Path keeps the original name, with its space written as %20.
  // MatchesRegex has to match the whole text, so extra lines would fail too.
  EXPECT_THAT(info, MatchesRegex("\\[Trash Info\\]\nPath=/.*/A%20PLAN\\.KTR\n"
                                 "DeletionDate=[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\n"));
  EXPECT_FALSE(MoveToTrash(folder / "GONE.KTR", trash));
  // A move that fails must not leave an info file behind for a file that is not in the trash.
  EXPECT_FALSE(folder.exists("Trash/info/GONE.KTR.trashinfo"));
}

TEST(Trash, SlashDOfADesktopRunGoesToTheTrashAndOfAnyOtherRunIsADelete) {
  for (const bool desktop : {true, false}) {
    TempFolder data, drive;
    ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    drive.write("PLAN.KTR", "KT2 not much");
    Options options;
    options.desktop = desktop;
    testing::RunOnDrive(drive, "key L\nwait 100\ntype plan /d\nkey Enter\nwait 100\n", {}, options);
    EXPECT_FALSE(drive.exists("PLAN.KTR")) << desktop;
    // The file leaves the drive in both runs; only the trash tells a move from a delete.
    EXPECT_EQ(data.exists("Trash/files/PLAN.KTR"), desktop);
  }
  ::unsetenv("XDG_DATA_HOME");
}

TEST(WindowGeometry, KeptAcrossStartsAndIgnoredWhenDamaged) {
  TempFolder state;
  const auto file = state / "kestrand" / "window";
  // The second geometry has a size but no position, and the missing position must come back as
  // missing, not as zero.
  const WindowGeometry placed{1000, 700, 40, 60}, sized{800, 600, std::nullopt, std::nullopt};
  for (const WindowGeometry& geometry : {placed, sized}) {
    ASSERT_TRUE(WriteWindowGeometry(file, geometry));
    EXPECT_EQ(ReadWindowGeometry(file), geometry);
  }
  // Appended to "800 600" without a space, the digits turn the height into a number a million
  // digits long.
  const std::string long_line(1'000'000, '8');
  for (const std::string& damaged : {std::string(""), std::string("wide 600"), std::string("10 10"),
                                     std::string("99999 600"), std::string("800"), "800 600" + long_line}) {
    state.write("kestrand/window", damaged);
    EXPECT_FALSE(ReadWindowGeometry(file)) << damaged.substr(0, 20);
  }
}

TEST(DesktopStart, DriveCIsTheKestrandFolderInTheDocumentsMadeIfMissing) {
  TempFolder home, launcher;
  home.write("script.txt", NewDrawingKeys() + "key F3\ntype room\nkey Enter\n");
  const std::string command = "cd '" + launcher.path().string() + "' && env HOME='" + home.path().string() +
                              "' XDG_CONFIG_HOME= '" KESTRAND_BINARY "' --desktop --headless --script '" +
                              (home / "script.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, so the exit code means something only after WIFEXITED.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(home.exists("Documents/Kestrand/ROOM.KTR"));
  // The run starts in this folder, so a drawing saved to the current directory instead of drive C
  // would show up here.
  EXPECT_TRUE(std::filesystem::is_empty(launcher.path()));
}

}  // namespace
}  // namespace kestrand::host
