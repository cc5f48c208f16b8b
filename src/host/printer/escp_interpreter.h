// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "host/printer/paper.h"

namespace kestrand::host {

// The printer's own reading of the ESC/P byte stream, one byte at a time as the port
// hands them over: paper motion and bit-image graphics become dots on pages. Text is
// not printed (the program sends none, and a face of its own would make pages differ
// from machine to machine), but each character still moves the head 1/10 inch.
class EscpInterpreter {
 public:
  explicit EscpInterpreter(PrinterModel model, Paper paper = kLetter);

  void feed(uint8_t byte);
  // ESC @, and the initialise line of the port: settings back to power-on, head to
  // the left margin; the paper stays where it is.
  void initialise();
  // The pages laid so far (at least one), then a fresh sheet: head at the first line of
  // a new first page. Settings carry over, as on a printer that stays on between jobs.
  std::vector<PrintedPage> take_pages();

 private:
  enum class State { Text, Escape, Parameters, Skip, SkipToNul, Graphics };
  struct Mode {
    int32_t pitch_x = 0;   // between columns
    int32_t pitch_y = 0;   // between the dots of a column
    int bytes_per_column = 0;
    bool no_adjacent = false;  // high-speed: the second of two neighbouring dots is dropped
  };

  void command(uint8_t letter);
  void execute();
  void start_graphics(uint8_t mode, uint32_t columns);
  void column_done();
  void close_runs();
  void add_run(int row, int32_t first_x, int32_t count);
  void set_line_spacing(int32_t spacing) { line_spacing_ = spacing; }
  void advance(int32_t step);
  int32_t vertical_unit() const;

  PrinterModel model_;
  Paper paper_;
  int32_t pin_diameter_;
  // Head position; y runs down the whole strip of continuous paper.
  int32_t x_ = kLeftMargin;
  int64_t y_ = kTopOfForm;
  int32_t line_spacing_ = 0;

  State state_ = State::Text;
  uint8_t letter_ = 0;
  std::array<uint8_t, 3> parameters_{};
  int wanted_ = 0;
  int got_ = 0;
  uint32_t skip_ = 0;

  // Graphics in progress.
  Mode mode_;
  uint32_t columns_left_ = 0;
  std::array<uint8_t, 3> column_{};
  int column_got_ = 0;
  uint32_t previous_bits_ = 0;
  std::array<int32_t, 24> run_start_{};  // x of the open run of each dot row, or -1
  std::array<int32_t, 24> run_count_{};

  std::vector<PrintedPage> pages_;
};

}  // namespace kestrand::host
