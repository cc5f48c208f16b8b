// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/kestrand_process.h"
#include "support/script_run.h"

namespace kestrand::host {
namespace {

using ::testing::HasSubstr;
using testing::TempFolder;

using testing::Kestrand;
using testing::Outcome;

TEST(Executable, VersionAndHelpPrintAndSucceed) {
  TempFolder folder;
  const Outcome version = Kestrand(folder, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "kestrand 2.0.0\n");
  const Outcome help = Kestrand(folder, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.output, HasSubstr("--script FILE"));
}

TEST(Executable, BadOptionFailsWithTheMessageAndAHintAtTheUsage) {
  TempFolder folder;
  // The option is misspelled on purpose: the message has to repeat it as it was typed.
  const Outcome outcome = Kestrand(folder, "--headless --scrpit run.txt");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, HasSubstr("--scrpit"));
  EXPECT_THAT(outcome.output, HasSubstr("--help"));
}

TEST(Executable, HeadlessRunReportsScriptAndDriveProblemsByStatus) {
  TempFolder folder;
  folder.write("bad.txt", "# fine so far\nkey Enter\nkey Hyper\n");
  const Outcome bad_line = Kestrand(folder, "--headless --script bad.txt");
  // Status 2 is for a script whose contents are wrong. A script or drive folder that cannot be
  // found gives status 1, as the two runs below show.
  EXPECT_EQ(bad_line.status, 2);
  EXPECT_THAT(bad_line.output, HasSubstr("\"bad.txt\": script line 3"));
  EXPECT_THAT(bad_line.output, HasSubstr("key Hyper"));

  // An empty script is a valid one, which leaves the drive as the sole reason for this run to
  // fail.
  folder.write("empty.txt", "");
  const Outcome no_drive = Kestrand(folder, "--headless --script empty.txt --drive A=missing");
  EXPECT_EQ(no_drive.status, 1);
  EXPECT_THAT(no_drive.output, HasSubstr("missing"));

  const Outcome no_script = Kestrand(folder, "--headless --script nothing.txt");
  EXPECT_EQ(no_script.status, 1);
  EXPECT_THAT(no_script.output, HasSubstr("nothing.txt"));
}

TEST(Executable, HeadlessRunOfTheProgramEndsWhenItWaitsForAKeyAndLeavesTheFiles) {
  TempFolder folder;
  folder.write("empty.txt", "");
  // With no keys to play, the run ends at the program's first request for one. Both dumps must
  // still be written then, and nothing may be printed.
  const Outcome outcome = Kestrand(folder, "--headless --script empty.txt --text screen.txt --screenshot s.png");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(outcome.output, "");
  // 25 lines of 80 characters with a line end each make 2025 bytes, the least a full screen can
  // take.
  EXPECT_GE(folder.read("screen.txt").size(), 25u * 81u);
  EXPECT_TRUE(folder.exists("s.png"));
}

// Each is refused with a message naming it before the program starts, so nothing of the
// run is written (the text dump given beside each would be).
// The dynamic loader's list of what the executable needs at start-up, without running it.
std::string LibrariesAtStartUp() {
  std::string listed;
  std::FILE* pipe = popen("LD_TRACE_LOADED_OBJECTS=1 '" KESTRAND_BINARY "'", "r");
  if (!pipe) return listed;
  char buffer[4096];
  // Appends by the count read, because fread does not end the buffer with a zero; a count of 0
  // means the end or an error.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) listed.append(buffer, n);
  pclose(pipe);
  return listed;
}

// Cairo comes in with the first print to a PDF; without the module beside the
// executable such a print fails with the reason, and the run goes on.
TEST(Executable, OpensThePageRendererOnlyForAPrintToAPage) {
  const std::string listed = LibrariesAtStartUp();
  // Guards the two checks below: an empty listing would contain neither library and let them pass
  // for nothing.
  ASSERT_THAT(listed, HasSubstr("libc.so"));
  EXPECT_THAT(listed, ::testing::Not(HasSubstr("libcairo")));
  EXPECT_THAT(listed, ::testing::Not(HasSubstr("libSDL2")));

  TempFolder folder;
  folder.write("print.txt", testing::NewDrawingKeys() + "key L\nkey F10\nkey P\n");
  const Outcome printed = Kestrand(folder, "--headless --script print.txt --printer out.pdf");
  EXPECT_EQ(printed.status, 0) << printed.output;
  // The five bytes that open a PDF file. This first run uses the executable where it was built,
  // with the module beside it.
  EXPECT_EQ(folder.read("out.pdf").substr(0, 5), "%PDF-");

  // Copies the executable alone, so the module is not beside it in the new place.
  std::filesystem::copy_file(KESTRAND_BINARY, folder.path() / "kestrand");
  // The cd makes "./kestrand" the copy and puts the output files in the scratch folder. A pipe
  // from popen carries standard output alone, so 2>&1 is needed to catch the message as well.
  const std::string alone = "cd '" + folder.path().string() +
                            "' && ./kestrand --headless --script print.txt --printer alone.pdf --text screen.txt 2>&1";
  std::FILE* pipe = popen(alone.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string said;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) said.append(buffer, n);
  // pclose gives the wait status, which is 0 just when the command exited with 0: a failed print
  // must not fail the run.
  EXPECT_EQ(pclose(pipe), 0) << said;
  EXPECT_THAT(said, HasSubstr("cannot open the page renderer"));
  EXPECT_FALSE(folder.exists("alone.pdf"));
  // The run before this one asked for no text dump, so the file can come only from the copy and
  // shows that it went on to its end.
  EXPECT_TRUE(folder.exists("screen.txt"));
}

TEST(Executable, CommandLineGapsAreRefusedBeforeTheRun) {
  TempFolder folder;
  folder.write("run.txt", "key N\n");
  folder.write("plain", "");
  // The length is given because the text ends in a zero byte. FF FE is the mark of little-endian
  // UTF-16, followed here by one letter in two bytes.
  folder.write("bom.txt", std::string("\xFF\xFEk\0", 4));
  folder.write("kept.txt", "kept");
  // Replaces the permissions instead of adding to them, so the owner loses the right to write.
  std::filesystem::permissions(folder.path() / "kept.txt", std::filesystem::perms::owner_read);
  std::filesystem::create_directories(folder.path() / "shut");
  std::filesystem::permissions(folder.path() / "shut", std::filesystem::perms::none);
  struct Case {
    std::string arguments, says;
    int status;
  };
  // The arguments pass through a shell, which lets the last case build an 8 followed by the byte
  // 1; the message must show that byte as \x01. The byte-order mark is a fault in the script's
  // contents and so gives 2, where the others give 1.
  const Case cases[] = {
      {"--script .", "is a folder", 1},
      {"--script run.txt --drive D=shut", "cannot be read or searched", 1},
      {"--script run.txt --drive D=plain", "is a file, not a folder", 1},
      {"--script run.txt --script run.txt", "--script is given twice", 1},
      {"--script bom.txt", "byte-order mark", 2},
      {"--script run.txt --screenshot no/such/s.png", "cannot write \"no/such/s.png\": there is no folder \"no/such\"", 1},
      {"--script run.txt --tones .", "cannot write \".\": it is a folder", 1},
      {"--script run.txt --tones kept.txt", "cannot write \"kept.txt\": it is read-only", 1},
      {"--script run.txt --cpu \"$(printf '8\\001')\"", "--cpu must be 8086 or 286, not \"8\\x01\"", 1},
  };
  const bool root = geteuid() == 0;  // root reads every folder
  for (const Case& c : cases) {
    // Finds the unreadable folder's case by a word of its message, so a new wording there has to
    // be followed here.
    if (root && c.says.find("searched") != std::string::npos) continue;
    // Every case also asks for a text dump. That the dump does not exist afterwards shows that the
    // refusal came before the run.
    const Outcome outcome = Kestrand(folder, "--headless --text screen.txt " + c.arguments);
    EXPECT_EQ(outcome.status, c.status) << c.arguments << ": " << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(c.says)) << c.arguments;
    EXPECT_FALSE(folder.exists("screen.txt")) << c.arguments;
  }
  // A folder without permissions cannot be listed, which clearing away the tree around it may
  // need.
  std::filesystem::permissions(folder.path() / "shut", std::filesystem::perms::owner_all);
}

// A bad line of megabytes with NULs in it comes back as one short, printable message.
TEST(Executable, ABadLineIsShownPrintableAndShort) {
  TempFolder folder;
  // 1 << 20 is 1,048,576 zero bytes. The size goes to the string's constructor, so they stay part
  // of the line and are not taken for its end.
  folder.write("bad.txt", "jump " + std::string(1 << 20, '\0') + "\n");
  const Outcome outcome = Kestrand(folder, "--headless --script bad.txt");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_LT(outcome.output.size(), 600u);
  EXPECT_EQ(outcome.output.find('\0'), std::string::npos);
  // Each zero byte is shown as the four characters \x00, and the opening quotation mark shows that
  // the line is quoted from its start.
  EXPECT_THAT(outcome.output, HasSubstr("\"jump \\x00\\x00"));
}

TEST(Executable, EndedBySigtermTheRunnerSaysWhereTheRescueCopyIs) {
  TempFolder folder;
  folder.write("end.txt", testing::NewDrawingKeys() + "key L\nsignal term\n");
  const Outcome outcome = Kestrand(folder, "--headless --script end.txt");
  // 128 + 15, the usual shell status for a process ended by signal 15, SIGTERM.
  EXPECT_EQ(outcome.status, 143);
  EXPECT_THAT(outcome.output, HasSubstr("ended by SIGTERM; the unsaved drawing was written to "));
  EXPECT_THAT(outcome.output, HasSubstr("RESCUE01.KTR"));
  // The copy lies in the folder the program ran in, and its first three bytes are checked so that
  // an empty file does not pass for a rescue.
  EXPECT_EQ(folder.read("RESCUE01.KTR").substr(0, 3), "KT2");
}

}  // namespace
}  // namespace kestrand::host
