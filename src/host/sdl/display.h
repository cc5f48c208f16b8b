// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/sdl/letterbox.h"
#include "machine/frame.h"

namespace kestrand::host {

// The desktop window: the 640 x 350 picture scaled nearest-neighbour to 4:3 inside the
// resizable window, black bars around it. The scaling is ours, not the renderer's, so
// that it is exactly the arithmetic that maps the mouse back onto the picture.
class Display {
 public:
  // Nothing, with SDL's reason in `error`, when no window can be opened (no display).
  static std::unique_ptr<Display> Open(std::string& error);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  void show(const machine::Frame& frame);
  void toggle_fullscreen();
  Letterbox letterbox() const;
  // The display's refresh period: frames are never presented faster.
  uint64_t frame_interval_us() const;
  SDL_Window* window() const { return window_; }

 private:
  Display() = default;
  bool fit_texture(const Letterbox& box);
  std::pair<int, int> changed_rows(const machine::Frame& frame) const;
  void scale_rows(const machine::Frame& frame, int first, int last);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // the picture rectangle's size, remade when it changes
  std::array<uint32_t, 16> argb_palette_{};
  Rect scaled_for_;
  ScaleMap scale_;
  // The picture the texture holds, so that only rows that changed are scaled again.
  std::array<uint8_t, machine::kScreenWidthPx * machine::kScreenHeightPx> shown_{};
  bool texture_stale_ = true;
};

}  // namespace kestrand::host
