// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/convert/conversion.h"

#include <malloc.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/shown_drawing.h"
#include "base/file_writer.h"
#include "drawfile/drawing_check.h"
#include "host/cli/drawing_place.h"
#include "host/screen/png_writer.h"
#include "base/quoted.h"
#include "host/headless/virtual_host.h"
#include "host/printer/page_files.h"
#include "host/printer/page_printer.h"
#include "machine/pc.h"

namespace kestrand::host {

namespace fs = std::filesystem;

namespace {

// More than this many drawings get a progress line.
constexpr size_t kQuietBatch = 3;

// Each drawing's PC, frame and encoder buffers are a few hundred kilobytes, which the
// allocator would otherwise map and unmap, or hand back, once a drawing: every such change
// to the address space stops the other workers' cores for a TLB flush. A batch keeps them.
constexpr int kKeptBytes = 32 << 20;

void KeepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, kKeptBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptBytes);
}

// The printed pages of one job, as the virtual printer hands them over.
struct CapturedPages {
  std::vector<PrintedPage> pages;
};

std::string ConvertOn(machine::Pc& pc, const Conversion& conversion, const DrawingPlace& place,
                      const Options& options, CapturedPages& printed) {
  const bool screen = options.export_type == ExportType::Png && options.export_dpi == 0;
  Drawing drawing;
  if (screen ? !ShowDrawing(pc, drawing, place.name) : !PrintDrawingFile(pc, place.name)) {
    return "could not be printed";
  }
  base::FileWriter write;
  if (screen) {
    write = [&](int fd) { return WriteScreenshot(pc.video, fd); };
  } else if (printed.pages.empty()) {
    return "printed no page";
  } else if (options.export_type == ExportType::Pdf) {
    write = [&](int fd) { return WritePdfPages(printed.pages, fd); };
  } else {
    write = [&](int fd) { return WritePngPage(printed.pages.front(), options.export_dpi, fd); };
  }
  const base::WriteResult written = base::WriteFile(conversion.output, write);
  if (written.ok()) return {};
  return "was not converted: " + base::Quoted(conversion.output.string()) + " " + written.reason();
}

}  // namespace

std::vector<Conversion> PlanConversions(const Options& options) {
  const std::string ending = options.export_type == ExportType::Pdf ? ".pdf" : ".png";
  std::vector<Conversion> plan;
  for (const std::string& drawing : options.drawings) {
    fs::path output = options.export_filename;
    if (output.empty()) {
      const fs::path folder = options.export_dir.empty() ? fs::path(drawing).parent_path() : fs::path(options.export_dir);
      output = folder / fs::path(drawing).filename().replace_extension(ending);
    }
    plan.push_back({drawing, output});
  }
  return plan;
}

std::string CollidingOutputs(const std::vector<Conversion>& conversions) {
  std::map<std::string, const Conversion*> seen;
  for (const Conversion& conversion : conversions) {
    std::error_code failure;
    // The folder as the file system finds it, so out/ and ./out/ meet; case is kept, as the
    // file system keeps it.
    fs::path where = fs::weakly_canonical(fs::absolute(conversion.output, failure), failure);
    if (failure) where = conversion.output.lexically_normal();
    const auto [at, added] = seen.emplace(where.string(), &conversion);
    if (!added) {
      return base::Quoted(at->second->drawing.string()) + " and " + base::Quoted(conversion.drawing.string()) +
             " would both be written as " + base::Quoted(conversion.output.string()) + "; nothing was converted";
    }
  }
  return {};
}

std::string Convert(const Conversion& conversion, const Options& options) {
  std::string error;
  const auto place = PlaceDrawing(conversion.drawing, std::nullopt, error);
  if (!place) return error;
  // No script: a program that waits for a key (a refused file) ends the run at once.
  VirtualClockHost host({});
  machine::Pc pc(host, options.hardware);
  host.attach(pc);
  pc.dos.map_drive('C', place->drive_c);
  CapturedPages printed;
  const auto keep = [&printed](const std::vector<PrintedPage>& pages) {
    printed.pages = pages;
    return true;
  };
  pc.printer.attach(std::make_unique<PagePrinter>(options.printer.model, keep, PaperOf(options.printer)));
  try {
    return ConvertOn(pc, conversion, *place, options, printed);
  } catch (const machine::PowerOff&) {
    // The program refused the file and waited for a key: say why, in words of its own.
    const std::string refusal = drawfile::DrawingRefusal(pc.dos, place->name);
    return refusal.empty() ? "stopped the program, which waited for a key" : refusal;
  }
}

size_t ConvertAll(const std::vector<Conversion>& conversions, const Options& options, unsigned threads,
                  std::ostream& err, bool terminal) {
  KeepFreedMemory();
  // The system's paper is read once for the batch, not once a drawing.
  Options batch = options;
  batch.printer.paper = PaperOf(options.printer);
  std::atomic<size_t> next = 0, failures = 0;
  size_t done = 0;
  std::mutex report;
  const bool counted = conversions.size() > kQuietBatch;
  // Rewritten in place, so only where a person watches: a log would keep every \r.
  const bool progress = counted && terminal;
  const auto tally = [&] {
    std::string text = "converted " + std::to_string(done - failures) + " of " + std::to_string(conversions.size());
    if (failures > 0) text += ", " + std::to_string(failures) + " failed";
    return text;
  };
  const auto work = [&] {
    for (size_t at; (at = next++) < conversions.size();) {
      const std::string problem = Convert(conversions[at], batch);
      // Each report goes out in one piece: standard error is unbuffered, and every piece
      // would be a write of its own while the other workers wait on the lock.
      std::ostringstream line;
      const std::lock_guard lock(report);
      if (!problem.empty()) {
        ++failures;
        if (progress) line << "\n";
        line << "kestrand: " << base::Quoted(conversions[at].drawing.string()) << " " << problem << "\n";
      }
      ++done;
      if (progress) line << "\r" << tally();
      err << line.str() << std::flush;
    }
  };
  std::vector<std::thread> pool;
  for (unsigned i = 1; i < std::max(1u, threads); ++i) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();
  if (progress) err << "\n";
  else if (counted) err << "kestrand: " << tally() << "\n";
  return failures;
}

}  // namespace kestrand::host
