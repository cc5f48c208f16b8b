// SPDX-License-Identifier: GPL-3.0-or-later
#include "machine/video.h"

#include <algorithm>
#include <cstring>

namespace kestrand::machine {

namespace {

constexpr uint16_t kSequencerIndex = 0x3C4, kSequencerData = 0x3C5;
constexpr uint16_t kGraphicsIndex = 0x3CE, kGraphicsData = 0x3CF;
constexpr uint8_t kMapMaskIndex = 2, kReadMapIndex = 4;

// A page's planes fill the first 28000 bytes of its 0x8000 stride; the rest of the stride is
// backed by no memory.
bool InPlane(uint32_t within_page) { return within_page < uint32_t(kPlaneBytes); }

// A stretch of segment A000h that behaves alike throughout: inside one page's planes, or
// outside them all (reads give 0, writes go nowhere). Offsets wrap at 32 bits as a byte
// at a time would.
struct Stretch {
  uint32_t page = 0, within = 0;
  size_t length = 0;
  bool in_plane = false;
};

// In graphics mode, 100 bytes from offset 27990 split into 10 bytes inside page 0's planes and
// then 90 outside them. The length is at least 1 while remaining is, so the block loops always
// advance.
Stretch StretchAt(bool graphics, uint32_t offset, size_t remaining) {
  Stretch s;
  s.page = offset / kPageStride;
  s.within = offset % kPageStride;
  s.in_plane = graphics && s.page < uint32_t(kGraphicsPages) && InPlane(s.within);
  // Outside both pages, or in text mode, the stretch runs to the 32-bit wrap. The sum is 64-bit
  // because 2^32 - 0 does not fit in 32 bits.
  const uint64_t boundary = s.in_plane ? kPlaneBytes - s.within
                            : graphics && s.page < uint32_t(kGraphicsPages) ? kPageStride - s.within
                                                                            : (uint64_t(1) << 32) - offset;
  s.length = size_t(std::min<uint64_t>(remaining, boundary));
  return s;
}

}  // namespace

Video::Video() { set_mode(VideoMode::Text80x25); }

// Only the memory of the mode being entered is cleared; the other mode's contents stay as they
// were.
void Video::set_mode(VideoMode mode) {
  mode_ = mode;
  if (mode == VideoMode::Text80x25) {
    for (auto& row : text_) row.fill(TextCell{});
  } else {
    for (auto& page : planes_) {
      for (auto& plane : page) plane.fill(0);
    }
    for (auto& page : graphics_text_) {
      for (auto& row : page) row.fill(TextCell{' ', 0});
    }
    // The planes were zeroed without the console drawing anything, so no cell counts as drawn.
    // cells_trusted_ is not restored: a writable span handed out earlier may still be written
    // through.
    drawn_ = {};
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
  // A page out of range is ignored and the current one kept; text mode accepts only page 0.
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
      if (sequencer_index_ == kMapMaskIndex) map_mask_ = value & 0x0F;
      break;
    case kGraphicsIndex: graphics_index_ = value; break;
    case kGraphicsData:
      if (graphics_index_ == kReadMapIndex) read_map_ = value & 0x03;
      break;
    default: break;
  }
}

// Going through the ports leaves the graphics index register at 4, and out() keeps only the low
// two bits of plane.
void Video::select_read_plane(uint8_t plane) {
  out(kGraphicsIndex, kReadMapIndex);
  out(kGraphicsData, plane);
}

void Video::set_map_mask(uint8_t planes) {
  out(kSequencerIndex, kMapMaskIndex);
  out(kSequencerData, planes);
}

void Video::drop_drawn_rows(int page, int top, int bottom) {
  // Rows are clamped to the screen before dividing by 14, so pixel rows 13 to 14 drop text rows 0
  // and 1.
  const int first = std::max(top, 0) / kCellHeightPx, last = std::min(bottom, kScreenHeightPx - 1) / kCellHeightPx;
  for (int row = first; row <= last; ++row) drawn_[page][row].reset();
}

// The caller writes its pixels after this returns, so the generation is not bumped here.
std::array<uint8_t*, 4> Video::planes_for_rows(int page, int top, int bottom) {
  drop_drawn_rows(page, top, bottom);
  std::array<Plane, 4>& planes = planes_[page];
  return {planes[0].data(), planes[1].data(), planes[2].data(), planes[3].data()};
}

std::array<uint8_t*, 4> Video::planes_for_cell(int page, int row, int column, TextCell cell) {
  graphics_text_[page][row][column] = cell;
  // The cell is marked as drawn before its pixels exist, so the caller must finish the drawing
  // before shows() is relied on.
  drawn_[page][row].set(size_t(column));
  std::array<Plane, 4>& planes = planes_[page];
  return {planes[0].data(), planes[1].data(), planes[2].data(), planes[3].data()};
}

uint8_t Video::peek(uint32_t offset) const {
  const uint32_t page = offset / kPageStride, within = offset % kPageStride;
  if (!graphics() || page >= uint32_t(kGraphicsPages) || !InPlane(within)) return 0;
  return planes_[page][read_map_][within];
}

void Video::poke(uint32_t offset, uint8_t value) {
  const uint32_t page = offset / kPageStride, within = offset % kPageStride;
  if (!graphics() || page >= uint32_t(kGraphicsPages) || !InPlane(within)) return;
  for (int p = 0; p < 4; ++p) {
    if (map_mask_ & (1 << p)) planes_[page][p][within] = value;
  }
  // One byte holds eight pixels of a single row, so top and bottom are the same: offset 1120 is
  // pixel row 14, text row 1.
  drop_drawn_rows(int(page), int(within / kBytesPerRow), int(within / kBytesPerRow));
  touch();
}

// Blocks move a plane's bytes at once, the way a string move would on the real adapter.
void Video::read_block(uint32_t offset, std::span<uint8_t> out) const {
  for (size_t done = 0; done < out.size();) {
    // The 32-bit addition wraps past the top of the offset range, back to page 0.
    const Stretch s = StretchAt(graphics(), offset + uint32_t(done), out.size() - done);
    if (s.in_plane) std::memcpy(&out[done], &planes_[s.page][read_map_][s.within], s.length);
    else std::memset(&out[done], 0, s.length);
    done += s.length;
  }
}

void Video::write_block(uint32_t offset, std::span<const uint8_t> in) {
  // The generation goes up once for the whole block, and not at all if every byte fell outside the
  // planes.
  bool wrote = false;
  for (size_t done = 0; done < in.size();) {
    const Stretch s = StretchAt(graphics(), offset + uint32_t(done), in.size() - done);
    if (s.in_plane) {
      for (int p = 0; p < 4; ++p) {
        if (map_mask_ & (1 << p)) std::memcpy(&planes_[s.page][p][s.within], &in[done], s.length);
      }
      // The last byte written is at within + length - 1; without the - 1, a block ending exactly
      // at a row's end would also claim the next row.
      drop_drawn_rows(int(s.page), int(s.within / kBytesPerRow), int((s.within + s.length - 1) / kBytesPerRow));
      wrote = true;
    }
    done += s.length;
  }
  if (wrote) touch();
}

// Bit 7 is the leftmost pixel, and plane p supplies bit p of the colour. For x = 10, y = 1 that is
// bit 5 of byte 81. Nothing is range-checked, so page, x and y must lie on the picture.
uint8_t Video::pixel(int page, int x, int y) const {
  const int at = y * kBytesPerRow + x / 8;
  const int bit = 7 - x % 8;
  uint8_t colour = 0;
  for (int p = 0; p < 4; ++p) colour |= ((planes_[page][p][at] >> bit) & 1) << p;
  return colour;
}

// This writes all four planes directly, whatever the Map Mask says; planes whose colour bit is 0
// have the pixel cleared.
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
  if (changed) {
    // A cell is 8 pixels wide, so x / 8 is its text column as well as the byte column, and only
    // that one cell stops counting as drawn.
    drawn_[page][y / kCellHeightPx].reset(size_t(x / 8));
    touch();
  }
}

}  // namespace kestrand::machine
