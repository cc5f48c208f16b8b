// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/setup_screen.h"

#include <string>
#include <vector>

#include "config/code_entry.h"
#include "config/code_entry_field.h"
#include "config/keep_config.h"
#include "config/pin24_rules.h"
#include "machine/colours.h"
#include "ui/fit_text.h"
#include "ui/frame.h"
#include "ui/key.h"
#include "ui/menu_select.h"
#include "ui/message.h"

namespace kestrand {

namespace colour = machine::colour;
namespace {

constexpr std::string_view kInputPrompt = "Input new codes or <Enter> to leave unchanged:";
constexpr std::string_view kAnyKey = "  Any key ...";
constexpr int kDecisionRow = 23;

// The rows and columns of one printer setting on the screen.
struct CodeRows {
  int current_row, current_column;
  std::string_view current_label;
  int input_row, input_column;
};

constexpr CodeRows kSpacingRows{8, 13, "Current printer spacing control codes are:", 9, 9};
constexpr CodeRows kPin9Rows{11, 15, "Current 9-pin printer control codes are:", 12, 8};
constexpr CodeRows kPin24Rows{13, 13, "Current 24-pin printer control codes are:", 14, 8};

const std::vector<int16_t> kAnswerColumns = {53, 58};
const std::vector<std::string> kAnswers = {"Yep", "Nope"};
constexpr size_t kYep = 0;
const std::vector<int16_t> kDecisionColumns = {45, 56, 67};
const std::vector<std::string> kDecisions = {"Temporary", "Permanent", "Change it"};
constexpr size_t kKeepPermanent = 1, kStartOver = 2;

void DrawScreen(machine::Console& console) {
  console.set_colours(colour::kWhite, colour::kRed);
  console.print_at(1, 18, kSetupWarning);
  console.set_colours(colour::kLightRed, colour::kBlack);
  DrawLowerPanel(console);
  console.set_colours(colour::kCyan, colour::kBlack);
  DrawFrame(console, 3, 7, 77, 16);
}

// One setting: its labels and value, then the entry; an empty entry keeps the value and
// shows it again in light red where the typing was. A value too long for the room to
// the screen's edge (a damaged file) shows as much as fits.
void EditCodes(machine::Pc& pc, const CodeRows& rows, std::string& value, std::string (*shown)(const std::string&)) {
  machine::Console& console = pc.console;
  console.set_colours(colour::kGreen, colour::kBlack);
  console.print_at(rows.current_row, rows.current_column, rows.current_label);
  console.print_at(rows.input_row, rows.input_column, kInputPrompt);
  console.set_colours(colour::kYellow, colour::kBlack);
  console.print_at(rows.current_row, kCodeEntryColumn, FitWithEllipsis(shown(value), kCodeEntryWidth));
  std::string typed = CodeEntry(pc, rows.input_row);
  if (typed.empty()) {
    console.set_colours(colour::kLightRed, colour::kBlack);
    console.print_at(rows.input_row, kCodeEntryColumn, FitWithEllipsis(shown(value), kCodeEntryWidth));
  } else {
    value = std::move(typed);
  }
}

// Esc does not leave the question.
size_t Choose(machine::Pc& pc, int row, const std::vector<int16_t>& columns,
              const std::vector<std::string>& items) {
  pc.console.locate(row, 1);
  pc.console.set_colours(colour::kGreen, colour::kBlack);
  Terminal terminal = TerminalOf(pc);
  std::optional<size_t> choice;
  while (!choice) choice = MenuSelect(terminal, columns, items);
  return *choice;
}

// The one line that tells the user the file was not written, until a key is pressed.
void ReportNotWritten(machine::Pc& pc) {
  machine::Console& console = pc.console;
  WarningTone(pc.speaker);
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.print_at(kDecisionRow, 2, std::string(machine::kTextColumns - 2, ' '));
  console.print_at(kDecisionRow, 9, std::string(kConfigNotWritten) + std::string(kAnyKey));
  WaitForKey(pc.keyboard);
}

}  // namespace

void SetupScreen(machine::Pc& pc, ConfigStore& store) {
  machine::Console& console = pc.console;
  PrinterCodes codes = store.load_once(pc.dos);
  for (;;) {
    DrawScreen(console);
    EditCodes(pc, kSpacingRows, codes.SpacingCodes, CodeList);

    console.set_colours(colour::kLightRed, colour::kBlack);
    console.print_at(10, 13, "Do you have a 24-pin printer connected?");
    const bool has_24_pin_printer = Choose(pc, 10, kAnswerColumns, kAnswers) == kYep;
    codes.Pin24Codes = Pin24AfterAnswer(codes.Pin24Codes, has_24_pin_printer);

    EditCodes(pc, kPin9Rows, codes.Pin9Codes, CodeList);
    if (codes.Pin24Codes.configured()) {
      // Edited as the file's text, so typed codes that spell a word mean what the file's would.
      std::string pin24_text = codes.Pin24Codes.text();
      EditCodes(pc, kPin24Rows, pin24_text, Pin24Text);
      codes.Pin24Codes = Pin24Setting::FromText(pin24_text);
    }

    console.set_colours(colour::kWhite, colour::kBlack);
    console.print_at(kDecisionRow, 9, "What to do with this configuration?");
    const size_t decision = Choose(pc, kDecisionRow, kDecisionColumns, kDecisions);
    if (decision == kStartOver) continue;
    const KeepChoice keep = decision == kKeepPermanent ? KeepChoice::Permanent : KeepChoice::Temporary;
    if (!KeepConfiguration(store, pc.dos, codes, keep)) ReportNotWritten(pc);
    console.clear_rows(6, 25);
    return;
  }
}

}  // namespace kestrand
