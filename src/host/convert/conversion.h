// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "host/cli/options.h"

namespace kestrand::host {

// One drawing file and the file it becomes.
struct Conversion {
  std::filesystem::path drawing;
  std::filesystem::path output;
};

// The outputs the options ask for: --export-filename, else beside each drawing or in
// --export-dir, named after the drawing with the type's ending (PLAN.KTR gives PLAN.pdf).
std::vector<Conversion> PlanConversions(const Options& options);

// Converts one drawing: PNG of the screen the editor shows after loading it, PNG of the
// printed page at --export-dpi, or PDF of the page F10 then P prints. The output is
// written through a temporary file, so a failure leaves no half file. Empty when done,
// else why not.
std::string Convert(const Conversion& conversion, const Options& options);

// Two drawings that would be written to one file (judged after resolving the folders; names
// that differ in case are distinct): the message naming both, else empty.
std::string CollidingOutputs(const std::vector<Conversion>& conversions);

// Converts them all on that many threads (at least one), naming each failure on err. For
// more than a few, a progress line there when err is a terminal, else a summary line at
// the end; both count the failures apart. The number of failures.
size_t ConvertAll(const std::vector<Conversion>& conversions, const Options& options, unsigned threads,
                  std::ostream& err, bool terminal = false);

}  // namespace kestrand::host
