// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile/name_check.h"

#include <gtest/gtest.h>

#include "support/fake_host.h"
#include "support/temp_folder.h"

namespace kestrand::drawfile {
namespace {

// Sorts typed file names into existing, new and bad ones against a small machine with temporary
// folders as its drives, and checks the text rules for extensions, delete requests and folders.
// NameBench selects C and puts one PLAN.KTR there, so a name without a drive is looked up in that
// folder. Its host is declared before the machine because members are built in that order and the
// machine takes the host.
struct NameBench {
  testing::FakeHost host;
  machine::Pc pc{host};
  testing::TempFolder a, c;
  NameBench() {
    pc.dos.map_drive('C', c.path());
    pc.dos.map_drive('A', a.path());
    pc.dos.select_drive('C');
    c.write("PLAN.KTR", "x");
  }
};

TEST(CheckFileName, TellsBadNamesNewNamesAndExistingFiles) {
  NameBench b;
  struct Case {
    const char* name;
    NameCheck expected;
  };
  // Name and extension may each hold eight characters: ABCDEFGH.KTR and NEW.ABCDEFGH pass, and one
  // more letter in either part is Bad. New does not promise that the file can be created, since
  // C:\NO\SUCH.KTR gets it without a folder NO.
  const Case cases[] = {
      {"PLAN.KTR", NameCheck::Exists},     {"plan.ktr", NameCheck::Exists},
      {"C:\\PLAN.KTR", NameCheck::Exists}, {"NEW.KTR", NameCheck::New},
      {"NEW.ABCDEFGH", NameCheck::New},    {"C:\\NO\\SUCH.KTR", NameCheck::New},
      {"ABCDEFGH.KTR", NameCheck::New},    {"ABCDEFGHI.KTR", NameCheck::Bad},
      {"PLAN.ABCDEFGHI", NameCheck::Bad},  {"MY PLAN.KTR", NameCheck::Bad},
      {"PL?N.KTR", NameCheck::Bad},        {"*.KTR", NameCheck::Bad},
      {"PL:AN.KTR", NameCheck::Bad},       {"A+B.KTR", NameCheck::Bad},
      {"A|B.KTR", NameCheck::Bad},         {"TAB\t.KTR", NameCheck::Bad},
      {"Q:\\PLAN.KTR", NameCheck::Bad},    {"A:\\PLAN.KTR", NameCheck::New},
      // Drive and root are taken from the first three characters, whatever they are.
      {"WORK\\PLAN.KTR", NameCheck::Bad},  {"C:\\.KTR", NameCheck::New},
  };
  for (const Case& k : cases) EXPECT_EQ(CheckFileName(b.pc, k.name), k.expected) << k.name;
}

TEST(CheckFileName, DrivesAAndBFollowTheSingleFloppyByte) {
  NameBench b;
  // Both letters lead to the same folder, so only the byte can make their results differ.
  b.pc.dos.map_drive('B', b.a.path());
  b.pc.single_floppy_drive = 0;
  EXPECT_EQ(CheckFileName(b.pc, "A:\\X.KTR"), NameCheck::New);
  EXPECT_EQ(CheckFileName(b.pc, "B:\\X.KTR"), NameCheck::Bad);
  b.pc.single_floppy_drive = 1;
  EXPECT_EQ(CheckFileName(b.pc, "A:\\X.KTR"), NameCheck::Bad);
  EXPECT_EQ(CheckFileName(b.pc, "b:\\X.KTR"), NameCheck::New);
  // A drive the machine does not have is unknown whatever the byte says.
  testing::FakeHost host;
  machine::Pc bare{host};
  bare.dos.map_drive('C', b.c.path());
  EXPECT_EQ(CheckFileName(bare, "A:\\X.KTR"), NameCheck::Bad);
}

TEST(FileNames, NormalisedWithTheExtensionRuleAndDeleteRequests) {
  EXPECT_EQ(NormalisedName("  plan.ktr "), "PLAN.KTR");
  EXPECT_EQ(WithExtension("PLAN"), "PLAN.KTR");
  EXPECT_EQ(WithExtension("PLAN.OLD"), "PLAN.OLD");
  EXPECT_EQ(DeleteRequest("PLAN/D"), "PLAN.KTR");
  EXPECT_EQ(DeleteRequest("PLAN   /D"), "PLAN.KTR");
  // An extension that was typed is kept; .KTR is added only where there is none.
  EXPECT_EQ(DeleteRequest("OLD.DRW/D"), "OLD.DRW");
  EXPECT_EQ(DeleteRequest("PLAN"), std::nullopt);
  EXPECT_EQ(DeleteRequest("/"), std::nullopt);
  // A bare drive stands for its root; otherwise a closing backslash is what marks a folder.
  EXPECT_EQ(TypedFolder("D:"), "D:\\");
  EXPECT_EQ(TypedFolder("C:\\WORK\\"), "C:\\WORK\\");
  EXPECT_EQ(TypedFolder("PLAN"), std::nullopt);
  EXPECT_EQ(TypedFolder("C:\\WORK\\PLAN"), std::nullopt);
}

}  // namespace
}  // namespace kestrand::drawfile
