// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/cli/outputs.h"

#include <unistd.h>

#include <charconv>

#include "base/file_writer.h"
#include "base/quoted.h"
#include "base/whole_file.h"
#include "machine/cp437.h"
#include "machine/utf8.h"

namespace kestrand::host {

namespace {

// Shortest form that reads back as the same number: "2000", "0.5".
std::string Number(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

base::WriteResult WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  return base::WriteFile(file, [&](int fd) { return base::WriteAll(fd, bytes.data(), bytes.size()); });
}

}  // namespace

std::string ScreenRowText(const machine::Video& video, int row) {
  std::string text;
  for (int column = 0; column < machine::kTextColumns; ++column) {
    const machine::TextCell& cell = video.graphics() ? video.graphics_cell(video.visible_page(), row, column)
                                                      : video.cell(row, column);
    // A zero byte shows as a blank cell; a text file is better off with the blank.
    const char32_t code = cell.character == 0 ? U' ' : machine::Cp437ToUnicode(cell.character);
    machine::AppendUtf8(text, code);
  }
  return text;
}

base::WriteResult WriteScreenText(const machine::Video& video, const std::filesystem::path& file) {
  std::string text;
  for (int row = 0; row < machine::kTextRows; ++row) text += ScreenRowText(video, row) + "\n";
  return WriteFile(file, text);
}

base::WriteResult WritePlane1(const machine::Video& video, const std::filesystem::path& file) {
  // PBM rows are packed like EGA planes, leftmost pixel in the top bit, and 1 is black.
  const auto plane = video.plane(0, 1);
  std::string bytes = "P4\n" + std::to_string(machine::kScreenWidthPx) + " " +
                      std::to_string(machine::kScreenHeightPx) + "\n";
  bytes.append(reinterpret_cast<const char*>(plane.data()), plane.size());
  return WriteFile(file, bytes);
}

base::WriteResult WriteTones(const std::vector<Tone>& tones, const std::filesystem::path& file) {
  std::string text;
  for (const Tone& tone : tones) text += Number(tone.frequency_hz) + " " + Number(tone.length_ticks) + "\n";
  return WriteFile(file, text);
}

std::string Unwritten(const std::filesystem::path& file, const base::WriteResult& result) {
  return base::Quoted(file.string()) + " (it " + result.reason() + ")";
}

std::string OutputFileProblem(const std::filesystem::path& file) {
  // The writer's own judgement, so that nothing it would refuse at the end lets a run start.
  if (const base::Refusal refusal = base::TargetRefusal(file); refusal != base::Refusal::kNone) {
    return "it " + base::WriteResult{base::WriteStep::kTarget, refusal, 0}.reason();
  }
  std::error_code failure;
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  if (!std::filesystem::is_directory(folder, failure)) return "there is no folder " + base::Quoted(folder.string());
  if (access(folder.c_str(), W_OK | X_OK) != 0) return "its folder may not be written";
  return {};
}

}  // namespace kestrand::host
