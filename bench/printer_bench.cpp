// SPDX-License-Identifier: GPL-3.0-or-later
// A presentation print of a full drawing (336,565 bytes) through the printer port: from F10
// to the finished PDF, the virtual printer to a PDF and to a PNG page, beside the same
// bytes written raw to a file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <vector>

#include "config/config_access.h"
#include "config/printer_codes.h"
#include "host/pages/page_raster.h"
#include "host/pages/page_writers.h"
#include "host/printer/escp_interpreter.h"
#include "host/printer/make_printer.h"
#include "machine/printer.h"
#include "print/print_drawing.h"
#include "print/screen_dump.h"
#include "support/fresh_drawing.h"

namespace kestrand::host {
namespace {

// A drawing that inks a fair share of the screen: a grid of walls 40 pixels apart and a
// quarter of the screen under a dotted fill, inside the drawing area's frame.
void DrawGrid(std::span<uint8_t, machine::kPlaneBytes> plane) {
  const auto set = [&](int x, int row) { plane[size_t(row) * machine::kBytesPerRow + x / 8] |= uint8_t(0x80 >> (x % 8)); };
  for (int row = 1; row < 335; ++row) {
    for (int x = 1; x < 639; ++x) {
      const bool grid = row % 40 == 0 || x % 40 == 0;
      const bool fill = x < 320 && row < 168 && (x + row) % 4 == 0;
      if (grid || fill) set(x, row);
    }
  }
}

// The whole drawing area under a diagonal hatch, a line every fourth pixel: the heaviest
// ink a drawing of fills gives the printer.
void DrawHatch(std::span<uint8_t, machine::kPlaneBytes> plane) {
  for (int row = 1; row < 335; ++row) {
    for (int x = 1; x < 639; ++x) {
      if ((x + row) % 4 == 0) plane[size_t(row) * machine::kBytesPerRow + x / 8] |= uint8_t(0x80 >> (x % 8));
    }
  }
}

using Drawer = void (*)(std::span<uint8_t, machine::kPlaneBytes>);

// The stream a presentation print sends with the default printer codes.
std::vector<uint8_t> PresentationStream(Drawer draw = DrawGrid) {
  std::array<uint8_t, machine::kPlaneBytes> plane{};
  draw(plane);
  std::vector<uint8_t> out;
  SendScreenDump(plane, DefaultPrinterCodes(), PrintQuality::Presentation, [&out](uint8_t byte) {
    out.push_back(byte);
    return true;
  });
  return out;
}

PrinterOptions Destination(PrinterDestination destination, const std::filesystem::path& file) {
  PrinterOptions options;
  options.destination = destination;
  options.target = file;
  return options;
}

// Where each print went is no news to a benchmark: said to nobody.
std::ostream& Quiet() {
  static std::ostream nowhere(nullptr);
  return nowhere;
}

void RemovePrints(const std::filesystem::path& file) {
  std::filesystem::remove(file);
  std::filesystem::remove(file.parent_path() / (file.stem().string() + "-1.png"));
}

void Print(benchmark::State& state, PrinterDestination destination, const char* name, Drawer draw = DrawGrid) {
  const std::vector<uint8_t> stream = PresentationStream(draw);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
  machine::PrinterPort port;
  port.attach(MakePrinter(Destination(destination, file), Quiet()));
  for (auto _ : state) {
    if (destination == PrinterDestination::RawFile) {
      state.PauseTiming();
      std::filesystem::remove(file);
      state.ResumeTiming();
    }
    for (uint8_t byte : stream) port.write(byte);
    if (port.end_job() != machine::PrintOutcome::Done) state.SkipWithError("the print failed");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
  state.counters["bytes"] = double(stream.size());
  RemovePrints(file);
}

// The whole command on a drawing in the editor: the question answered with P, the
// caption, the screen dump read from display memory and the PDF written.
void BM_F10PresentationToPdf(benchmark::State& state) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "kestrand-bench-f10.pdf";
  kestrand::testing::FreshDrawing drawing;
  drawing.pc.printer.attach(MakePrinter(Destination(PrinterDestination::Pdf, file), Quiet()));
  DrawGrid(drawing.pc.video.plane(0, 1));
  // Start-up fills the store; there is no KESTRAND.CFG here, so it takes the defaults.
  kestrand::ConfigStore config;
  config.load_once(drawing.pc.dos);
  for (auto _ : state) {
    state.PauseTiming();
    drawing.pc.keyboard.push({'P', 0});
    state.ResumeTiming();
    PrintDrawing(drawing.pc, drawing.drawing.scale, config);
  }
  if (!drawing.host.tones.empty() || !std::filesystem::exists(file)) state.SkipWithError("the print failed");
  RemovePrints(file);
}

void BM_PresentationPrintToPdf(benchmark::State& state) {
  Print(state, PrinterDestination::Pdf, "kestrand-bench-print.pdf");
}
void BM_PresentationPrintToPng360(benchmark::State& state) {
  Print(state, PrinterDestination::Png, "kestrand-bench-print.png");
}
void BM_HatchedPrintToPdf(benchmark::State& state) {
  Print(state, PrinterDestination::Pdf, "kestrand-bench-hatch.pdf", DrawHatch);
}
void BM_HatchedPrintToPng360(benchmark::State& state) {
  Print(state, PrinterDestination::Png, "kestrand-bench-hatch.png", DrawHatch);
}
void BM_PresentationRawBytesToFile(benchmark::State& state) {
  Print(state, PrinterDestination::RawFile, "kestrand-bench-print.prn");
}

// The floors: what the formats themselves cost for the hatched page, its ink made
// beforehand. A PDF carries the page's grey image through zlib (level 1 here, the
// fastest); a PNG page is libpng's encoding of the same grey.
cairo_surface_t* HatchedInk(int dpi) {
  EscpInterpreter interpreter(PrinterModel::Pin24);
  for (uint8_t byte : PresentationStream(DrawHatch)) interpreter.feed(byte);
  const std::vector<PrintedPage> pages = interpreter.take_pages();
  return PageInk(pages.front(), dpi);
}

void BM_HatchedPageZlibFloor(benchmark::State& state) {
  cairo_surface_t* ink = HatchedInk(kPdfDpi);
  const uLong size = uLong(cairo_image_surface_get_stride(ink)) * cairo_image_surface_get_height(ink);
  std::vector<Bytef> packed(compressBound(size));
  for (auto _ : state) {
    uLongf length = packed.size();
    compress2(packed.data(), &length, cairo_image_surface_get_data(ink), size, 1);
    benchmark::DoNotOptimize(length);
  }
  cairo_surface_destroy(ink);
}

void BM_HatchedPageLibpngFloor(benchmark::State& state) {
  cairo_surface_t* ink = HatchedInk(360);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "kestrand-bench-floor.png";
  for (auto _ : state) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!WriteGreyPng(ink, 360, fd)) state.SkipWithError("the PNG failed");
    ::close(fd);
  }
  std::filesystem::remove(file);
  cairo_surface_destroy(ink);
}

BENCHMARK(BM_HatchedPageZlibFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HatchedPageLibpngFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_F10PresentationToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentationPrintToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentationPrintToPng360)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HatchedPrintToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HatchedPrintToPng360)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentationRawBytesToFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrand::host
