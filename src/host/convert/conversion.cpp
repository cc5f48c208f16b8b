#include "host/convert/conversion.h"

#include <malloc.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/shown_drawing.h"
#include "drawfile/drawing_check.h"
#include "host/common/drawing_place.h"
#include "host/common/png_writer.h"
#include "host/common/printable.h"
#include "host/headless/virtual_host.h"
#include "host/printer/file_output.h"
#include "host/printer/page_files.h"
#include "host/printer/page_printer.h"
#include "platform/pc.h"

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

std::string ConvertOn(platform::Pc& pc, const Conversion& conversion, const DrawingPlace& place,
                      const Options& options, CapturedPages& printed) {
  const bool screen = options.export_type == ExportType::Png && options.export_dpi == 0;
  Drawing drawing;
  if (screen ? !ShowDrawing(pc, drawing, place.name) : !PrintDrawingFile(pc, place.name)) {
    return "could not be printed";
  }
  bool written = false;
  if (screen) {
    written = ReplaceFile(conversion.output, [&](int fd) { return WriteScreenshot(pc.video, fd); });
  } else if (printed.pages.empty()) {
    return "printed no page";
  } else if (options.export_type == ExportType::Pdf) {
    written = ReplaceFile(conversion.output, [&](int fd) { return WritePdfPages(printed.pages, fd); });
  } else {
    written = ReplaceFile(conversion.output,
                          [&](int fd) { return WritePngPage(printed.pages.front(), options.export_dpi, fd); });
  }
  return written ? std::string() : "cannot write " + Quoted(conversion.output.string());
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

std::string Convert(const Conversion& conversion, const Options& options) {
  std::string error;
  const auto place = PlaceDrawing(conversion.drawing, std::nullopt, error);
  if (!place) return error;
  // No script: a program that waits for a key (a refused file) ends the run at once.
  VirtualClockHost host({});
  platform::Pc pc(host, options.hardware);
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
  } catch (const platform::PowerOff&) {
    // The program refused the file and waited for a key: say why, in words of its own.
    const std::string refusal = drawfile::DrawingRefusal(pc.dos, place->name);
    return refusal.empty() ? "stopped the program, which waited for a key" : refusal;
  }
}

size_t ConvertAll(const std::vector<Conversion>& conversions, const Options& options, unsigned threads,
                  std::ostream& err) {
  KeepFreedMemory();
  // The system's paper is read once for the batch, not once a drawing.
  Options batch = options;
  batch.printer.paper = PaperOf(options.printer);
  std::atomic<size_t> next = 0, failures = 0;
  size_t done = 0;
  std::mutex report;
  const bool progress = conversions.size() > kQuietBatch;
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
        line << "kestrand: " << conversions[at].drawing.string() << " " << problem << "\n";
      }
      ++done;
      if (progress) line << "\rconverted " << done << " of " << conversions.size();
      err << line.str() << std::flush;
    }
  };
  std::vector<std::thread> pool;
  for (unsigned i = 1; i < std::max(1u, threads); ++i) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();
  if (progress) err << "\n";
  return failures;
}

}  // namespace kestrand::host
