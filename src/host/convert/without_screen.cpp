// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/convert/without_screen.h"

#include <unistd.h>

#include <iostream>
#include <thread>

#include "base/quoted.h"
#include "host/convert/batch_print.h"
#include "host/convert/conversion.h"
#include "host/convert/thumbnail.h"

namespace kestrand::host {

// Picks one of three jobs from the options and turns its result into an exit status of 0 or 1. A
// thumbnail size other than 0 goes before printing, and printing before conversion. Conversions
// are planned as a whole first, so that colliding outputs end the run before ConvertAll is called.
int RunWithoutScreen(const Options& options) {
  if (options.thumbnail_size != 0) {
    const std::string problem = WriteThumbnail(options.thumbnail_in, options.thumbnail_out, options.thumbnail_size);
    if (problem.empty()) return 0;
    std::cerr << "kestrand: " << base::Quoted(options.thumbnail_in) << " " << problem << "\n";
    return 1;
  }
  if (options.print) return PrintDrawings(options, std::cerr) == 0 ? 0 : 1;
  // The conversions share nothing, so each core takes drawings of its own.
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  const std::vector<Conversion> plan = PlanConversions(options);
  if (const std::string collision = CollidingOutputs(plan); !collision.empty()) {
    std::cerr << "kestrand: " << collision << "\n";
    return 1;
  }
  // A result other than 0 becomes 1, since an exit status keeps only eight bits and 256 would
  // arrive as 0.
  return ConvertAll(plan, options, threads, std::cerr, ::isatty(STDERR_FILENO) == 1) == 0 ? 0 : 1;
}

}  // namespace kestrand::host
