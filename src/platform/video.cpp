/*
 * Keeps the emulated display's state: text cells, four bit planes per graphics page, page numbers
 * and register values. Port writes through out() steer peek and poke, the map mask choosing which
 * planes a write reaches and the read map which plane a read sees. plane(), pixel() and
 * set_pixel() take explicit pages and planes and ignore those registers. Changes to the picture
 * made here call touch(), but a caller writing through the span from plane() has to call it
 * itself, as Graphics::paint does.
 */
#include "platform/video.h"

namespace kestrand::platform {

namespace {

constexpr uint16_t kSequencerIndex = 0x3C4, kSequencerData = 0x3C5;
constexpr uint16_t kGraphicsIndex = 0x3CE, kGraphicsData = 0x3CF;
constexpr uint8_t kMapMaskIndex = 2, kReadMapIndex = 4;

bool InPlane(uint32_t within_page) { return within_page < uint32_t(kPlaneBytes); }

}  // namespace

Video::Video() { set_mode(VideoMode::Text80x25); }

void Video::set_mode(VideoMode mode) {
  mode_ = mode;
  // Only the stores of the mode being entered are wiped; the other mode's contents stay until it
  // is set again.
  if (mode == VideoMode::Text80x25) {
    for (auto& row : text_) row.fill(TextCell{});
  } else {
    for (auto& page : planes_) {
      for (auto& plane : page) plane.fill(0);
    }
    for (auto& page : graphics_text_) {
      for (auto& row : page) row.fill(TextCell{' ', 0});
    }
  }
  active_page_ = 0;
  visible_page_ = 0;
  cursor_ = TextCursor{};
  // The BIOS reprograms the sequencer and graphics controller on a mode set.
  map_mask_ = 0x0F;
  read_map_ = 0;
  touch();
}

void Video::set_active_page(int page) {
  // Text mode accepts page 0 alone; an out-of-range page leaves the current one in force.
  if (page < 0 || page >= (graphics() ? kGraphicsPages : 1)) return;
  active_page_ = page;
}

void Video::set_visible_page(int page) {
  if (page < 0 || page >= (graphics() ? kGraphicsPages : 1)) return;
  visible_page_ = page;
  touch();
}

void Video::out(uint16_t port, uint8_t value) {
  switch (port) {
    case kSequencerIndex: sequencer_index_ = value; break;
    case kSequencerData:
      // Data acts on the register chosen by the last index write, so the index must go out first;
      // data for other indexes is dropped.
      if (sequencer_index_ == kMapMaskIndex) map_mask_ = value & 0x0F;
      break;
    case kGraphicsIndex: graphics_index_ = value; break;
    case kGraphicsData:
      if (graphics_index_ == kReadMapIndex) read_map_ = value & 0x03;
      break;
    default: break;
  }
}

uint8_t Video::peek(uint32_t offset) const {
  const uint32_t page = offset / kPageStride, within = offset % kPageStride;
  // Offsets between the end of a plane and the next page stride read as 0, and poke drops writes
  // there.
  if (!graphics() || page >= uint32_t(kGraphicsPages) || !InPlane(within)) return 0;
  return planes_[page][read_map_][within];
}

void Video::poke(uint32_t offset, uint8_t value) {
  const uint32_t page = offset / kPageStride, within = offset % kPageStride;
  if (!graphics() || page >= uint32_t(kGraphicsPages) || !InPlane(within)) return;
  for (int p = 0; p < 4; ++p) {
    // The whole byte goes to each selected plane: a mask of 5 writes planes 0 and 2 and leaves 1
    // and 3 alone.
    if (map_mask_ & (1 << p)) planes_[page][p][within] = value;
  }
  touch();
}

void Video::read_block(uint32_t offset, std::span<uint8_t> out) const {
  for (size_t i = 0; i < out.size(); ++i) out[i] = peek(offset + uint32_t(i));
}

void Video::write_block(uint32_t offset, std::span<const uint8_t> in) {
  for (size_t i = 0; i < in.size(); ++i) poke(offset + uint32_t(i), in[i]);
}

std::span<uint8_t, kPlaneBytes> Video::plane(int page, int plane_index) {
  return std::span<uint8_t, kPlaneBytes>(planes_[page][plane_index]);
}

std::span<const uint8_t, kPlaneBytes> Video::plane(int page, int plane_index) const {
  return std::span<const uint8_t, kPlaneBytes>(planes_[page][plane_index]);
}

uint8_t Video::pixel(int page, int x, int y) const {
  // Coordinates are not checked here. For x = 10 the pixel is in byte 1 of the row, at bit 5, and
  // plane p supplies bit p of the colour.
  const int at = y * kBytesPerRow + x / 8;
  const int bit = 7 - x % 8;
  uint8_t colour = 0;
  for (int p = 0; p < 4; ++p) colour |= ((planes_[page][p][at] >> bit) & 1) << p;
  return colour;
}

void Video::set_pixel(int page, int x, int y, uint8_t colour) {
  const int at = y * kBytesPerRow + x / 8;
  const uint8_t mask = uint8_t(0x80 >> (x % 8));
  bool changed = false;
  for (int p = 0; p < 4; ++p) {
    uint8_t& byte = planes_[page][p][at];
    const uint8_t next = (colour >> p & 1) ? byte | mask : byte & ~mask;
    changed |= next != byte;
    byte = next;
  }
  // Marks redrawn at every poll (the line field's cursor mark) leave the picture as it
  // was, and must not make a window host present a new frame each time.
  if (changed) touch();
}

}  // namespace kestrand::platform
