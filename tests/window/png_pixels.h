#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace kestrand::testing {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // 3 bytes a pixel, row after row
};

// The decoded pixels of a PNG file, whatever its colour type; nothing when unreadable.
std::optional<RgbImage> ReadPng(const std::filesystem::path& file);

}  // namespace kestrand::testing
