// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing images for the coder and file tests: the worked examples and the hard cases.
#pragma once
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "drawformat/image_block.h"
#include "machine/graphics.h"
#include "machine/video.h"

namespace kestrand::testing {

using Bytes = std::vector<uint8_t>;

inline Bytes BlankImage() { return Bytes(drawformat::kImageBytes, 0); }

// What a fresh drawing leaves in plane 1: the border's left and right columns on every row.
inline Bytes BorderedImage() {
  machine::Video video;
  video.set_mode(machine::VideoMode::Ega640x350);
  machine::Graphics g(video);
  g.box(0, 0, 639, 335, 3);
  Bytes image(drawformat::kImageBytes);
  drawformat::ReadDrawingImage(video, drawformat::Image(image.data(), image.size()));
  return image;
}

// Bytes that never repeat their neighbour: nothing to code as a run, the longest coding.
inline Bytes NoRepeatsImage() {
  Bytes image(drawformat::kImageBytes);
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i % 251);
  return image;
}

inline Bytes RandomImage(uint32_t seed) {
  std::mt19937 random(seed);
  Bytes image(drawformat::kImageBytes);
  for (uint8_t& b : image) b = static_cast<uint8_t>(random());
  return image;
}

// Random bytes with runs and pairs of every short length, many of them straddling a place
// where a 255-byte block may close, and a tail that ends on a pair, a run or a single.
inline Bytes RunsAndPairsImage(uint32_t seed) {
  std::mt19937 random(seed);
  Bytes image = RandomImage(seed);
  for (size_t at = 250 + seed % 7; at + 300 < image.size(); at += 250 + random() % 11) {
    const size_t length = 1 + random() % (seed % 2 == 0 ? 6 : 300);
    std::fill_n(image.begin() + static_cast<long>(at), length, static_cast<uint8_t>(random()));
  }
  const size_t tail = seed % 4;  // 0: single, 1: pair, 2: run of 3, 3: long run
  const size_t length = tail == 3 ? 600 : tail + 1;
  std::fill(image.end() - static_cast<long>(length), image.end(), static_cast<uint8_t>(seed));
  image[image.size() - length - 1] = static_cast<uint8_t>(seed + 1);
  return image;
}

}  // namespace kestrand::testing
