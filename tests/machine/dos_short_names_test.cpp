// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "machine/dos_short_names.h"
#include "support/temp_drive.h"

namespace kestrand::machine {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

// The DOS names a folder's host names get, in the order the host names are given.
Names Assigned(const Names& host_names) {
  Names out;
  // A name that gets nothing keeps its place in the list, so results line up with the host names
  // by index.
  for (const auto& name : AssignDosNames(host_names)) out.push_back(name.value_or("<none>"));
  return out;
}

TEST(DosShortNames, EveryHostNameGetsOneDosNameFromTheSortedFolder) {
  Names ten;
  for (int i = 0; i < 10; ++i) ten.push_back("Long name " + std::to_string(i) + ".ktr");
  // Spaces, brackets and inner dots are dropped, + and ; turn into underscores, and the base is
  // cut to make room for the number: six characters before ~1, five before ~10, eight in total. In
  // byte order Plan.ktr comes before pLAN.KTR and that before plan.ktr, so they get PLAN, PLAN~1
  // and PLAN~2. A name with nothing left before the extension gets none.
  const struct {
    const char* name;
    Names host;
    Names dos;
  } cases[] = {
      {"a lone lower-case name is as today", {"plan.ktr"}, {"PLAN.KTR"}},
      {"the upper-case spelling keeps its name", {"plan.ktr", "PLAN.KTR"}, {"PLAN~1.KTR", "PLAN.KTR"}},
      {"else the first in byte order", {"plan.ktr", "pLAN.KTR", "Plan.ktr"}, {"PLAN~2.KTR", "PLAN~1.KTR", "PLAN.KTR"}},
      {"long and spaced", {"My Plan (copy).KTR", "a.b.c.txt", "x+y;z.ktr"}, {"MYPLAN~1.KTR", "ABC~1.TXT", "X_Y_Z~1.KTR"}},
      {"a real holder of a short name keeps it", {"My Plan (copy).KTR", "MYPLAN~1.KTR"}, {"MYPLAN~2.KTR", "MYPLAN~1.KTR"}},
      {"a lower-case short name is no holder", {"My Plan (copy).KTR", "myplan~1.ktr"}, {"MYPLAN~2.KTR", "MYPLAN~1.KTR"}},
      {"the tenth of a kind", ten,
       {"LONGNA~1.KTR", "LONGNA~2.KTR", "LONGNA~3.KTR", "LONGNA~4.KTR", "LONGNA~5.KTR", "LONGNA~6.KTR", "LONGNA~7.KTR",
        "LONGNA~8.KTR", "LONGNA~9.KTR", "LONGN~10.KTR"}},
      {"accented, in code page 437",
       {"gr\xC3\xBCn.ktr", "GR\xC3\x9CN.KTR", "\xC3\xA2ge.ktr", "\xE2\x82\xAC" "uro.ktr", "Gr\xC3\xBCne Haus.ktr"},
       {"GR\x9AN~1.KTR", "GR\x9AN.KTR", "\x83GE.KTR", "_URO~1.KTR", "GR\x9ANEH~1.KTR"}},
      {"nothing left of a name", {" .ktr", "...", "ok"}, {"<none>", "<none>", "OK"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(Assigned(k.host), k.dos);
    // The order the host lists its names in changes nothing.
    Names reversed = k.host, dos = k.dos;
    // Both lists are turned round together, so each host name must keep the very name it had.
    std::reverse(reversed.begin(), reversed.end());
    std::reverse(dos.begin(), dos.end());
    EXPECT_EQ(Assigned(reversed), dos);
  }
}

// Adds nothing to TempDrive; the separate type gives these tests a suite name of their own.
struct DosShortNamesOnDrive : testing::TempDrive {};

TEST_F(DosShortNamesOnDrive, TheFileAShortNameReachesIsTheOneRead) {
  put(c / "My Plan (copy).KTR", "long");
  put(c / "plan.ktr", "lower");
  put(c / "PLAN.KTR", "upper");
  put(c / "gr\xC3\xBCn.ktr", "green");
  put(c / "Old Work" / "Room Two.ktr", "deep");
  // 0x81 is the lower-case ü of code page 437 and 0x9A the upper-case one, so both spellings reach
  // the same file. The long host name itself has spaces and is refused as a DOS name, and MYPLAN~2
  // belongs to no file.
  const struct {
    const char* path;
    const char* read;
  } cases[] = {
      {"MYPLAN~1.KTR", "long"},        {"myplan~1.ktr", "long"},       {"PLAN.KTR", "upper"},
      {"PLAN~1.KTR", "lower"},         {"GR\x9AN.KTR", "green"},       {"gr\x81n.ktr", "green"},
      {"OLDWOR~1\\ROOMTW~1.KTR", "deep"}, {"MYPLAN~2.KTR", "<error>"}, {"My Plan (copy).KTR", "<error>"},
  };
  for (const auto& k : cases) EXPECT_EQ(read_through_dos(k.path), k.read) << k.path;
  // The host path carries the long names at both levels, not the short ones typed.
  EXPECT_EQ(dos.host_path("OLDWOR~1\\ROOMTW~1.KTR").value_or(""), fs::path(dos.host_path("\\").value()) / "Old Work" / "Room Two.ktr");
}

TEST_F(DosShortNamesOnDrive, WritingAShortNameReplacesItsOwnHostFileAndNewNamesAreUtf8) {
  put(c / "My Plan (copy).KTR", "long");
  put(c / "plan.ktr", "lower");
  put(c / "PLAN.KTR", "upper");
  const std::string bytes = "saved";
  // The span only views bytes, which has to outlive the saves.
  const auto span = std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  ASSERT_EQ(dos.save_file("PLAN~1.KTR", span), DosError::None);
  ASSERT_EQ(dos.save_file("MYPLAN~1.KTR", span), DosError::None);
  ASSERT_EQ(dos.save_file("gr\x81n.ktr", span), DosError::None);
  // PLAN.KTR holds the plain name, so PLAN~1.KTR stands for plan.ktr and the upper-case file keeps
  // its text.
  EXPECT_EQ(contents(c / "plan.ktr"), "saved");
  EXPECT_EQ(contents(c / "PLAN.KTR"), "upper");
  EXPECT_EQ(contents(c / "My Plan (copy).KTR"), "saved");
  // Three saves added just one file, the new one, with its 0x81 raised to Ü and written as the two
  // UTF-8 bytes C3 9C. The other two went into existing files under their host names.
  EXPECT_EQ(names(c), (Names{"GR\xC3\x9CN.KTR", "My Plan (copy).KTR", "PLAN.KTR", "plan.ktr"}));
  ASSERT_EQ(dos.rename("MYPLAN~1.KTR", "K\x81" "CHE.KTR"), DosError::None);
  EXPECT_EQ(contents(c / "K\xC3\x9C" "CHE.KTR"), "saved");
}

}  // namespace
}  // namespace kestrand::machine
