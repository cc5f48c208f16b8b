// The start-point marker and the cursor: 6 x 6 XOR images that leave plane 1 alone.
#include "drawing/sprites.h"

#include "drawing/drawing_area.h"

namespace kestrand {
namespace {

using SpriteBytes = std::array<uint8_t, 32>;

// Block images: width 6, height 6, then per row the bytes of planes 3, 2, 1, 0.
constexpr SpriteBytes kStartMarkerBytes = {
    0x06, 0x00, 0x06, 0x00, 0xF0, 0x00, 0x00, 0xF0, 0xE0, 0x00, 0x00, 0xE0, 0xE0, 0x00, 0x00, 0xE0,
    0x90, 0x00, 0x00, 0x90, 0x08, 0x00, 0x00, 0x08, 0x04, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00,
};
constexpr SpriteBytes kCursorSpriteBytes = {
    0x06, 0x00, 0x06, 0x00, 0xF0, 0xF0, 0x00, 0x00, 0xE0, 0xE0, 0x00, 0x00, 0xE0, 0xE0, 0x00, 0x00,
    0x90, 0x90, 0x00, 0x00, 0x08, 0x08, 0x00, 0x00, 0x04, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};

constexpr int kSpriteSizePx = 6;

// The image is kept as little-endian 16-bit words, the way the graphics calls take it.
std::array<uint16_t, 16> ToWords(const SpriteBytes& bytes) {
  std::array<uint16_t, 16> words{};
  for (size_t i = 0; i < words.size(); ++i) words[i] = uint16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
  return words;
}

SpriteBytes ToBytes(const std::array<uint16_t, 16>& words) {
  SpriteBytes bytes{};
  for (size_t i = 0; i < words.size(); ++i) {
    bytes[2 * i] = uint8_t(words[i]);
    bytes[2 * i + 1] = uint8_t(words[i] >> 8);
  }
  return bytes;
}

}  // namespace

void BuildSprites(Sprites& sprites) {
  sprites.StartMarker = ToWords(kStartMarkerBytes);
  sprites.CursorSprite = ToWords(kCursorSpriteBytes);
}

void DrawSprite(Program& p, const std::array<uint16_t, 16>& sprite, float x, float y) {
  // Tested here against the drawing area itself, whatever clipping is set: a sprite that
  // could not be drawn is then never taken away either.
  const platform::PixelPoint at = p.pc.graphics.to_pixel(x, y);
  const int last = kSpriteSizePx - 1;
  if (at.x < 0 || at.y < 0 || at.x + last > kAreaRight || at.y + last > kAreaBottom) return;
  const SpriteBytes bytes = ToBytes(sprite);
  p.pc.graphics.put_block(x, y, bytes, platform::PutMode::Xor);
}

void ToggleMarkers(Program& p) {
  DrawSprite(p, p.sprites.StartMarker, p.pen.StartX, p.pen.StartY);
  DrawSprite(p, p.sprites.CursorSprite, p.pen.CursorX, p.pen.CursorY);
}

}  // namespace kestrand
