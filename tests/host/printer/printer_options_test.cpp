// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cli/options.h"
#include "support/parse_options.h"

namespace kestrand::host {
namespace {

using testing::Parse;

// Feeds argument lists to the option parser and checks either the printer settings that come out
// or the exact error text. Accepted and refused values stand in tables, one row a case, and each
// row is parsed afresh. The defaults and the help text are checked separately.
TEST(PrinterOptions, EachDestinationIsKnownByItsShape) {
  struct Case {
    const char* value;
    PrinterDestination destination;
    const char* target;
  };
  // OUT.PRN shows that the ending is matched in either case while the target keeps its spelling. A
  // bare lp leaves the target empty, and lp:NAME stores only the part after the colon.
  const Case cases[] = {
      {"none", PrinterDestination::None, ""},
      {"plans/out.prn", PrinterDestination::RawFile, "plans/out.prn"},
      {"OUT.PRN", PrinterDestination::RawFile, "OUT.PRN"},
      {"plan.pdf", PrinterDestination::Pdf, "plan.pdf"},
      {"page.png", PrinterDestination::Png, "page.png"},
      {"lp", PrinterDestination::Lp, ""},
      {"lp:Office_Laser", PrinterDestination::Lp, "Office_Laser"},
      {"/dev/null", PrinterDestination::RawDevice, "/dev/null"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto options = Parse({"--printer", c.value}, error);
    ASSERT_TRUE(options.has_value()) << c.value << ": " << error;
    EXPECT_EQ(options->printer.destination, c.destination) << c.value;
    EXPECT_EQ(options->printer.target, c.target) << c.value;
  }
}

TEST(PrinterOptions, DefaultsAreNumberedPdfsFromA24PinPrinterAt360Dpi) {
  std::string error;
  // This uses both spellings of an option, with an equals sign and as two arguments. No --printer
  // is given, so the destination checked below is the default.
  const auto options = Parse({"--printer-dpi=150", "--printer-model", "9"}, error);
  ASSERT_TRUE(options.has_value()) << error;
  EXPECT_EQ(options->printer.destination, PrinterDestination::NumberedPdf);
  EXPECT_EQ(options->printer.dpi, 150);
  EXPECT_EQ(options->printer.model, PrinterModel::Pin9);
  const auto plain = Parse({}, error);
  EXPECT_EQ(plain->printer.dpi, 360);
  EXPECT_EQ(plain->printer.model, PrinterModel::Pin24);
}

TEST(PrinterOptions, BadValuesAreRefusedWithAMessageNamingThem) {
  struct Case {
    // A list rather than a pair, so that a row can leave the value out, as the lone --printer
    // does.
    std::vector<std::string> args;
    const char* message;
  };
  // 71 and 1201 lie just outside the accepted range, and 300dpi must not pass as 300 on the
  // strength of its leading digits. /tmp exists but is a folder, not a character device, so it
  // gets the same message as an unknown ending.
  const Case cases[] = {
      {{"--printer", "printer.txt"},
       "--printer must be none, lp, lp:QUEUE, a .prn, .pdf or .png file, or a character device, not \"printer.txt\""},
      {{"--printer", "/tmp"},
       "--printer must be none, lp, lp:QUEUE, a .prn, .pdf or .png file, or a character device, not \"/tmp\""},
      {{"--printer", "lp:"}, "--printer lp:QUEUE needs a print queue name, not \"lp:\""},
      {{"--printer", "lp:-h"}, "--printer lp:QUEUE needs a print queue name, not \"lp:-h\""},
      {{"--printer", "lp:two words"}, "--printer lp:QUEUE needs a print queue name, not \"lp:two words\""},
      {{"--printer"}, "--printer needs a value"},
      {{"--printer-dpi", "71"}, "--printer-dpi must be a whole number from 72 to 1200, not \"71\""},
      {{"--printer-dpi", "1201"}, "--printer-dpi must be a whole number from 72 to 1200, not \"1201\""},
      {{"--printer-dpi", "300dpi"}, "--printer-dpi must be a whole number from 72 to 1200, not \"300dpi\""},
      {{"--printer-model", "48"}, "--printer-model must be 9 or 24, not \"48\""},
  };
  for (const Case& c : cases) {
    // Fresh for each row, so a message from the row before can't satisfy the comparison.
    std::string error;
    EXPECT_FALSE(Parse(c.args, error).has_value()) << c.args[0];
    EXPECT_EQ(error, c.message);
  }
}

TEST(PrinterOptions, HelpListsThem) {
  const std::string usage = UsageText();
  // The value placeholders are part of the match, so rewording them in the help means changing
  // them here too.
  for (const char* option : {"--printer DEST", "--printer-dpi N", "--printer-model 9|24"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace kestrand::host
