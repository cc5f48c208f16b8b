// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/headless/session.h"

#include <iostream>

#include "app/first_drawing.h"
#include "host/cli/drives.h"
#include "host/cli/end_signals.h"
#include "host/desktop/measurement.h"
#include "host/cli/outputs.h"
#include "base/quoted.h"
#include "host/screen/png_writer.h"
#include "host/desktop/trash.h"
#include "host/printer/make_printer.h"

namespace kestrand::host {

namespace {

// Writes the output files the options name; those that failed, each with why.
std::vector<std::string> WriteOutputs(const Options& options, const ScriptRun& run) {
  std::vector<std::string> failed;
  const machine::Video& video = run.pc->video;
  // A failure is noted and the next file is still written, so one bad output does not cost the
  // others.
  const auto note = [&failed](const std::string& file, const base::WriteResult& result) {
    if (!result.ok()) failed.push_back(Unwritten(file, result));
  };
  if (!options.screenshot.empty()) note(options.screenshot, WriteScreenshot(video, options.screenshot));
  if (!options.text.empty()) note(options.text, WriteScreenText(video, options.text));
  if (!options.plane1.empty()) note(options.plane1, WritePlane1(video, options.plane1));
  if (!options.tones.empty()) note(options.tones, WriteTones(run.tones, options.tones));
  return failed;
}

// Output files are checked before the run, so that a long run is not lost to a typo.
bool OutputsWritable(const Options& options, const std::vector<Step>& steps, std::string& error) {
  std::vector<std::string> files = {options.screenshot, options.text, options.plane1, options.tones};
  for (const Step& step : steps) {
    if (step.kind == StepKind::Shot) files.push_back(step.file);
  }
  for (const std::string& file : files) {
    if (file.empty()) continue;
    if (const std::string problem = OutputFileProblem(file); !problem.empty()) {
      error = "cannot write " + base::Quoted(file) + ": " + problem;
      return false;
    }
  }
  return true;
}

}  // namespace

// Parses the script, builds the host and the PC, runs the given program or else Kestrand on them,
// and gathers exit code, message and tones. Host and PC are made even when the script or an output
// is refused, so every result carries both.
ScriptRun RunScript(const std::string& script_text, const Options& options, const ProgramEntry& program) {
  ScriptRun run;
  std::string error;
  auto steps = ParseScript(script_text, error);
  // Before the steps go to the host, which takes them.
  std::string output_error;
  // A script that did not parse has no steps to look at; it counts as writable here and is
  // reported as a script error below.
  const bool writable = !steps || OutputsWritable(options, *steps, output_error);
  // Moving the list out leaves the optional itself filled, so the test of steps below still tells
  // whether the script parsed.
  run.host = std::make_unique<VirtualClockHost>(steps ? std::move(*steps) : std::vector<Step>{});
  run.pc = std::make_unique<machine::Pc>(*run.host, options.hardware);
  run.host->attach(*run.pc);
  // The printer's callback keeps this pointer rather than a reference to run, because run may be
  // moved to the caller while the host stays at its place on the heap.
  VirtualClockHost* host = run.host.get();
  run.pc->printer.attach(MakePrinter(options.printer, std::cout, std::cerr, [host] { host->outside_wait(); }));
  // Only a run for the desktop may put files in the user's trash.
  if (options.desktop) run.pc->discard = DesktopTrash(std::cerr);
  if (!steps) {
    run.exit_code = 2;
    run.message = error;
    return run;
  }
  // An output problem goes first: MapDrives is then not called and cannot replace the message.
  if (!writable) error = output_error;
  if (!writable || !MapDrives(options, run.pc->dos, error)) {
    run.exit_code = 1;
    run.message = error;
    return run;
  }
  try {
    // Lives only as long as the try block, and so goes away whether the program returns or throws.
    const EndSignals signals(Interrupt::Ends);
    if (program) {
      program(*run.pc);
    } else {
      Kestrand kestrand(*run.pc);
      kestrand.offer_metric(MetricOffered(options));
      if (!options.unopened.empty()) {
        RefuseDesktopDrawing(kestrand, options.drawings.front(), options.unopened, std::cerr);
      } else if (const auto& first = options.first_drawing; first && options.desktop) {
        OpenDesktopDrawing(kestrand, run.pc->dos, first->folder, first->name, options.drawings.front(), std::cerr);
      } else if (first) {
        OpenFirstDrawing(kestrand, run.pc->dos, first->folder, first->name, std::cerr);
      }
      run.host->watch(kestrand);
      kestrand.run();
    }
  } catch (const machine::PowerOff& off) {
    // Switching the PC off arrives as an exception that carries the exit code; a plain return
    // leaves the code as it was.
    run.exit_code = off.exit_code;
  }
  // An ending recorded by the host explains the run better than its exit code, so the stall text
  // is made only without one.
  if (const auto& ending = run.host->ending()) {
    run.message = ending->message;
  } else if (run.exit_code == 3) {
    // A line number of 0 means that no step had been reached yet.
    const int line = run.host->current_line();
    run.message = (line > 0 ? "stalled at line " + std::to_string(line) + ": " + base::Quoted(ScriptLine(script_text, line))
                            : std::string("stalled before the first line")) +
                  " (not ended within 24 hours of virtual time)";
  }
  // Must come before WriteOutputs, which takes the tones from run and not from the host.
  run.tones = run.host->tones();
  // Failures from during the run are listed first, then those of the files written at its end.
  std::vector<std::string> failed = run.host->failures();
  for (std::string& file : WriteOutputs(options, run)) failed.push_back(std::move(file));
  if (!failed.empty()) {
    if (!run.message.empty()) run.message += "; ";
    run.message += "cannot write " + failed.front();
    for (size_t i = 1; i < failed.size(); ++i) run.message += ", " + failed[i];
    // A failed write turns only a success into 1; a code such as 3 for a stall is kept.
    if (run.exit_code == 0) run.exit_code = 1;
  }
  return run;
}

}  // namespace kestrand::host
