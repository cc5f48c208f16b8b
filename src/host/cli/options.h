// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/cli/drawing_place.h"
#include "host/printer/printer_options.h"
#include "machine/hardware.h"

namespace kestrand::host {

// What a run does with the drawings named on the command line.
enum class ExportType { None, Png, Pdf };

// Command-line options; the program proper takes none, every option belongs to a host.
struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  // Started from the desktop entry: drive C defaults to the documents folder.
  bool desktop = false;
  // --units: whether New Drawing offers metric units; unset, see MetricOffered.
  std::optional<bool> metric_units;
  std::vector<std::string> drawings;
  // The drawing to start on, in a window or headless.
  std::optional<DrawingPlace> first_drawing;
  // With --desktop, why the drawing named could not be placed: the program starts on the
  // opening menu and says so there, as a desktop launch shows no standard error.
  std::string unopened;
  // Conversion without the screen.
  ExportType export_type = ExportType::None;
  std::string export_filename, export_dir;
  int export_dpi = 0;  // 0: the screen as the editor shows it, else the printed page at this resolution
  bool print = false;
  int thumbnail_size = 0;
  std::string thumbnail_in, thumbnail_out;
  std::vector<std::pair<char, std::string>> drives;  // letter, host folder
  machine::Hardware hardware;
  PrinterOptions printer;
  // Headless runner.
  std::string script;
  std::string screenshot, text, plane1, tones;
};

// Parses argv; on a bad option returns nothing and puts the message in error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
std::string UsageText();

// Whether the run converts, prints or makes a thumbnail instead of showing the program.
bool WithoutScreen(const Options& options);

}  // namespace kestrand::host
