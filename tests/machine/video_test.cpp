// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "machine/video.h"

namespace kestrand::machine {
namespace {

// Index first, then data: port 3C5h writes whichever register the index at 3C4h picked last. The
// map mask has one bit for each plane, so one write can reach several planes.
void SelectMapMask(Video& v, uint8_t mask) {
  v.out(0x3C4, 2);
  v.out(0x3C5, mask);
}

// This register takes a plane number, not a mask, because a read returns the byte of a single
// plane.
void SelectReadMap(Video& v, uint8_t plane) {
  v.out(0x3CE, 4);
  v.out(0x3CF, plane);
}

TEST(VideoMemory, WritesGoToTheMapMaskPlanesAndReadsComeFromTheReadMap) {
  Video v;
  v.set_mode(VideoMode::Ega640x350);
  SelectMapMask(v, 0x02);
  v.poke(80, 0xA5);
  // Mask 09h has bits 0 and 3 set, so the next poke lands in planes 0 and 3 and leaves plane 1 as
  // it was.
  SelectMapMask(v, 0x09);
  v.poke(81, 0x3C);
  EXPECT_EQ(v.plane(0, 1)[80], 0xA5);
  EXPECT_EQ(v.plane(0, 0)[80], 0);
  EXPECT_EQ(v.plane(0, 0)[81], 0x3C);
  EXPECT_EQ(v.plane(0, 3)[81], 0x3C);
  EXPECT_EQ(v.plane(0, 1)[81], 0);
  SelectReadMap(v, 1);
  EXPECT_EQ(v.peek(80), 0xA5);
  EXPECT_EQ(v.peek(81), 0);
  std::array<uint8_t, 2> bytes{};
  SelectReadMap(v, 3);
  v.read_block(80, bytes);
  EXPECT_EQ(bytes, (std::array<uint8_t, 2>{0, 0x3C}));
}

// The named operations select their register themselves, whatever index was written last.
TEST(VideoMemory, NamedRegisterOperationsSetTheMapMaskAndTheReadPlane) {
  Video v;
  v.set_mode(VideoMode::Ega640x350);
  // Both indexes are left on register 0, so an operation that wrote its data port alone would miss
  // its register.
  v.out(0x3C4, 0);
  v.out(0x3CE, 0);
  v.set_map_mask(0x06);
  v.select_read_plane(2);
  EXPECT_EQ(v.map_mask(), 0x06);
  EXPECT_EQ(v.read_map(), 2);
  v.poke(5, 0x81);
  EXPECT_EQ(v.peek(5), 0x81);
  EXPECT_EQ(v.plane(0, 1)[5], 0x81);
  EXPECT_EQ(v.plane(0, 0)[5], 0);
}

TEST(VideoMemory, SecondPageStartsAt8000h) {
  Video v;
  v.set_mode(VideoMode::Ega640x350);
  const std::array<uint8_t, 3> bytes = {1, 2, 3};
  // The second byte goes to 8000h + 11, which is index 11 of page 1. The mode set opened all four
  // planes, so plane 2 holds it too.
  v.write_block(0x8000 + 10, bytes);
  EXPECT_EQ(v.plane(1, 2)[11], 2);
  EXPECT_EQ(v.plane(0, 2)[11], 0);
  v.poke(kPlaneBytes, 0xFF);  // past the end of page 0: no memory there
  EXPECT_EQ(v.peek(kPlaneBytes), 0);
}

TEST(VideoMemory, ModeSetClearsThatModesMemoryAndResetsPagesAndRegisters) {
  Video v;
  v.cell(3, 3).character = 'x';
  v.set_mode(VideoMode::Ega640x350);
  v.set_pixel(1, 5, 5, 15);
  v.set_active_page(1);
  v.set_visible_page(1);
  SelectMapMask(v, 1);
  SelectReadMap(v, 2);
  // Setting the mode that is already on must clear and reset as well.
  v.set_mode(VideoMode::Ega640x350);
  EXPECT_EQ(v.pixel(1, 5, 5), 0);
  EXPECT_EQ(v.active_page(), 0);
  EXPECT_EQ(v.visible_page(), 0);
  EXPECT_EQ(v.map_mask(), 0x0F);
  EXPECT_EQ(v.read_map(), 0);
  EXPECT_EQ(v.cell(3, 3).character, 'x');  // text memory is not the graphics mode's
  v.set_mode(VideoMode::Text80x25);
  EXPECT_EQ(v.cell(3, 3).character, ' ');
  v.set_active_page(1);  // text mode has one page here
  EXPECT_EQ(v.active_page(), 0);
}

TEST(VideoMemory, GenerationMovesOnlyWhenThePictureCanChange) {
  Video v;
  v.set_mode(VideoMode::Ega640x350);
  uint64_t g = v.generation();
  // Reading, and choosing the plane to read, leave the picture as it is.
  v.peek(0);
  SelectReadMap(v, 1);
  EXPECT_EQ(v.generation(), g);
  v.poke(0, 1);
  EXPECT_GT(v.generation(), g);
  g = v.generation();
  v.set_visible_page(1);
  EXPECT_GT(v.generation(), g);
}

TEST(VideoMemory, RedrawingAPixelInItsOwnColourLeavesTheGenerationAlone) {
  Video v;
  v.set_mode(VideoMode::Ega640x350);
  v.set_pixel(0, 10, 349, 10);
  const uint64_t g = v.generation();
  v.set_pixel(0, 10, 349, 10);
  EXPECT_EQ(v.generation(), g);
  // Colour 0 differs from the 10 that is there, so this write does count as a change.
  v.set_pixel(0, 10, 349, 0);
  EXPECT_GT(v.generation(), g);
}

}  // namespace
}  // namespace kestrand::machine
