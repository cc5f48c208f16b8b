#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "host/common/options.h"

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

// Converts them all on that many threads (at least one), naming each failure on err, with
// a progress line there for more than a few; the number of failures.
size_t ConvertAll(const std::vector<Conversion>& conversions, const Options& options, unsigned threads,
                  std::ostream& err);

}  // namespace kestrand::host
