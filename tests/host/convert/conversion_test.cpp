// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "host/convert/drawings.h"
#include "host/convert/batch_print.h"
#include "host/convert/conversion.h"
#include "support/parse_options.h"
#include "host/printer/png_page.h"
#include "support/script_run.h"

namespace kestrand::testing {
namespace {

using ::testing::HasSubstr;

// Compares drawings converted or printed straight from the command line with what the editor
// produces for the same drawing. Options parses an argument list, PlanConversions turns it into
// jobs, and Convert or ConvertAll carries them out. OpenAndRun loads the drawing in a headless run
// and plays a key script, and the two output files must then match byte for byte, PDFs after
// Timeless has cut their dates. An argument list that is refused fails the test and yields default
// options, so there is still a value to go on with.
host::Options Options(std::vector<std::string> args) {
  std::string error;
  auto options = Parse(std::move(args), error);
  EXPECT_TRUE(options) << error;
  return options ? *options : host::Options{};
}

// The PDF without its creation time, which differs from one second to the next.
std::string Timeless(std::string pdf) {
  // Each pass cuts from the key up to and including the next closing bracket. With
  // "/CreationDate(X)" at 10 the bracket is at 25, so 25 - 10 + 1 = 16 characters go. The search
  // then starts again until no date is left.
  for (size_t at; (at = pdf.find("/CreationDate")) != std::string::npos;) pdf.erase(at, pdf.find(')', at) - at + 1);
  return pdf;
}

// A headless run that opens the drawing from the command line, then plays the script.
host::ScriptRun OpenAndRun(const TempFolder& folder, const std::string& drawing, const std::string& script,
                           std::vector<std::string> more = {}) {
  // These go in front of the extra arguments. The text played is the script parameter; given.txt
  // is named because --headless is refused without --script.
  more.insert(more.begin(), {(folder / drawing).string(), "--headless", "--script", "given.txt"});
  return host::RunScript(script, Options(more));
}

TEST(Export, AFolderWithOneDamagedDrawingConvertsTheOthersBesideThemAndFails) {
  TempFolder folder;
  WriteSampleFolder(folder);
  folder.write("COPY.KTR", SampleDrawing());
  for (const char* type : {"png", "pdf"}) {
    SCOPED_TRACE(type);
    // The damaged drawing is second of four, so the two after it show that a failure does not stop
    // the rest.
    const auto options = Options({"--export-type", type, (folder / "PLAN.KTR").string(), (folder / "BAD.KTR").string(),
                                  (folder / "WALL.KTR").string(), (folder / "COPY.KTR").string()});
    std::ostringstream err;
    EXPECT_EQ(host::ConvertAll(host::PlanConversions(options), options, 3, err), 1u);
    EXPECT_THAT(err.str(), HasSubstr("BAD.KTR\" is not a Kestrand drawing"));
    EXPECT_THAT(err.str(), HasSubstr("kestrand: converted 3 of 4, 1 failed\n"));
    // The ending differs between the two passes, so files left by the png pass cannot satisfy the
    // pdf checks.
    const std::string ending = std::string(".") + type;
    EXPECT_TRUE(folder.exists("PLAN" + ending));
    EXPECT_TRUE(folder.exists("WALL" + ending));
    EXPECT_FALSE(folder.exists("BAD" + ending));
  }
}

TEST(Export, ThePngIsTheScreenAfterLoadingAndThePdfThePrintOfF10ThenP) {
  TempFolder folder;
  WriteSampleFolder(folder);
  // No --export-type is given here: the ending of the file name decides between png and pdf.
  const auto png = Options({"--export-filename", (folder / "out.png").string(), (folder / "WALL.KTR").string()});
  const auto pdf = Options({"--export-filename", (folder / "out.pdf").string(), (folder / "WALL.KTR").string()});
  // Convert returns the error text, so an empty string means success. One drawing makes one job,
  // hence front().
  ASSERT_EQ(host::Convert(host::PlanConversions(png).front(), png), "");
  ASSERT_EQ(host::Convert(host::PlanConversions(pdf).front(), pdf), "");

  // With an empty script the screenshot shows the screen as loading left it.
  OpenAndRun(folder, "WALL.KTR", "", {"--screenshot", (folder / "shot.png").string()});
  EXPECT_EQ(folder.read("out.png"), folder.read("shot.png"));
  OpenAndRun(folder, "WALL.KTR", "key F10\nkey P\n", {"--printer", (folder / "printed.pdf").string()});
  ASSERT_TRUE(folder.exists("printed.pdf"));
  EXPECT_EQ(Timeless(folder.read("out.pdf")), Timeless(folder.read("printed.pdf")));
}

// F10 then P captions a metric drawing in centimetres (the print tests); converting and
// printing without the screen give the same bytes, so the same caption.
TEST(Export, AMetricDrawingConvertsAndPrintsAsF10ThenPPrintsIt) {
  TempFolder folder;
  folder.write("METRIC.KTR", SampleDrawing(5, drawformat::kMetreMark, "METRIC"));
  const auto pdf = Options({"--export-filename", (folder / "out.pdf").string(), (folder / "METRIC.KTR").string()});
  ASSERT_EQ(host::Convert(host::PlanConversions(pdf).front(), pdf), "");
  OpenAndRun(folder, "METRIC.KTR", "key F10\nkey P\n", {"--printer", (folder / "printed.pdf").string()});
  EXPECT_EQ(Timeless(folder.read("out.pdf")), Timeless(folder.read("printed.pdf")));

  std::ostringstream err;
  const auto print = Options({"--print", (folder / "METRIC.KTR").string(), "--printer", (folder / "batch.prn").string()});
  // The result is 0 when nothing failed; otherwise the collected messages explain the failure.
  EXPECT_EQ(host::PrintDrawings(print, err), 0u) << err.str();
  OpenAndRun(folder, "METRIC.KTR", "key F10\nkey P\n", {"--printer", (folder / "f10.prn").string()});
  // Without this check, two empty files would pass the comparison below.
  ASSERT_FALSE(folder.read("f10.prn").empty());
  EXPECT_EQ(folder.read("batch.prn"), folder.read("f10.prn"));
}

TEST(Export, DpiGivesThePrintedPageAtThatResolution) {
  TempFolder folder;
  WriteSampleFolder(folder);
  std::filesystem::create_directory(folder / "out");
  const auto options = Options({"--export-type", "png", "--export-dpi", "100", "--paper", "letter", "--export-dir",
                                (folder / "out").string(), (folder / "PLAN.KTR").string()});
  ASSERT_EQ(host::Convert(host::PlanConversions(options).front(), options), "");
  OpenAndRun(folder, "PLAN.KTR", "key F10\nkey P\n",
             {"--printer", (folder / "printed.png").string(), "--printer-dpi", "100", "--paper", "letter"});
  host::testing::PngPage page;
  ASSERT_TRUE(host::testing::ReadPngPage(folder / "out" / "PLAN.png", page));
  // Letter paper is 8.5 by 11 inches, which at 100 dots an inch gives 850 by 1100.
  EXPECT_EQ(page.width, 850);
  EXPECT_EQ(page.height, 1100);
  // The printer numbers its pages, so printed.png becomes printed-1.png, while the converter keeps
  // the plain name of the drawing.
  EXPECT_EQ(folder.read("out/PLAN.png"), folder.read("printed-1.png"));
}

TEST(Export, OptionsThatCannotWorkAreRefusedBeforeAnything) {
  TempFolder folder;
  const std::string plan = (folder / "PLAN.KTR").string();
  const std::vector<std::vector<std::string>> refused = {
      {"--export-type", "svg", plan},
      {"--export-type", "png"},
      {"--export-filename", "out.txt", plan},
      {"--export-filename", "out.png", plan, plan},
      {"--export-type", "pdf", "--export-dpi", "300", plan},
      {"--export-type", "png", "--export-dpi", "20", plan},
      {"--export-type", "png", "--export-dir", (folder / "missing").string(), plan},
      {"--thumbnail", "128", plan},
      {"--thumbnail", "0", plan, "out.png"},
      {"--print"},
      {"--export-type", "png", "--screenshot", "shot.png", plan},
      {"--print", "--printer", "all.pdf", plan, plan},
  };
  for (const auto& args : refused) {
    // A fresh string for each case keeps an earlier message from standing in for a missing one.
    std::string error;
    EXPECT_FALSE(Parse(args, error)) << args.front() << " " << args.back();
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace kestrand::testing
