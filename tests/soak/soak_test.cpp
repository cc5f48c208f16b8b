// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "drawformat/file_layout.h"
#include "soak/script_generator.h"
#include "soak/soak_printers.h"
#include "support/script_run.h"

namespace kestrand::testing {
namespace {

namespace fs = std::filesystem;

uint64_t FromEnvironment(const char* name, uint64_t otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

// A drawing file with a few lines in it, as the program writes them.
std::string Drawing(int lines, int16_t width, char mark, const std::string& name) {
  std::vector<uint8_t> image(drawformat::kImageBytes, 0);
  for (int i = 0; i < lines; ++i) {
    for (size_t x = 0; x < 80; ++x) image[size_t(40 + 30 * i) * 80 + x] = 0xFF;
  }
  const std::vector<uint8_t> bytes = drawformat::BuildDrawingFile(drawformat::ConstImage(image.data(), image.size()),
                                                                width, mark, name);
  return {bytes.begin(), bytes.end()};
}

std::set<std::string> Listing(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) names.insert(fs::relative(entry.path(), folder).string());
  return names;
}

// Random scripts over every screen: each must end by itself with status 0, in good time,
// write nothing outside its own folder (its drive and its printer file) and leave the
// read-only drawing as it was. The runs take turns at a .prn file, a FIFO read slowly and
// a slow lp, and every drive holds a 2 GB KESTRAND.CFG without a line end (sparse).
// KESTRAND_SOAK_SCRIPTS and KESTRAND_SOAK_SEED choose how many and which.
TEST(Soak, RandomScriptsEndCleanlyAndKeepTheirFilesInTheirFolder) {
  const uint64_t scripts = FromEnvironment("KESTRAND_SOAK_SCRIPTS", 40);
  const uint64_t first_seed = FromEnvironment("KESTRAND_SOAK_SEED", 1);
  const std::string locked = Drawing(3, 40, '\'', "LOCKED");
  // The runs work in a folder of their own, so whatever one writes by a relative name
  // lands there and shows, and nothing else the machine is doing can look like it.
  TempFolder outside;
  const fs::path previous = fs::current_path();
  fs::current_path(outside.path());
  const SlowLp slow_lp;
  std::map<int, int> statuses;
  size_t lines = 0;
  double slowest = 0;
  const auto start = std::chrono::steady_clock::now();
  for (uint64_t seed = first_seed; seed < first_seed + scripts; ++seed) {
    TempFolder run_folder;
    const fs::path drive = run_folder / "drive";
    fs::create_directory(drive);
    std::ofstream(drive / "PLAN.KTR", std::ios::binary) << Drawing(2, 16, '\'', "PLAN");
    std::ofstream(drive / "ROOM.KTR", std::ios::binary) << Drawing(5, 120, '"', "ROOM");
    std::ofstream(drive / "LOCKED.KTR", std::ios::binary) << locked;
    fs::permissions(drive / "LOCKED.KTR", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(drive / "OLD");
    std::ofstream(drive / "KESTRAND.CFG", std::ios::binary).put('\x1B');
    fs::resize_file(drive / "KESTRAND.CFG", std::uintmax_t(2) << 30);

    const std::string script = RandomScript(seed, 60);
    lines += size_t(std::count(script.begin(), script.end(), '\n'));
    host::Options options;
    options.drives.emplace_back('C', drive.string());
    options.printer.destination = seed % 3 == 2 ? host::PrinterDestination::Lp : host::PrinterDestination::RawFile;
    options.printer.target = seed % 3 == 2 ? std::string() : (run_folder / "print.prn").string();
    std::optional<SlowFifoReader> fifo;
    if (seed % 3 == 1) fifo.emplace(run_folder / "print.prn");
    const auto began = std::chrono::steady_clock::now();
    const host::ScriptRun run = host::RunScript(script, options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    slowest = std::max(slowest, seconds);
    ++statuses[run.exit_code];

    EXPECT_EQ(run.exit_code, 0) << "seed " << seed << ": " << run.message << "\n" << script;
    EXPECT_LT(seconds, 30) << "seed " << seed;
    std::set<std::string> left = Listing(run_folder.path());
    for (auto it = left.begin(); it != left.end();) it = it->rfind("drive", 0) == 0 || *it == "print.prn" ? left.erase(it) : std::next(it);
    EXPECT_TRUE(left.empty()) << "seed " << seed << ": " << *left.begin();
    EXPECT_EQ(run_folder.read("drive/LOCKED.KTR"), locked) << "seed " << seed;
    fs::permissions(drive / "LOCKED.KTR", fs::perms::owner_all);
    if (::testing::Test::HasFailure()) break;
  }
  fs::current_path(previous);
  EXPECT_EQ(Listing(outside.path()), std::set<std::string>{}) << "a run wrote into the current folder";
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "soak: " << scripts << " scripts from seed " << first_seed << ", " << lines << " lines, statuses";
  for (const auto& [status, count] : statuses) std::cout << " " << status << " x" << count;
  std::cout << ", " << wall << " s in all, slowest run " << slowest << " s\n";
}

}  // namespace
}  // namespace kestrand::testing
