// A presentation print of a full drawing (336,565 bytes) through the printer port: the
// virtual printer to a PDF and to a PNG page, beside the same bytes written raw to a file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "host/printer/make_printer.h"
#include "platform/printer.h"

namespace kestrand::host {
namespace {

constexpr int kRowBytes = 80;
constexpr int kRows = 350;

// A drawing that inks a fair share of the screen: the frame, a grid of walls 40 pixels
// apart, and a quarter of the screen under a dotted fill.
std::vector<uint8_t> DrawingPlane() {
  std::vector<uint8_t> plane(size_t(kRowBytes) * kRows, 0);
  const auto set = [&](int x, int row) { plane[size_t(row) * kRowBytes + x / 8] |= uint8_t(0x80 >> (x % 8)); };
  for (int row = 0; row <= 335; ++row) {
    for (int x = 0; x < 640; ++x) {
      const bool frame = row == 0 || row == 335 || x == 0 || x == 639;
      const bool grid = row % 40 == 0 || x % 40 == 0;
      const bool fill = x < 320 && row < 168 && (x + row) % 4 == 0;
      if (frame || grid || fill) set(x, row);
    }
  }
  return plane;
}

// The stream a presentation print sends with the default printer codes.
std::vector<uint8_t> PresentationStream() {
  const std::vector<uint8_t> plane = DrawingPlane();
  std::vector<uint8_t> out = {27, 51, 23};
  for (int k = 0; k < kRowBytes; ++k) {
    out.insert(out.end(), {27, 42, 39, 120, 5});
    for (int row = kRows - 1; row >= 0; --row) {
      const uint8_t v = plane[size_t(row) * kRowBytes + k];
      uint32_t column = 0;
      for (int bit = 7; bit >= 0; --bit) column = column << 3 | ((v >> bit) & 1 ? 7u : 0u);
      for (int copy = 0; copy < 4; ++copy) out.insert(out.end(), {uint8_t(column >> 16), uint8_t(column >> 8), uint8_t(column)});
    }
    out.insert(out.end(), {13, 10});
  }
  out.insert(out.end(), {13, 10});
  return out;
}

void Print(benchmark::State& state, PrinterDestination destination, const char* name) {
  const std::vector<uint8_t> stream = PresentationStream();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
  PrinterOptions options;
  options.destination = destination;
  options.target = file;
  platform::PrinterPort port;
  port.attach(MakePrinter(options));
  for (auto _ : state) {
    if (destination == PrinterDestination::RawFile) {
      state.PauseTiming();
      std::filesystem::remove(file);
      state.ResumeTiming();
    }
    for (uint8_t byte : stream) port.write(byte);
    if (port.end_job() != platform::PrintOutcome::Done) state.SkipWithError("the print failed");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(stream.size()));
  state.counters["bytes"] = double(stream.size());
  std::filesystem::remove(file);
  std::filesystem::remove(file.parent_path() / (file.stem().string() + "-1.png"));
}

void BM_PresentationPrintToPdf(benchmark::State& state) {
  Print(state, PrinterDestination::Pdf, "kestrand-bench-print.pdf");
}
void BM_PresentationPrintToPng360(benchmark::State& state) {
  Print(state, PrinterDestination::Png, "kestrand-bench-print.png");
}
void BM_PresentationRawBytesToFile(benchmark::State& state) {
  Print(state, PrinterDestination::RawFile, "kestrand-bench-print.prn");
}

BENCHMARK(BM_PresentationPrintToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentationPrintToPng360)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentationRawBytesToFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrand::host
