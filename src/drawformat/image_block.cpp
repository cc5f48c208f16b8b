// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawformat/image_block.h"

namespace kestrand::drawformat {

namespace {

// Copies the drawing between video memory and plain buffers. Reads go through ReadPlaneBlock,
// writes set the map mask themselves, and both restore the registers afterwards.
constexpr uint8_t kBiosReadPlane = 0;
constexpr uint8_t kAllPlanes = 0x0F;

void ReadPlaneBlock(machine::Video& video, uint32_t offset, std::span<uint8_t> bytes) {
  video.select_read_plane(kDrawingPlane);
  video.read_block(offset, bytes);
  video.select_read_plane(kBiosReadPlane);
}

}  // namespace

void ReadDrawingImage(machine::Video& video, Image image) { ReadPlaneBlock(video, kImageOffset, image); }

void WriteDrawingImage(machine::Video& video, ConstImage image) {
  // The mask has one bit per plane, so plane 1 is the value 2.
  video.set_map_mask(1u << kDrawingPlane);
  video.write_block(kImageOffset, image);
  video.set_map_mask(kAllPlanes);
}

WholePlane ReadDrawingPlane(machine::Video& video) {
  WholePlane plane;
  ReadPlaneBlock(video, 0, plane);
  return plane;
}

}  // namespace kestrand::drawformat
