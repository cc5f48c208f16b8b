// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/config_access.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/config_file.h"
#include "config/keep_config.h"
#include "support/temp_drive.h"

namespace kestrand {
namespace {

using ConfigOnDrive = testing::TempDrive;
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

// Takes the printer codes through their whole life on a temporary drive C. A ConfigStore reads
// KESTRAND.CFG at its first load, answers later loads from memory, and takes new codes through set
// or KeepConfiguration, which also writes the file when the choice is Permanent. The tests plant
// host files with put and look at them with contents and names, so store and disk are checked
// apart. kMine and kMineFile hold the same three values in two forms and must change together.
const PrinterCodes kMine{"\x1B\x41\x08", "\x1B\x4C\x20\x03", Pin24Setting::FromText("SKIP")};
const std::string kMineFile = "\x1B\x41\x08\r\n\x1B\x4C\x20\x03\r\nSKIP\r\n";

PrinterCodes Load(ConfigStore& store, machine::Dos& dos) { return store.load_once(dos); }

TEST_F(ConfigOnDrive, WithoutAFileLoadingGivesTheDefaultsAndCreatesNothing) {
  ConfigStore store;
  EXPECT_EQ(Load(store, dos), DefaultPrinterCodes());
  EXPECT_EQ(names(c), Names{});
}

// Only the start of a file is read, however large: 2 GB without a line end (sparse, so
// it costs no disk) give the defaults, and three good lines before it are read.
TEST_F(ConfigOnDrive, AHugeFileIsReadOnlyAsFarAsThreeLinesReach) {
  // The cast comes before the shift because 2 << 30 is 2147483648, one more than a 32-bit int can
  // hold.
  constexpr off_t kTwoGigabytes = off_t(2) << 30;
  for (const std::string& start : {std::string(), kMineFile}) {
    put(c / "KESTRAND.CFG", start);
    // Growing a file with truncate fills it with zero bytes. After an empty start they form one
    // endless first line, and after kMineFile they lie behind the third line end, where nothing is
    // read.
    ASSERT_EQ(::truncate((c / "KESTRAND.CFG").c_str(), kTwoGigabytes), 0);
    EXPECT_EQ(ReadConfigFile(dos), start.empty() ? DefaultPrinterCodes() : kMine);
  }
}

// The file lives where the program started, whichever folder is current by then.
TEST_F(ConfigOnDrive, TheStoresFolderHoldsTheFileWhateverTheCurrentDirectory) {
  fs::create_directory(c / "SUB");
  put(c / "KESTRAND.CFG", kMineFile);
  // The current directory moves before the store gets its folder. A lookup against the current
  // directory would miss the file on loading and create a second one in SUB on writing.
  ASSERT_EQ(dos.change_directory("C:\\SUB"), machine::DosError::None);
  ConfigStore store;
  store.set_folder("C:\\");
  EXPECT_EQ(Load(store, dos), kMine);
  EXPECT_TRUE(KeepConfiguration(store, dos, DefaultPrinterCodes(), KeepChoice::Permanent));
  EXPECT_EQ(contents(c / "KESTRAND.CFG"), FormatConfigFile(DefaultPrinterCodes()));
  EXPECT_FALSE(fs::exists(c / "SUB" / "KESTRAND.CFG"));
}

TEST_F(ConfigOnDrive, TheFileIsReadByTheFirstLoadOnly) {
  put(c / "kestrand.cfg", kMineFile);
  ConfigStore store;
  EXPECT_EQ(store.codes(), PrinterCodes{});  // empty until loaded
  EXPECT_EQ(Load(store, dos), kMine);
  // The file now differs from what was loaded, so a second read would show up as the defaults.
  put(c / "kestrand.cfg", FormatConfigFile(DefaultPrinterCodes()));
  EXPECT_EQ(Load(store, dos), kMine);
  EXPECT_EQ(store.codes(), kMine);
}

TEST_F(ConfigOnDrive, SetReplacesTheStoreAndLeavesTheFileAlone) {
  put(c / "KESTRAND.CFG", kMineFile);
  ConfigStore store;
  Load(store, dos);
  store.set(DefaultPrinterCodes());
  EXPECT_EQ(Load(store, dos), DefaultPrinterCodes());
  EXPECT_EQ(contents(c / "KESTRAND.CFG"), kMineFile);
}

TEST_F(ConfigOnDrive, TemporaryKeepsTheCodesForThisRunAndPermanentAlsoForTheNext) {
  ConfigStore store;
  Load(store, dos);
  EXPECT_TRUE(KeepConfiguration(store, dos, kMine, KeepChoice::Temporary));
  EXPECT_EQ(store.codes(), kMine);
  EXPECT_EQ(names(c), Names{});

  EXPECT_TRUE(KeepConfiguration(store, dos, DefaultPrinterCodes(), KeepChoice::Permanent));
  EXPECT_EQ(store.codes(), DefaultPrinterCodes());
  EXPECT_EQ(names(c), Names{"KESTRAND.CFG"});
  // Rewriting must replace the longer or shorter old text whole, so the size is checked as well as
  // the name.
  EXPECT_EQ(contents(c / "KESTRAND.CFG").size(), 19u);

  EXPECT_TRUE(KeepConfiguration(store, dos, kMine, KeepChoice::Permanent));
  // A fresh store shares nothing with the first, so these codes can only have come from the file.
  ConfigStore next_run;
  EXPECT_EQ(Load(next_run, dos), kMine);
  EXPECT_EQ(names(c), Names{"KESTRAND.CFG"});
}

TEST_F(ConfigOnDrive, APermanentWriteThatFailsSaysSoKeepsTheOldFileAndTheNewCodesForThisRun) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    Names left;
  };
  const Case cases[] = {
      {"the file is read-only",
       [](const fs::path& folder) {
         fs::permissions(folder / "KESTRAND.CFG",
                         fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
       },
       {"KESTRAND.CFG"}},
      {"the folder is read-only",
       [](const fs::path& folder) {
         fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
       },
       {"KESTRAND.CFG"}},
  };
  for (const Case& spoiled : cases) {
    SCOPED_TRACE(spoiled.what);
    // Each case needs a fresh drive, or the permissions taken away by one would still bind the
    // next when it puts its file.
    TearDown();
    SetUp();
    put(c / "KESTRAND.CFG", kMineFile);
    spoiled.spoil(c);
    ConfigStore store;
    Load(store, dos);
    EXPECT_FALSE(KeepConfiguration(store, dos, DefaultPrinterCodes(), KeepChoice::Permanent));
    // The store takes the new codes even when the write fails, so memory and file differ from here
    // on.
    EXPECT_EQ(store.codes(), DefaultPrinterCodes());
    EXPECT_EQ(contents(c / "KESTRAND.CFG"), kMineFile);
    EXPECT_EQ(names(c), spoiled.left);
  }
}

}  // namespace
}  // namespace kestrand
