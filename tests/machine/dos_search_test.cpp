// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_drive.h"
#include "machine/dos_names.h"

namespace kestrand::machine {
namespace {

namespace fs = std::filesystem;

// Fills a drive with host names that DOS could not hold as they stand, then checks which DOS names
// searches list, which host file a DOS name opens and how names convert in both directions. A
// search starts with find_first, which fixes mask and attributes, and find_next continues it until
// an error ends it. Each file in the fixture holds its own host name as its contents, so a read
// identifies the file and its size is the length of the name.
struct DosSearch : testing::TempDrive {
  void SetUp() override {
    TempDrive::SetUp();
    for (const char* name : {"plan.ktr", "HOUSE.KTR", "Notes.txt", "README", "long name.ktr",
                             "toolongname.ktr", "a.b.ktr", "plan.ktrx", "\xC3\xA9t\xC3\xA9.ktr", ".hidden",
                             "A+B.KTR", "trail."}) {
      put(c / name, name);
    }
    fs::create_directories(c / "Work" / "Inner");
    fs::create_directories(c / "old.dir");
    fs::create_directories(c / "Very long folder");
  }
  std::vector<std::string> names(const std::string& mask, uint8_t attributes) {
    std::vector<std::string> out;
    // An error of whatever kind ends the loop, so a missing folder or drive gives the same empty
    // list as a mask without matches.
    for (auto r = dos.find_first(mask, attributes); r.ok(); r = dos.find_next()) out.push_back(r.value.name);
    return out;
  }
};

using Names = std::vector<std::string>;

// "ÉTÉ.KTR" in code page 437, as the program sees the host's "été.ktr".
constexpr const char* kEte = "\x90T\x90.KTR";

TEST_F(DosSearch, MasksMatchInTheEightDotThreeSenseAndDirectoriesOnlyWhenAsked) {
  const struct {
    const char* mask;
    uint8_t attributes;
    Names found;
  } cases[] = {
      {"*.KTR", 0, {"AB~1.KTR", "A_B~1.KTR", "HOUSE.KTR", "LONGNA~1.KTR", "PLAN.KTR", "PLAN~1.KTR", "TOOLON~1.KTR", kEte}},
      {"*.ktr", dos_attr::kDirectory, {"AB~1.KTR", "A_B~1.KTR", "HOUSE.KTR", "LONGNA~1.KTR", "PLAN.KTR", "PLAN~1.KTR",
                                       "TOOLON~1.KTR", kEte}},
      {"*.*", 0, {"AB~1.KTR", "A_B~1.KTR", "HOUSE.KTR", "LONGNA~1.KTR", "NOTES.TXT", "PLAN.KTR", "PLAN~1.KTR", "README",
                  "TOOLON~1.KTR", "TRAIL~1", kEte}},
      {"*", dos_attr::kDirectory, {"README", "TRAIL~1", "VERYLO~1", "WORK"}},
      {"P?AN.*", 0, {"PLAN.KTR"}},
      {"????.*", 0, {"AB~1.KTR", "PLAN.KTR", kEte}},
      {"H*.K*", 0, {"HOUSE.KTR"}},
      {"plan.ktr", 0, {"PLAN.KTR"}},
      {"PLAN.KT", 0, {}},
      {"C:\\WORK\\*.*", dos_attr::kDirectory, {"INNER"}},
      {"C:*.TXT", 0, {"NOTES.TXT"}},
      {"NOSUCH\\*.*", 0, {}},
      {"E:\\*.*", 0, {}},
  };
  for (const auto& k : cases) EXPECT_EQ(names(k.mask, k.attributes), k.found) << k.mask;
}

TEST_F(DosSearch, FailedSearchesSayWhy) {
  EXPECT_EQ(dos.find_first("*.DWG", 0).error, DosError::NoMoreFiles);
  EXPECT_EQ(dos.find_first("NOSUCH\\*.*", 0).error, DosError::PathNotFound);
  EXPECT_EQ(dos.find_first("E:*.*", 0).error, DosError::InvalidDrive);
  // The search before it failed, so there is nothing to continue.
  EXPECT_EQ(dos.find_next().error, DosError::NoMoreFiles);
}

TEST_F(DosSearch, SubdirectoryListingHasNoDotEntries) {
  ASSERT_EQ(dos.change_directory("WORK"), DosError::None);
  put(c / "Work" / "x.ktr", "x");
  EXPECT_EQ(names("*.*", dos_attr::kDirectory), (Names{"INNER", "X.KTR"}));
}

TEST_F(DosSearch, ReadOnlyComesFromThePermissionBitsEvenForRoot) {
  // Root passes the host's own permission checks, so the refusals below hold for root only if the
  // mode bits themselves are looked at.
  fs::permissions(c / "HOUSE.KTR", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto house = dos.find_first("HOUSE.KTR", 0);
  ASSERT_TRUE(house.ok());
  EXPECT_EQ(house.value.attributes, dos_attr::kArchive | dos_attr::kReadOnly);
  EXPECT_EQ(house.value.size, 9u);
  EXPECT_EQ(dos.attributes("house.ktr").value, dos_attr::kArchive | dos_attr::kReadOnly);
  EXPECT_EQ(dos.attributes("PLAN.KTR").value, dos_attr::kArchive);
  EXPECT_EQ(dos.attributes("WORK").value, dos_attr::kDirectory);
  EXPECT_EQ(dos.attributes("NOSUCH.KTR").error, DosError::FileNotFound);

  // The host would allow this, since removing a file needs write permission on its folder, not on
  // the file.
  EXPECT_EQ(dos.remove("HOUSE.KTR"), DosError::AccessDenied);
  EXPECT_EQ(dos.open("HOUSE.KTR", OpenMode::Write).error, DosError::AccessDenied);
  EXPECT_EQ(dos.create("HOUSE.KTR").error, DosError::AccessDenied);
  EXPECT_EQ(read_through_dos("HOUSE.KTR"), "HOUSE.KTR");  // reading is still allowed
  EXPECT_TRUE(fs::exists(c / "HOUSE.KTR"));
}

// Which host file a DOS name reaches when several spellings stand in one folder; a name
// held as DOS spells it is found without a listing, and must win exactly as a listing
// would have it.
TEST(DosLookup, TheSpellingDosWritesWinsThenByteOrderAndOnlyWhatDosCanSee) {
  const struct {
    const char* name;
    std::vector<const char*> regular;
    const char* other;  // "fifo", "dangling" or "out", named X.KTR
    const char* read;
  } cases[] = {
      {"upper and lower", {"X.KTR", "x.ktr"}, nullptr, "X.KTR"},
      {"lower kinds only", {"x.ktr", "X.ktr", "x.KTR"}, nullptr, "X.ktr"},
      {"upper is a FIFO", {"x.ktr"}, "fifo", "x.ktr"},
      {"upper is a dangling link", {"x.Ktr"}, "dangling", "x.Ktr"},
      {"upper leads out", {"x.ktr"}, "out", "x.ktr"},
      {"nothing DOS can see", {}, "fifo", "<error>"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // The process id keeps test runs at the same time out of each other's folders.
    const auto base = fs::temp_directory_path() / ("kestrand-lookup-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "c");
    fs::create_directories(base / "out");
    // This text would appear if the link out of the drive were followed.
    testing::TempDrive::put(base / "out" / "X.KTR", "outside");
    // With the name as contents, the text read shows which spelling won. Among x.ktr, X.ktr and
    // x.KTR it is X.ktr, as X (0x58) sorts before x (0x78).
    for (const char* name : k.regular) testing::TempDrive::put(base / "c" / name, name);
    const std::string other = k.other == nullptr ? "" : k.other;
    // Opening a FIFO for reading normally waits for a writer, so a lookup that picked it could
    // hang here.
    if (other == "fifo") ::mkfifo((base / "c" / "X.KTR").c_str(), 0644);
    if (other == "dangling") fs::create_symlink(base / "nowhere", base / "c" / "X.KTR");
    if (other == "out") fs::create_symlink(base / "out" / "X.KTR", base / "c" / "X.KTR");
    Dos dos;
    dos.map_drive('C', base / "c");
    const auto handle = dos.open("x.ktr", OpenMode::Read);
    std::string text(64, '\0');
    if (handle.ok()) text.resize(dos.read(handle.value, text.data(), text.size()).value);
    EXPECT_EQ(handle.ok() ? text : "<error>", k.read);
    // Searching and opening must agree on whether the name exists.
    EXPECT_EQ(dos.find_first("X.KTR", 0).ok(), handle.ok());
    if (handle.ok()) dos.close(handle.value);
    fs::remove_all(base);
  }
}

TEST(DosNames, HostNamesDosHoldsAsTheyStandAreShownSo) {
  // A name is shown only if it fits unchanged apart from case: up to eight characters, one dot at
  // most and up to three after it. Accented letters become code page 437 bytes, in upper case
  // where the page has one: é turns into 0x90, but â stays 0x83. The euro sign has no place in
  // that page, and \xFF is not valid UTF-8.
  const struct {
    const char* host;
    const char* dos;  // nullptr: not shown
  } cases[] = {
      {"plan.ktr", "PLAN.KTR"}, {"README", "README"},     {"12345678.123", "12345678.123"},
      {"$~_{}.'`!", "$~_{}.'`!"}, {"123456789", nullptr},   {"a.1234", nullptr},
      {"a.b.c", nullptr},       {"trail.", nullptr},        {".profile", nullptr},
      {".", nullptr},           {"..", nullptr},            {"two words", nullptr},
      {"a+b", nullptr},         {"a[1]", nullptr},          {"caf\xC3\xA9", "CAF\x90"},
      {"gr\xC3\xBCn.ktr", "GR\x9AN.KTR"}, {"\xC3\xA2ge", "\x83GE"}, {"\xE2\x82\xAC", nullptr},
      {"bad\xFF", nullptr},
  };
  for (const auto& k : cases) {
    const auto shown = dos_names::from_host(k.host);
    if (k.dos == nullptr) {
      EXPECT_FALSE(shown) << k.host;
    } else {
      EXPECT_EQ(shown.value_or("<hidden>"), k.dos) << k.host;
    }
  }
}

TEST(DosNames, NamesAProgramGivesAreCutToEightDotThreeLikeDosDoes) {
  // Overlong parts are cut here, whereas from_host hides a host name that is too long. Spaces,
  // wildcards, a second dot or an empty base name are still refused.
  EXPECT_EQ(dos_names::from_program("verylongname.ktrx").value_or("<bad>"), "VERYLONG.KTR");
  EXPECT_EQ(dos_names::from_program("plan").value_or("<bad>"), "PLAN");
  EXPECT_FALSE(dos_names::from_program("a b.ktr"));
  EXPECT_FALSE(dos_names::from_program(".ktr"));
  EXPECT_FALSE(dos_names::from_program("a.b.c"));
  EXPECT_FALSE(dos_names::from_program("*.ktr"));
}

}  // namespace
}  // namespace kestrand::machine
