#include "config/config_access.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "config/config_file.h"
#include "config/keep_config.h"
#include "config_dos.h"

namespace kestrand {
namespace {

using testing::ConfigDosTest;
namespace fs = std::filesystem;

const PrinterCodes kMine{"\x1B\x41\x08", "\x1B\x4C\x20\x03", Pin24Setting::FromText("SKIP")};
const std::string kMineFile = "\x1B\x41\x08\r\n\x1B\x4C\x20\x03\r\nSKIP\r\n";

PrinterCodes Load(ConfigStore& store, platform::Dos& dos) { return store.load_once(dos); }

TEST_F(ConfigDosTest, WithoutAFileLoadingGivesTheDefaultsAndCreatesNothing) {
  ConfigStore store;
  EXPECT_EQ(Load(store, dos), DefaultPrinterCodes());
  EXPECT_EQ(listing(), "");
}

// Only the start of a file is read, however large: 2 GB without a line end (sparse, so
// it costs no disk) give the defaults, and three good lines before it are read.
TEST_F(ConfigDosTest, AHugeFileIsReadOnlyAsFarAsThreeLinesReach) {
  constexpr off_t kTwoGigabytes = off_t(2) << 30;
  for (const std::string& start : {std::string(), kMineFile}) {
    put("KESTRAND.CFG", start);
    ASSERT_EQ(::truncate((folder / "KESTRAND.CFG").c_str(), kTwoGigabytes), 0);
    EXPECT_EQ(ReadConfigFile(dos), start.empty() ? DefaultPrinterCodes() : kMine);
  }
}

// The file lives where the program started, whichever folder is current by then.
TEST_F(ConfigDosTest, TheStoresFolderHoldsTheFileWhateverTheCurrentDirectory) {
  fs::create_directory(folder / "SUB");
  put("KESTRAND.CFG", kMineFile);
  ASSERT_EQ(dos.change_directory("C:\\SUB"), platform::DosError::None);
  ConfigStore store;
  store.set_folder("C:\\");
  EXPECT_EQ(Load(store, dos), kMine);
  EXPECT_TRUE(KeepConfiguration(store, dos, DefaultPrinterCodes(), KeepChoice::Permanent));
  EXPECT_EQ(contents("KESTRAND.CFG"), FormatConfigFile(DefaultPrinterCodes()));
  EXPECT_FALSE(fs::exists(folder / "SUB" / "KESTRAND.CFG"));
}

TEST_F(ConfigDosTest, TheFileIsReadByTheFirstLoadOnly) {
  put("kestrand.cfg", kMineFile);
  ConfigStore store;
  EXPECT_EQ(store.codes(), PrinterCodes{});  // empty until loaded
  EXPECT_EQ(Load(store, dos), kMine);
  put("kestrand.cfg", FormatConfigFile(DefaultPrinterCodes()));
  EXPECT_EQ(Load(store, dos), kMine);
  EXPECT_EQ(store.codes(), kMine);
}

TEST_F(ConfigDosTest, SetReplacesTheStoreAndLeavesTheFileAlone) {
  put("KESTRAND.CFG", kMineFile);
  ConfigStore store;
  Load(store, dos);
  store.set(DefaultPrinterCodes());
  EXPECT_EQ(Load(store, dos), DefaultPrinterCodes());
  EXPECT_EQ(contents("KESTRAND.CFG"), kMineFile);
}

TEST_F(ConfigDosTest, TemporaryKeepsTheCodesForThisRunAndPermanentAlsoForTheNext) {
  ConfigStore store;
  Load(store, dos);
  EXPECT_TRUE(KeepConfiguration(store, dos, kMine, KeepChoice::Temporary));
  EXPECT_EQ(store.codes(), kMine);
  EXPECT_EQ(listing(), "");

  EXPECT_TRUE(KeepConfiguration(store, dos, DefaultPrinterCodes(), KeepChoice::Permanent));
  EXPECT_EQ(store.codes(), DefaultPrinterCodes());
  EXPECT_EQ(listing(), "KESTRAND.CFG");
  EXPECT_EQ(contents("KESTRAND.CFG").size(), 19u);

  EXPECT_TRUE(KeepConfiguration(store, dos, kMine, KeepChoice::Permanent));
  ConfigStore next_run;
  EXPECT_EQ(Load(next_run, dos), kMine);
  EXPECT_EQ(listing(), "KESTRAND.CFG");
}

TEST_F(ConfigDosTest, APermanentWriteThatFailsSaysSoKeepsTheOldFileAndTheNewCodesForThisRun) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    std::string left;
  };
  const Case cases[] = {
      {"the file is read-only",
       [](const fs::path& folder) {
         fs::permissions(folder / "KESTRAND.CFG",
                         fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
       },
       "KESTRAND.CFG"},
      {"the folder is read-only",
       [](const fs::path& folder) {
         fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
       },
       "KESTRAND.CFG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    put("KESTRAND.CFG", kMineFile);
    c.spoil(folder);
    ConfigStore store;
    Load(store, dos);
    EXPECT_FALSE(KeepConfiguration(store, dos, DefaultPrinterCodes(), KeepChoice::Permanent));
    EXPECT_EQ(store.codes(), DefaultPrinterCodes());
    EXPECT_EQ(contents("KESTRAND.CFG"), kMineFile);
    EXPECT_EQ(listing(), c.left);
  }
}

}  // namespace
}  // namespace kestrand
