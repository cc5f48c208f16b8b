// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sstream>

#include "host/printer/lp_command.h"
#include "host/printer/make_printer.h"
#include "printer_fixtures.h"

namespace kestrand::host {
namespace {

using machine::PrintOutcome;
using testing::PrintJob;
using testing::ReadFile;
using testing::ScratchFolder;
using testing::WriteFile;

// The top bit of the port's status, where set means ready: a clear bit is a busy printer.
constexpr uint8_t kNotBusy = 0x80;
// ESC K takes its column count low byte first, here 1 + 0 * 256, then one data byte whose top bit
// fires the top pin. CR and LF finish the line.
const std::vector<uint8_t> kDotJob = {0x1B, 'K', 1, 0, 0x80, '\r', '\n'};

// The target may be left out, as it is for None, for numbered PDFs and for an lp without a named
// queue.
PrinterOptions Destination(PrinterDestination destination, std::string target = {}) {
  PrinterOptions options;
  options.destination = destination;
  options.target = std::move(target);
  return options;
}

// Holds a port together with everything its printer reports to. The callback keeps a pointer to
// this object, so it must stay where it was built.
struct Port {
  explicit Port(const PrinterOptions& options) {
    port.attach(MakePrinter(options, out, err, {}, [this](const std::string& where) { told.push_back(where); }));
  }
  // Declared before the port on purpose: members go in reverse order, so the port and its printer
  // are gone before the streams and the list they write to.
  std::ostringstream out, err;
  std::vector<std::string> told;  // what the window would show
  machine::PrinterPort port;
};

// A stand-in for the print system's lp, first on PATH: it notes its arguments one a line
// and keeps a copy of the file it was given, then exits with the status it was made with.
class FakeLp {
 public:
  explicit FakeLp(int exit_status) {
    // A bare "for arg" walks the script's own arguments, so "last" ends up as the final one, the
    // file to print. The copy is taken while lp runs because the caller removes its temporary PDF
    // afterwards.
    WriteFile(folder_ / "lp", "#!/bin/sh\n"
                              "for arg; do printf '%s\\n' \"$arg\"; last=\"$arg\"; done > \"" +
                                  (folder_ / "args").string() + "\"\n"
                                  "cp \"$last\" \"" + (folder_ / "job.pdf").string() + "\"\n"
                                  "exit " + std::to_string(exit_status) + "\n");
    ::chmod((folder_ / "lp").c_str(), 0755);
    // Copied into a string before PATH is changed, since setenv may invalidate the pointer that
    // getenv returned.
    path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder_.path().string() + ":" + path_).c_str(), 1);
  }
  // PATH belongs to the whole process, so the old value has to come back before another test looks
  // for a command. This body runs before the folder with the script is destroyed.
  ~FakeLp() { ::setenv("PATH", path_.c_str(), 1); }
  std::vector<std::string> args() const {
    std::istringstream lines(ReadFile(folder_ / "args"));
    std::vector<std::string> args;
    // One argument a line, as the script wrote them, so an argument with a line break in it would
    // come back as two.
    for (std::string line; std::getline(lines, line);) args.push_back(line);
    return args;
  }
  std::string job() const { return ReadFile(folder_ / "job.pdf"); }

 private:
  ScratchFolder folder_;
  std::string path_;
};

TEST(PrinterDestinations, NoneLeavesTheSocketEmptySoThePortIsBusyAndJobsFail) {
  Port none(Destination(PrinterDestination::None));
  EXPECT_EQ(none.port.printer(), nullptr);
  EXPECT_EQ(none.port.status() & kNotBusy, 0);
  // Without a printer a byte is not dropped in silence: it times out, and ending the job gives the
  // same outcome.
  EXPECT_EQ(none.port.write(0x1B), PrintOutcome::TimeOut);
  EXPECT_EQ(none.port.end_job(), PrintOutcome::TimeOut);
}

TEST(PrinterDestinations, FilesPagesAndQueuesAreAlwaysReady) {
  ScratchFolder folder;
  // Nothing is printed and no fake lp is put on PATH, so the port has to be ready before anything
  // is known of the far end.
  for (const auto& options : {Destination(PrinterDestination::RawFile, folder / "a.prn"),
                              Destination(PrinterDestination::Pdf, folder / "a.pdf"),
                              Destination(PrinterDestination::Png, folder / "a.png"),
                              Destination(PrinterDestination::Lp, "office"),
                              Destination(PrinterDestination::NumberedPdf)}) {
    Port port(options);
    EXPECT_NE(port.port.status() & kNotBusy, 0) << options.target;
  }
}

TEST(PrinterDestinations, ARawFileGetsEveryByteUntouchedAppendedJobAfterJob) {
  ScratchFolder folder;
  WriteFile(folder / "out.prn", "earlier");
  std::vector<uint8_t> every_byte;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never reach 256. The
  // values take in ESC, line feed and form feed, which a raw file must not act on.
  for (int byte = 0; byte < 256; ++byte) every_byte.push_back(uint8_t(byte));
  Port port(Destination(PrinterDestination::RawFile, folder / "out.prn"));
  EXPECT_EQ(PrintJob(port.port, every_byte), PrintOutcome::Done);
  EXPECT_EQ(PrintJob(port.port, kDotJob), PrintOutcome::Done);
  // What must be left is 7 bytes from before, 256 from the first job and 7 from the second, in
  // that order.
  std::string expected = "earlier";
  expected.append(every_byte.begin(), every_byte.end());
  expected.append(kDotJob.begin(), kDotJob.end());
  EXPECT_EQ(ReadFile(folder / "out.prn"), expected);
}

TEST(PrinterDestinations, DefaultPrintsAreNumberedAndNeverReplaceAnEarlierOne) {
  ScratchFolder folder;
  // Numbered prints go to the current folder, which is shared by the whole process. It is put back
  // at the end, and the checks between are EXPECTs so that a failing one does not skip that.
  const auto start = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  // Takes number 1 before the first print, so the two jobs must get 2 and 3.
  WriteFile("kestrand-print-0001.pdf", "keep");
  Port port(Destination(PrinterDestination::NumberedPdf));
  // Ending a job with no bytes in it succeeds, but it writes no file and uses up no number.
  EXPECT_EQ(port.port.end_job(), PrintOutcome::Done);
  EXPECT_FALSE(std::filesystem::exists("kestrand-print-0002.pdf")) << "nothing sent, nothing written";
  EXPECT_EQ(PrintJob(port.port, kDotJob), PrintOutcome::Done);
  EXPECT_EQ(PrintJob(port.port, kDotJob), PrintOutcome::Done);
  EXPECT_EQ(ReadFile("kestrand-print-0001.pdf"), "keep");
  EXPECT_EQ(ReadFile("kestrand-print-0002.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(ReadFile("kestrand-print-0003.pdf").substr(0, 5), "%PDF-");
  // Asked from the system instead of taken from the scratch folder, because the current path comes
  // back with links resolved and the messages are compared letter by letter.
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(port.out.str(), "kestrand: printed to " + here + "/kestrand-print-0002.pdf\n"
                            "kestrand: printed to " + here + "/kestrand-print-0003.pdf\n");
  std::filesystem::current_path(start);
}

// A user started from a desktop menu sees no terminal: every destination tells where each
// print went in full, and only when it got there.
TEST(PrinterDestinations, EveryDestinationTellsWhereEachPrintWentInFull) {
  ScratchFolder folder;
  const auto start = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  const std::string here = std::filesystem::current_path().string();
  struct Case {
    PrinterOptions options;
    std::string where;
  };
  // Relative targets are told as full paths and a leading "./" is dropped. The PNG's name gets the
  // page number before its extension, so plan.png is told as plan-1.png.
  const Case cases[] = {
      {Destination(PrinterDestination::Pdf, "plan.pdf"), here + "/plan.pdf"},
      {Destination(PrinterDestination::Png, "./plan.png"), here + "/plan-1.png"},
      {Destination(PrinterDestination::RawFile, "plan.prn"), here + "/plan.prn"},
      {Destination(PrinterDestination::RawDevice, "/dev/null"), "/dev/null"},
  };
  for (const Case& c : cases) {
    Port port(c.options);
    // An empty job first: it must leave the list empty, so the one entry checked below belongs to
    // the real print.
    EXPECT_EQ(port.port.end_job(), PrintOutcome::Done);
    EXPECT_TRUE(port.told.empty()) << c.where << ": nothing sent, nothing told";
    EXPECT_EQ(PrintJob(port.port, kDotJob), PrintOutcome::Done);
    EXPECT_EQ(port.out.str(), "kestrand: printed to " + c.where + "\n");
    EXPECT_EQ(port.told, std::vector<std::string>{c.where});
  }
  {
    // The block limits the changed PATH to this print. The fake is declared first and so outlives
    // the port that runs it.
    FakeLp lp(0);
    Port port(Destination(PrinterDestination::Lp, "office"));
    EXPECT_EQ(PrintJob(port.port, kDotJob), PrintOutcome::Done);
    EXPECT_EQ(port.told, std::vector<std::string>{"the print queue office"});
  }
  // The folder does not exist, so the print fails, and neither the stream nor the list may name a
  // place it did not reach.
  Port failing(Destination(PrinterDestination::Pdf, "no such folder/plan.pdf"));
  EXPECT_EQ(PrintJob(failing.port, kDotJob), PrintOutcome::IoError);
  EXPECT_EQ(failing.out.str(), "");
  EXPECT_TRUE(failing.told.empty());
  std::filesystem::current_path(start);
}

TEST(PrinterDestinations, AFailureAtTheFarEndComesBackAsAPrinterFailure) {
  ScratchFolder folder;
  // Just a path that is not created, so the files below it cannot be opened.
  const auto missing = folder / "no such folder";
  // On Linux /dev/full opens normally and fails each write with "no space left", which tests a
  // failure while writing and not one at opening.
  for (const auto& options : {Destination(PrinterDestination::RawFile, missing / "a.prn"),
                              Destination(PrinterDestination::Pdf, missing / "a.pdf"),
                              Destination(PrinterDestination::Png, missing / "a.png"),
                              Destination(PrinterDestination::RawDevice, "/dev/full")}) {
    Port port(options);
    EXPECT_EQ(PrintJob(port.port, kDotJob), PrintOutcome::IoError) << options.target;
  }
}

TEST(PrinterDestinations, APdfNamedByALinkIsRefusedSoAPlantedLinkHarmsNothing) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder / "real");
  WriteFile(folder / "real" / "plan.pdf", "earlier");
  // A relative link is resolved from the folder it lies in, so this one points at the earlier PDF
  // and would lead a careless write straight to it.
  std::filesystem::create_symlink("real/plan.pdf", folder / "link.pdf");
  Port port(Destination(PrinterDestination::Pdf, folder / "link.pdf"));
  EXPECT_EQ(PrintJob(port.port, kDotJob), PrintOutcome::IoError);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.pdf"));
  EXPECT_EQ(ReadFile(folder / "real" / "plan.pdf"), "earlier");
  // A default-made iterator marks the end, so the distance is the number of entries. Two are
  // expected, "real" and "link.pdf"; a leftover temporary file would be a third.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << "no temporary left";
}

TEST(PrinterDestinations, LpGetsThePdfAsOneArgumentVectorWithTheQueueAsOneArgument) {
  FakeLp lp(0);
  // Were it read by a shell, the queue name would run a command.
  Port port(Destination(PrinterDestination::Lp, "office;touch${IFS}owned"));
  EXPECT_EQ(PrintJob(port.port, kDotJob), PrintOutcome::Done);
  auto args = lp.args();
  // Two for the title, two for the queue, two for the option and the file make seven. The run must
  // stop if there are fewer, since back() needs an entry.
  ASSERT_EQ(args.size(), 7u);
  const std::filesystem::path file = args.back();
  // The temporary name differs from run to run, so it is taken off and checked for its form, which
  // leaves six arguments to compare exactly.
  args.pop_back();
  EXPECT_EQ(args, (std::vector<std::string>{"-t", "Kestrand", "-d", "office;touch${IFS}owned", "-o",
                                            "print-scaling=none"}));
  EXPECT_TRUE(file.is_absolute());
  EXPECT_EQ(file.extension(), ".pdf");
  EXPECT_FALSE(std::filesystem::exists(file)) << "the temporary PDF is removed";
  // Read from the fake's own copy, since the file it was given no longer exists.
  EXPECT_EQ(lp.job().substr(0, 5), "%PDF-");
  EXPECT_FALSE(std::filesystem::exists("owned"));
}

TEST(PrinterDestinations, LpWithoutAQueueUsesTheDefaultOne) {
  FakeLp lp(0);
  Port port(Destination(PrinterDestination::Lp));
  EXPECT_EQ(PrintJob(port.port, kDotJob), PrintOutcome::Done);
  // There must be no -d. The file name is not known beforehand and is taken from the list itself,
  // so the comparison rests on the four arguments before it and on the length.
  EXPECT_EQ(lp.args(), (std::vector<std::string>{"-t", "Kestrand", "-o", "print-scaling=none", lp.args().back()}));
}

TEST(PrinterDestinations, LpRefusingOrMissingIsAPrinterFailure) {
  {
    // Exits with 1 after taking the file, as an lp that turns the job down would.
    FakeLp refusing(1);
    Port port(Destination(PrinterDestination::Lp, "office"));
    EXPECT_EQ(PrintJob(port.port, kDotJob), PrintOutcome::IoError);
    EXPECT_EQ(port.err.str(), "kestrand: lp refused the print job\n");
  }
  // With PATH set to this folder alone there is no lp to be found, which has to give its own
  // message, apart from that of a refusal.
  ScratchFolder empty;
  const std::string path = std::getenv("PATH");
  ::setenv("PATH", empty.path().c_str(), 1);
  Port port(Destination(PrinterDestination::Lp));
  EXPECT_EQ(PrintJob(port.port, kDotJob), PrintOutcome::IoError);
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(port.err.str(), "kestrand: cannot run lp: is a print system installed?\n");
}

TEST(PrinterDestinations, AnLpThatTakesTooLongIsStoppedAndFailsThePrint) {
  ScratchFolder folder;
  // The shell notes its process number and exec then turns that same process into sleep, so the
  // number still fits what has to be stopped.
  WriteFile(folder / "lp", "#!/bin/sh\necho $$ > \"" + (folder / "lp.pid").string() + "\"\nexec sleep 600\n");
  ::chmod((folder / "lp").c_str(), 0755);
  const std::string path = std::getenv("PATH");
  ::setenv("PATH", (folder.path().string() + ":" + path).c_str(), 1);
  WriteFile(folder / "job.pdf", "%PDF-");
  int turns = 0;
  std::string error;
  // RunLp is called directly because the time limit is one of its arguments: half a second here,
  // against a sleep of ten minutes.
  EXPECT_FALSE(RunLp("", folder / "job.pdf", error, [&] { ++turns; }, std::chrono::milliseconds(500)));
  ::setenv("PATH", path.c_str(), 1);
  EXPECT_EQ(error, "lp took too long over the print job and was stopped");
  // Five turns in 500 ms means the wait is cut into steps of about 100 ms or less, not spent in
  // one block.
  EXPECT_GE(turns, 5) << "the host had its turn while lp ran";
  // Signal 0 sends nothing and just asks whether the process exists. A stopped child that was not
  // waited for would still answer, so this needs it collected too. An empty number file would give
  // 0, the test's own process group, and fail the check.
  EXPECT_NE(::kill(std::atoi(ReadFile(folder / "lp.pid").c_str()), 0), 0) << "lp still runs";
}

}  // namespace
}  // namespace kestrand::host
