// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/printer/escp_interpreter.h"

#include <algorithm>
#include <string_view>

namespace kestrand::host {

namespace {

constexpr uint8_t kEsc = 0x1B;
constexpr uint8_t kCarriageReturn = 0x0D;
constexpr uint8_t kLineFeed = 0x0A;
constexpr uint8_t kFormFeed = 0x0C;
constexpr int32_t kCharacterWidth = kUnitsPerInch / 10;
constexpr int32_t kDefaultLineSpacing = kUnitsPerInch / 6;

// Ink spreads to about 0.3 mm from a 9-pin head and 0.2 mm from a 24-pin head.
constexpr int32_t kPin9Diameter = kUnitsPerInch / 85;
constexpr int32_t kPin24Diameter = kUnitsPerInch / 127;

// Parameter bytes after ESC and the letter, for the sequences with a fixed count.
int ParameterCount(uint8_t letter) {
  // The literal is split after \x19 because a hex escape takes every hex digit that follows and
  // would swallow the 3 and the A.
  constexpr std::string_view kOne = "-WwSxkp!UtRIlQNasrj /i\x19" "3AJ+C";
  constexpr std::string_view kTwo = "$\\c?KLYZ";
  constexpr std::string_view kThree = "*^(";
  const char c = static_cast<char>(letter);
  if (kOne.find(c) != std::string_view::npos) return 1;
  if (kTwo.find(c) != std::string_view::npos) return 2;
  if (kThree.find(c) != std::string_view::npos) return 3;
  return 0;
}

// The low byte comes first: 44 then 1 gives 44 + 256 = 300.
uint32_t Count(uint8_t low, uint8_t high) { return low + 256u * high; }

// Past the right margin nothing prints, so the head need go no further than just past it.
constexpr int32_t kBeyondMargin = kRightMargin + 1;

}  // namespace

EscpInterpreter::EscpInterpreter(PrinterModel model, Paper paper)
    : model_(model), paper_(paper), pin_diameter_(model == PrinterModel::Pin9 ? kPin9Diameter : kPin24Diameter) {
  initialise();
}

void EscpInterpreter::initialise() {
  line_spacing_ = kDefaultLineSpacing;
  x_ = kLeftMargin;
  // Runs still open are laid down before the state changes; the next start_graphics zeroes the
  // counts and would lose their dots.
  if (state_ == State::Graphics) close_runs();
  state_ = State::Text;
}

// The clamp also keeps x_ from growing without bound on an endless line.
void EscpInterpreter::advance(int32_t step) { x_ = std::min(x_ + step, kBeyondMargin); }

// The step behind ESC 3 and ESC J: n = 36 is 1/6 inch on the 9-pin model and 1/5 inch on the
// other.
int32_t EscpInterpreter::vertical_unit() const {
  return model_ == PrinterModel::Pin9 ? kUnitsPerInch / 216 : kUnitsPerInch / 180;
}

void EscpInterpreter::feed(uint8_t byte) {
  switch (state_) {
    case State::Text:
      if (byte == kEsc) state_ = State::Escape;
      else if (byte == kCarriageReturn) x_ = kLeftMargin;
      else if (byte == kLineFeed) y_ += line_spacing_;
      else if (byte == kFormFeed) {
        // The division drops the part of the page already used, so from anywhere on page 0 the
        // head lands at the top of form of page 1.
        y_ = (y_ / paper_.length + 1) * paper_.length + kTopOfForm;
        x_ = kLeftMargin;
      } else if (byte >= 0x20 && byte != 0x7F) {
        advance(kCharacterWidth);
      }
      return;
    case State::Escape:
      command(byte);
      return;
    case State::Parameters:
      parameters_[got_++] = byte;
      if (got_ == wanted_) execute();
      return;
    case State::Skip:
      // Skip must be entered with a count above 0, since the unsigned count would wrap on the
      // first byte; each place that sets this state checks that.
      if (--skip_ == 0) state_ = State::Text;
      return;
    case State::SkipToNul:
      if (byte == 0) state_ = State::Text;
      return;
    case State::Graphics:
      column_[column_got_++] = byte;
      if (column_got_ == mode_.bytes_per_column) column_done();
      return;
  }
}

void EscpInterpreter::command(uint8_t letter) {
  letter_ = letter;
  got_ = 0;
  wanted_ = ParameterCount(letter);
  state_ = State::Parameters;
  // A command without parameters runs at once; parameters_ then still holds bytes of an earlier
  // command, so its case must not use n.
  if (wanted_ == 0) execute();
}

void EscpInterpreter::execute() {
  // Text is the default way out and is set first, so that the cases below can replace it with a
  // state that takes more bytes.
  state_ = State::Text;
  const bool pin9 = model_ == PrinterModel::Pin9;
  const uint8_t n = parameters_[0];
  switch (letter_) {
    case '@': initialise(); break;
    case '0': set_line_spacing(kUnitsPerInch / 8); break;
    case '1': if (pin9) set_line_spacing(kUnitsPerInch * 7 / 72); break;
    case '2': set_line_spacing(kDefaultLineSpacing); break;
    case '3': set_line_spacing(n * vertical_unit()); break;
    case 'A': set_line_spacing(n * (pin9 ? kUnitsPerInch / 72 : kUnitsPerInch / 60)); break;
    case '+': if (!pin9) set_line_spacing(n * (kUnitsPerInch / 360)); break;
    case 'J': y_ += n * vertical_unit(); break;
    case '*': start_graphics(n, Count(parameters_[1], parameters_[2])); break;
    case 'K': start_graphics(0, Count(parameters_[0], parameters_[1])); break;
    case 'L': start_graphics(1, Count(parameters_[0], parameters_[1])); break;
    case 'Y': start_graphics(2, Count(parameters_[0], parameters_[1])); break;
    case 'Z': start_graphics(3, Count(parameters_[0], parameters_[1])); break;
    case 'C':
      // ESC C 0 n gives the page length in inches: one more byte.
      if (n == 0 && got_ == 1) {
        // got_ stays 1, so the next byte goes into parameters_[1] and execute runs again; got_ is
        // then 2 and the command ends.
        wanted_ = 2;
        state_ = State::Parameters;
      }
      break;
    case '(':
      // The first parameter is a second command letter; the two after it count the data bytes to
      // pass over.
      skip_ = Count(parameters_[1], parameters_[2]);
      if (skip_ > 0) state_ = State::Skip;
      break;
    case '^':
      // The count is in columns of two bytes each, so 100 columns skip 200 bytes.
      skip_ = 2 * Count(parameters_[1], parameters_[2]);
      if (skip_ > 0) state_ = State::Skip;
      break;
    case 'D':
    case 'B':
      state_ = State::SkipToNul;
      break;
    case 'b':
      // The channel number, then tab stops up to a 0.
      if (got_ == 0) {
        // ParameterCount gives 0 for this letter, so the first call finds got_ at 0 and asks for
        // the channel; the second finds 1 and skips the list.
        wanted_ = 1;
        state_ = State::Parameters;
      } else {
        state_ = State::SkipToNul;
      }
      break;
    default: break;
  }
}

void EscpInterpreter::start_graphics(uint8_t mode, uint32_t columns) {
  const bool pin9 = model_ == PrinterModel::Pin9;
  const int32_t eight_dot_pitch_y = pin9 ? kUnitsPerInch / 72 : kUnitsPerInch / 60;
  // A mode that matches no case, or not on this model, leaves bytes_per_column at 0, which marks
  // it as unsupported.
  Mode found;
  switch (mode) {
    case 0: found = {kUnitsPerInch / 60, eight_dot_pitch_y, 1}; break;
    case 1: found = {kUnitsPerInch / 120, eight_dot_pitch_y, 1}; break;
    case 2: found = {kUnitsPerInch / 120, eight_dot_pitch_y, 1, true}; break;
    case 3: found = {kUnitsPerInch / 240, eight_dot_pitch_y, 1}; break;
    case 4: found = {kUnitsPerInch / 80, eight_dot_pitch_y, 1}; break;
    case 5: if (pin9) found = {kUnitsPerInch / 72, eight_dot_pitch_y, 1}; break;
    case 6: found = {kUnitsPerInch / 90, eight_dot_pitch_y, 1}; break;
    case 7: if (pin9) found = {kUnitsPerInch / 144, eight_dot_pitch_y, 1}; break;
    case 32: if (!pin9) found = {kUnitsPerInch / 60, kUnitsPerInch / 180, 3}; break;
    case 33: if (!pin9) found = {kUnitsPerInch / 120, kUnitsPerInch / 180, 3}; break;
    case 38: if (!pin9) found = {kUnitsPerInch / 90, kUnitsPerInch / 180, 3}; break;
    case 39: if (!pin9) found = {kUnitsPerInch / 180, kUnitsPerInch / 180, 3}; break;
    case 40: if (!pin9) found = {kUnitsPerInch / 360, kUnitsPerInch / 180, 3}; break;
    default: break;
  }
  if (found.bytes_per_column == 0) {
    // A density this printer lacks: its data are passed over and nothing moves.
    skip_ = columns * (mode >= 32 ? 3 : 1);
    if (skip_ > 0) state_ = State::Skip;
    return;
  }
  // No data follow a zero count, and entering Graphics with it would make columns_left_ wrap at
  // the first column.
  if (columns == 0) return;
  mode_ = found;
  columns_left_ = columns;
  column_got_ = 0;
  previous_bits_ = 0;
  run_count_.fill(0);
  state_ = State::Graphics;
}

void EscpInterpreter::column_done() {
  column_got_ = 0;
  const int rows = 8 * mode_.bytes_per_column;
  uint32_t bits = 0;
  // The first byte ends up highest, so its top bit is row 0, the uppermost dot.
  for (int i = 0; i < mode_.bytes_per_column; ++i) bits = bits << 8 | column_[i];
  // Columns past the margin are still consumed but carry no ink, which also ends the open runs.
  if (x_ > kRightMargin) bits = 0;
  if (mode_.no_adjacent) bits &= ~previous_bits_;
  // The dots kept are remembered, not those received: three neighbouring dots in a row print as
  // on, off, on.
  previous_bits_ = bits;
  for (int row = 0; row < rows; ++row) {
    const bool ink = (bits >> (rows - 1 - row)) & 1;
    // Neighbouring inked columns of a row are gathered into one run, laid down at the first blank:
    // five dots from x make one run with count 5.
    if (ink) {
      if (run_count_[row]++ == 0) run_start_[row] = x_;
    } else if (run_count_[row] > 0) {
      add_run(row, run_start_[row], run_count_[row]);
      run_count_[row] = 0;
    }
  }
  advance(mode_.pitch_x);
  if (--columns_left_ == 0) {
    // No blank column follows the last one, so runs reaching it are closed here.
    close_runs();
    state_ = State::Text;
  }
}

void EscpInterpreter::close_runs() {
  for (int row = 0; row < 24; ++row) {
    if (run_count_[row] > 0) add_run(row, run_start_[row], run_count_[row]);
    run_count_[row] = 0;
  }
}

void EscpInterpreter::add_run(int row, int32_t first_x, int32_t count) {
  // The strip is cut into pages dot row by dot row, so one pass of the head can fall on two
  // sheets: with length 1000, y = 1040 is page 1 at 40.
  const int64_t y = y_ + int64_t(row) * mode_.pitch_y;
  const size_t page = static_cast<size_t>(y / paper_.length);
  // Sheets fed past without ink are added blank here, while blank feeds after the last ink add
  // none.
  if (pages_.size() <= page) pages_.resize(page + 1, PrintedPage{{}, paper_});
  pages_[page].runs.push_back({first_x, static_cast<int32_t>(y % paper_.length), mode_.pitch_x, count,
                               std::max(pin_diameter_, mode_.pitch_y)});
}

std::vector<PrintedPage> EscpInterpreter::take_pages() {
  // This must come before the pages are moved out and y_ is reset, or the dots would land on the
  // next job's first sheet.
  if (state_ == State::Graphics) close_runs();
  std::vector<PrintedPage> pages = std::move(pages_);
  if (pages.empty()) pages.resize(1, PrintedPage{{}, paper_});
  pages_.clear();
  x_ = kLeftMargin;
  y_ = kTopOfForm;
  return pages;
}

}  // namespace kestrand::host
