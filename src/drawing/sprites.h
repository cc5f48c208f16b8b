// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

#include "drawing/drawing_state.h"
#include "machine/pc.h"

namespace kestrand {

// A 6 x 6 XOR image as the block calls take it: width 6, height 6, then per row the bytes
// of planes 3, 2, 1, 0. Neither image touches plane 1, the drawing.
using SpriteImage = std::array<uint8_t, 32>;
// `StartMarker` and `CursorSprite`.
extern const SpriteImage kStartMarker;
extern const SpriteImage kCursorSprite;

// XORs a sprite at a logical point; skipped when it would not lie wholly inside the
// drawing area.
void DrawSprite(machine::Pc& pc, const SpriteImage& sprite, float x, float y);
// The start marker and the cursor sprite, both XORed (`ToggleMarkers`): once removes
// them, once more restores them.
void ToggleMarkers(machine::Pc& pc, const Pen& pen);

// Takes the markers off for as long as it lives, and puts them back where the pen then is.
// A run ended from outside (an exception on its way) leaves the screen as it is.
class MarkersOff {
 public:
  MarkersOff(machine::Pc& pc, const Pen& pen);
  ~MarkersOff();
  MarkersOff(const MarkersOff&) = delete;
  MarkersOff& operator=(const MarkersOff&) = delete;
  // The markers stay off: what follows draws them afresh.
  void keep_off() { restore_ = false; }

 private:
  machine::Pc& pc_;
  const Pen& pen_;
  int exceptions_;
  bool restore_ = true;
};

}  // namespace kestrand
