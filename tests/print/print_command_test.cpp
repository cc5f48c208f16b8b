// SPDX-License-Identifier: GPL-3.0-or-later
// F10 through the whole program, the headless runner cabling the port to a file in a
// temporary folder (or to nothing, or to a printer that types while it prints).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "machine/colours.h"
#include "machine/scan_codes.h"
#include "print/print_drawing.h"
#include "print/scale_caption.h"
#include "print/screen_dump.h"
#include "support/script_run.h"

namespace kestrand::testing {
namespace {

using host::PrinterDestination;
using ::testing::HasSubstr;

// A drawing 16 feet wide with a wall 10 feet long across the middle.
const std::string kDrawingWithWall =
    NewDrawingKeys() +
    "key Left\nkey Left\nkey Left\nkey Left\nkey Left\nkey Left\nkey M\n"
    "key Right\nkey Right\nkey Right\nkey Right\nkey Right\n"
    "key Right\nkey Right\nkey Right\nkey Right\nkey Right\nkey L\n";

// The target is a path for the file destinations and stays empty when nothing is cabled.
host::Options PrinterAt(PrinterDestination destination, const std::string& target = "") {
  host::Options options;
  options.printer.destination = destination;
  options.printer.target = target;
  return options;
}

// The drawing plane as it stood while printing: as the run left it, with the caption
// that printing writes on row 25 in green and wipes again afterwards.
std::array<uint8_t, machine::kPlaneBytes> PlaneWithCaption(const machine::Video& left,
                                                            const std::string& text = ScaleCaption(16, "'")) {
  machine::Video caption;
  caption.set_mode(machine::VideoMode::Ega640x350);
  machine::Console console(caption);
  console.set_colours(machine::colour::kGreen, machine::colour::kBlack);
  console.print_at(25, 35, text);
  std::array<uint8_t, machine::kPlaneBytes> plane;
  // Only plane 1 is combined, the one that green sets. The caption is drawn on a screen of its own
  // and merged by OR, which works because the run leaves its place on row 25 blank.
  for (int i = 0; i < machine::kPlaneBytes; ++i) plane[i] = left.plane(0, 1)[i] | caption.plane(0, 1)[i];
  return plane;
}

// The bytes a printer should receive for this plane. The sink takes every byte, so the dump cannot
// stop early and its result needs no check here.
std::string Dump(const std::array<uint8_t, machine::kPlaneBytes>& plane, const PrinterCodes& codes,
                 PrintQuality quality) {
  std::string out;
  SendScreenDump(plane, codes, quality, [&out](uint8_t byte) {
    out.push_back(char(byte));
    return true;
  });
  return out;
}

// Rows and columns count from 1 here, as they do for the console, while graphics_cell counts from
// 0.
uint8_t AttributeAt(const machine::Video& video, int row, int column) {
  return video.graphics_cell(0, row - 1, column - 1).attribute;
}

// The expected job is built from the screen left after the run, so the test compares what was sent
// with what the user saw, caption included. Both letter cases of the answer are covered, one for
// each quality.
TEST(PrintCommand, SendsTheScreenWithItsCaptionInTheQualityAsked) {
  struct Case {
    const char* answer;
    PrintQuality quality;
    size_t bytes;
  };
  for (const Case& c : {Case{"d", PrintQuality::Draft, 56'565}, Case{"P", PrintQuality::Presentation, 336'565}}) {
    // A new folder for each case, so the second job cannot be mixed up with the file of the first.
    TempFolder drive;
    const auto run = RunOnDrive(drive, kDrawingWithWall + "key F10\nkey " + c.answer + "\n", RunKestrand,
                                PrinterAt(PrinterDestination::RawFile, (drive / "job.prn").string()));
    ASSERT_EQ(run.exit_code, 0) << run.message;
    const std::string sent = drive.read("job.prn");
    EXPECT_EQ(sent.size(), c.bytes) << c.answer;
    // Compared inside EXPECT_TRUE, so a mismatch reports the answer and not two strings of up to
    // 336,565 binary bytes.
    EXPECT_TRUE(sent == Dump(PlaneWithCaption(run.pc->video), DefaultPrinterCodes(), c.quality)) << c.answer;
    // Afterwards the caption and the progress message are gone; the status line stays.
    const std::string row = TextRow(run.pc->video, 25);
    // Columns 1 to 28 and those from 56 on belong to the status line. Printing borrows columns 29
    // to 55, which must be blank again.
    EXPECT_THAT(row.substr(0, 28), HasSubstr("NO FILE"));
    EXPECT_EQ(row.substr(28, 27), std::string(27, ' '));
    EXPECT_THAT(row, HasSubstr("Line Length ="));
    EXPECT_TRUE(run.tones.empty());
  }
}

TEST(PrintCommand, AMetricDrawingPrintsItsMetricCaptionInTheSamePlace) {
  TempFolder drive;
  host::Options options = PrinterAt(PrinterDestination::RawFile, (drive / "job.prn").string());
  options.metric_units = true;
  // The drawing is 5 metres wide, which gives the caption expected below: 0.19 m to a centimetre
  // of paper, or 1:19. It starts at column 35 like the inch caption.
  const std::string drawing = "key N\ntype 5\nkey Enter\nkey M\nkey Space\nwait 100\nkey M\nkey Right\nkey L\n";
  const auto run = RunOnDrive(drive, drawing + "key F10\nkey P\n", {}, options);
  ASSERT_EQ(run.exit_code, 0) << run.message;
  EXPECT_TRUE(drive.read("job.prn") ==
              Dump(PlaneWithCaption(run.pc->video, "1 cm =  0.19m (1:19)"), DefaultPrinterCodes(),
                   PrintQuality::Presentation));
}

TEST(PrintCommand, AsksTheQualityUntilDOrPAndShowsTheProgress) {
  TempFolder drive;
  // The run ends while the question waits: Esc and other keys do not answer it.
  const auto asking = RunOnDrive(drive, kDrawingWithWall + "key F10\nkey Esc\nkey x\nkey F1\n", RunKestrand,
                                 PrinterAt(PrinterDestination::RawFile, (drive / "job.prn").string()));
  const machine::Video& video = asking.pc->video;
  // Columns 29 to 79 hold the question, padded with 15 spaces. The script has run out here, so the
  // screen is the one the user sees while the program waits.
  EXPECT_EQ(TextRow(video, 25).substr(28, 51), std::string(kQualityQuestion) + std::string(15, ' '));
  EXPECT_EQ(AttributeAt(video, 25, 29), machine::colour::kLightRed);
  // No file yet: nothing may go to the printer before the quality is known.
  EXPECT_FALSE(drive.exists("job.prn"));
}

TEST(PrintCommand, PrintsDraftAtOnceWhenNo24PinPrinterIsSetUp) {
  TempFolder drive;
  // The first two lines carry the same codes as the defaults, so the job keeps the default draft
  // length. SKIP on the third line says there is no 24-pin printer, which leaves draft as the only
  // choice and the question unasked.
  drive.write("KESTRAND.CFG", std::string("\x1B\x33\x17\r\n\x1B\x2A\x06\xBC\x02\r\nSKIP\r\n"));
  // Right is the editor's, not an answer: the cursor moves a foot from the start point.
  const auto run = RunOnDrive(drive, kDrawingWithWall + "key F10\nkey Right\n", RunKestrand,
                              PrinterAt(PrinterDestination::RawFile, (drive / "job.prn").string()));
  ASSERT_EQ(run.exit_code, 0) << run.message;
  EXPECT_EQ(drive.read("job.prn").size(), 56'565u);
  // Had the question been asked, it would have swallowed the Right key and the length would not
  // read one foot.
  EXPECT_THAT(TextRow(run.pc->video, 25), HasSubstr("Line Length = 1' 0\""));
}

// Each case runs twice from the start: once with the keys ending at the warning, to look at it,
// and once with two keys more, to see the editor carry on.
TEST(PrintCommand, WarnsWhenThePrinterIsMissingRefusesAByteOrCannotFinishTheJob) {
  TempFolder drive;
  struct Case {
    const char* what;
    host::Options options;
    std::string keys;  // up to the warning
  };
  // The cases fail at different moments. With nothing cabled the warning comes before the quality
  // is asked, so no P is typed. The folder "gone" is never created, so the raw file fails at its
  // first byte, while the PDF takes the bytes and fails when the page is to be written.
  const Case cases[] = {
      {"nothing cabled", PrinterAt(PrinterDestination::None), "key F10\n"},
      {"the first byte fails", PrinterAt(PrinterDestination::RawFile, (drive / "gone/job.prn").string()),
       "key F10\nkey P\n"},
      {"the page cannot be written", PrinterAt(PrinterDestination::Pdf, (drive / "gone/job.pdf").string()),
       "key F10\nkey P\n"},
  };
  for (const Case& c : cases) {
    const auto waiting = RunOnDrive(drive, kDrawingWithWall + c.keys, RunKestrand, c.options);
    const machine::Video& video = waiting.pc->video;
    EXPECT_EQ(TextRow(video, 25).substr(28, 50), kCheckPrinter) << c.what;
    EXPECT_EQ(AttributeAt(video, 25, 29), machine::colour::kLightRed) << c.what;
    // One beep for one warning, although the program goes on waiting for a key.
    EXPECT_EQ(waiting.tones.size(), 1u) << c.what;
    // The count above is an EXPECT and lets the test go on, so an empty list must not be indexed.
    if (!waiting.tones.empty()) {
      EXPECT_EQ(waiting.tones[0].frequency_hz, 5000) << c.what;
      EXPECT_EQ(waiting.tones[0].length_ticks, 2.5) << c.what;
    }

    // Any key takes the warning away and the editor goes on with the drawing.
    const auto after = RunOnDrive(drive, kDrawingWithWall + c.keys + "key x\nkey Right\n", RunKestrand, c.options);
    // The x is used up by the warning and does not reach the editor; the Right after it does, and
    // moves the cursor one foot.
    const std::string row = TextRow(after.pc->video, 25);
    EXPECT_EQ(row.substr(28, 27), std::string(27, ' ')) << c.what;
    EXPECT_THAT(row, HasSubstr("Line Length = 1' 0\"")) << c.what;
    // 336 rows of 80 bytes are the 24 text rows above row 25, each 14 pixels high. Row 25 is left
    // out because its text differs between the two runs.
    EXPECT_TRUE(std::equal(waiting.pc->video.plane(0, 1).begin(), waiting.pc->video.plane(0, 1).begin() + 336 * 80,
                           after.pc->video.plane(0, 1).begin()))
        << c.what << ": the drawing is untouched";
  }
}

// A printer that takes everything, and at one byte of the job has the user type keys.
class TypingPrinter : public machine::Printer {
 public:
  // The keyboard is held by reference and must outlive the printer; in the test below both belong
  // to the same Pc.
  TypingPrinter(machine::Keyboard& keyboard, std::vector<machine::KeyStroke> keys)
      : keyboard_(keyboard), keys_(std::move(keys)) {}
  // Ready at every call, so the print starts and is not held up by the status.
  machine::PrinterStatus status() const override { return {.busy = false, .selected = true, .error = false}; }
  machine::PrintOutcome accept(uint8_t) override {
    // The 1000th byte lies in the first of the 80 passes, so nearly the whole job is still to come
    // when the keys arrive. The test for equality pushes them once.
    if (++bytes_ == 1000) {
      for (const auto& key : keys_) keyboard_.push(key);
    }
    return machine::PrintOutcome::Done;
  }
  void reset() override {}
  size_t bytes() const { return bytes_; }

 private:
  machine::Keyboard& keyboard_;
  std::vector<machine::KeyStroke> keys_;
  size_t bytes_ = 0;
};

TEST(PrintCommand, KeysTypedDuringThePrintReachTheEditorAfterIt) {
  TempFolder drive;
  TypingPrinter* printer = nullptr;
  const auto run = RunOnDrive(drive, kDrawingWithWall + "key F10\nkey P\n", [&](machine::Pc& pc) {
    // A character of 0 with a scan code is how the keyboard reports keys such as the arrows, which
    // have no character.
    auto typing = std::make_unique<TypingPrinter>(
        pc.keyboard, std::vector<machine::KeyStroke>{{0, machine::scan::kRight}, {0, machine::scan::kRight}});
    // The pointer is taken before the ownership moves to the port, and is read again below while
    // run.pc is still alive.
    printer = typing.get();
    pc.printer.attach(std::move(typing));
    RunKestrand(pc);
  });
  ASSERT_EQ(run.exit_code, 0) << run.message;
  // The full presentation length: a print that stopped for a waiting key would end soon after byte
  // 1000.
  EXPECT_EQ(printer->bytes(), 336'565u) << "the keys did not cut the print short";
  // Two Right keys make two feet, so neither was lost nor taken as an answer to the print.
  EXPECT_THAT(TextRow(run.pc->video, 25), HasSubstr("Line Length = 2' 0\""));
}

TEST(PrintCommand, QuittingResetsThePrinterOnlyAfterAPrint) {
  TempFolder drive;
  struct Case {
    const char* what;
    host::Options options;
    std::string keys;
    std::vector<uint8_t> control;
  };
  // 8 and then 12 differ in bit 2 of the control port, the INIT line that is active low: it is
  // pulled down and let go again. A failed print counts as a print, so it brings the same reset on
  // quitting; without F10 the port is not touched.
  const Case cases[] = {
      {"no print", PrinterAt(PrinterDestination::RawFile, (drive / "job.prn").string()), "", {}},
      {"a print", PrinterAt(PrinterDestination::RawFile, (drive / "job.prn").string()), "key F10\nkey D\n", {8, 12}},
      {"a failed print", PrinterAt(PrinterDestination::None), "key F10\nkey x\n", {8, 12}},
  };
  for (const Case& c : cases) {
    // Q leaves the drawing (saved, it asks nothing: a new drawing counts as saved) and QUIT.
    const auto run = RunOnDrive(drive, NewDrawingKeys() + c.keys + "key Q\nkey Q\n",
                                RunKestrand, c.options);
    ASSERT_EQ(run.exit_code, 0) << run.message;
    EXPECT_EQ(run.pc->printer.control_writes(), c.control) << c.what;
  }
}

}  // namespace
}  // namespace kestrand::testing
