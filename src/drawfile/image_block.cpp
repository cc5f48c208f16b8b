/*
 * Copies the drawing image between memory and one bit plane of the display adapter, selecting the
 * plane through its registers and restoring them afterwards.
 */
#include "drawfile/image_block.h"

namespace kestrand::drawfile {

namespace {

constexpr uint16_t kSequencerIndex = 0x3C4, kSequencerData = 0x3C5;
constexpr uint16_t kGraphicsIndex = 0x3CE, kGraphicsData = 0x3CF;
constexpr uint8_t kMapMask = 2, kReadMapSelect = 4;
constexpr uint8_t kDrawingPlane = 1;
constexpr uint8_t kAllPlanes = 0x0F;

}  // namespace

void ReadDrawingImage(platform::Video& video, Image image) {
  video.out(kGraphicsIndex, kReadMapSelect);
  video.out(kGraphicsData, kDrawingPlane);
  video.read_block(kImageOffset, image);
  video.out(kGraphicsData, 0);
}

void WriteDrawingImage(platform::Video& video, ConstImage image) {
  video.out(kSequencerIndex, kMapMask);
  // The map mask takes one bit per plane, here 2, whereas the read select above takes the plane's
  // number.
  video.out(kSequencerData, 1u << kDrawingPlane);
  video.write_block(kImageOffset, image);
  video.out(kSequencerData, kAllPlanes);
}

}  // namespace kestrand::drawfile
