// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <span>

namespace kestrand::machine {

enum class VideoMode : uint8_t { Text80x25 = 0x03, Ega640x350 = 0x10 };

inline constexpr int kScreenWidthPx = 640;
inline constexpr int kScreenHeightPx = 350;
inline constexpr int kBytesPerRow = 80;
inline constexpr int kPlaneBytes = kBytesPerRow * kScreenHeightPx;  // 28000
inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;
inline constexpr int kCellWidthPx = 8;
inline constexpr int kCellHeightPx = 14;
inline constexpr int kGraphicsPages = 2;
inline constexpr uint16_t kPageStride = 0x8000;  // page p starts at A000:(p * 8000h)

struct TextCell {
  uint8_t character = ' ';
  uint8_t attribute = 0x07;  // low nibble foreground, bits 4-6 background, bit 7 blink
  bool operator==(const TextCell&) const = default;
};

struct TextCursor {
  int row = 0;     // 0-based
  int column = 0;  // 0-based
  bool visible = false;
  uint8_t start_line = 12;  // scan lines of the 14-line cell
  uint8_t end_line = 13;
};

// EGA display memory and registers. Pure data plus the rules of the hardware; no host.
class Video {
 public:
  Video();

  // BIOS mode set: clears that mode's memory, pages back to 0, cursor home.
  void set_mode(VideoMode mode);
  VideoMode mode() const { return mode_; }
  bool graphics() const { return mode_ == VideoMode::Ega640x350; }

  void set_active_page(int page);
  void set_visible_page(int page);
  int active_page() const { return active_page_; }
  int visible_page() const { return visible_page_; }

  // I/O ports 3C4h/3C5h (sequencer, index 2 = Map Mask) and 3CEh/3CFh (graphics
  // controller, index 4 = Read Map Select). Other ports and indexes are ignored.
  void out(uint16_t port, uint8_t value);
  uint8_t map_mask() const { return map_mask_; }
  uint8_t read_map() const { return read_map_; }
  // The two registers the program sets, by name: the plane CPU reads come from (Read Map
  // Select) and the planes CPU writes reach (Map Mask, one bit per plane).
  void select_read_plane(uint8_t plane);
  void set_map_mask(uint8_t planes);

  // CPU access to segment A000h in graphics mode: reads come from the Read Map plane,
  // writes go to every plane enabled in the Map Mask.
  uint8_t peek(uint32_t offset) const;
  void poke(uint32_t offset, uint8_t value);
  void read_block(uint32_t offset, std::span<uint8_t> out) const;
  void write_block(uint32_t offset, std::span<const uint8_t> in);

  // Direct plane access for renderers and tests (page, plane 0-3). A writable span may be
  // written anywhere and at any later time, so from then on no text cell of the page is
  // taken as still showing the console's drawing (see `shows`).
  std::span<uint8_t, kPlaneBytes> plane(int page, int plane_index) {
    cells_trusted_[page] = false;
    return planes_[page][plane_index];
  }
  std::span<const uint8_t, kPlaneBytes> plane(int page, int plane_index) const { return planes_[page][plane_index]; }
  // The four planes of a page for one write that reaches pixel rows top..bottom and no
  // others; the console's cells over those rows no longer count as drawn.
  std::array<uint8_t*, 4> planes_for_rows(int page, int top, int bottom);
  uint8_t pixel(int page, int x, int y) const;           // colour index 0-15
  void set_pixel(int page, int x, int y, uint8_t colour);  // all four planes

  // Text mode cells, and the characters last written to each cell of a graphics page.
  TextCell& cell(int row, int column) { return text_[row][column]; }
  const TextCell& cell(int row, int column) const { return text_[row][column]; }
  TextCell& graphics_cell(int page, int row, int column) {
    drawn_[page][row].reset(size_t(column));
    return graphics_text_[page][row][column];
  }
  const TextCell& graphics_cell(int page, int row, int column) const {
    return graphics_text_[page][row][column];
  }
  // Whether a cell of a graphics page shows, pixel for pixel, the console's drawing of
  // `cell`: it was the last thing drawn there and no other write has reached it since.
  // The status row is printed again after every key, mostly as it stood.
  bool shows(int page, int row, int column, TextCell cell) const {
    return cells_trusted_[page] && drawn_[page][row][size_t(column)] && graphics_text_[page][row][column] == cell;
  }
  // The console drawing `cell` at a cell of a graphics page: records it, and gives the
  // page's planes to draw its pixels in, which must be all the drawing touches.
  std::array<uint8_t*, 4> planes_for_cell(int page, int row, int column, TextCell cell);

  TextCursor& cursor() { return cursor_; }
  const TextCursor& cursor() const { return cursor_; }

  // Bumped on every change that can alter the picture, so hosts redraw only when needed.
  uint64_t generation() const { return generation_; }
  void touch() { ++generation_; }

 private:
  using Plane = std::array<uint8_t, kPlaneBytes>;
  using TextPage = std::array<std::array<TextCell, kTextColumns>, kTextRows>;
  using DrawnCells = std::array<std::bitset<kTextColumns>, kTextRows>;
  // Text rows top / 14 .. bottom / 14 of a page, for a write to pixel rows top..bottom.
  void drop_drawn_rows(int page, int top, int bottom);
  VideoMode mode_ = VideoMode::Text80x25;
  std::array<std::array<Plane, 4>, kGraphicsPages> planes_{};
  TextPage text_{};
  std::array<TextPage, kGraphicsPages> graphics_text_{};
  std::array<DrawnCells, kGraphicsPages> drawn_{};
  std::array<bool, kGraphicsPages> cells_trusted_{true, true};
  TextCursor cursor_{};
  int active_page_ = 0;
  int visible_page_ = 0;
  uint8_t sequencer_index_ = 0;
  uint8_t graphics_index_ = 0;
  uint8_t map_mask_ = 0x0F;
  uint8_t read_map_ = 0;
  uint64_t generation_ = 0;
};

}  // namespace kestrand::machine
