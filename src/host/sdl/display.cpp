// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/display.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "host/sdl/frame_extents.h"
#include "host/sdl/window_geometry.h"
#include "host/sdl/window_place.h"
#include "host/screen/window_title.h"
#include "host/sdl/quiet_stderr.h"
#include "host/sdl/x11_resources.h"

namespace kestrand::host {

namespace {

using machine::kScreenWidthPx;

// The monitors, and the work area and scale of the one the window opens on: where the
// kept geometry puts its middle, else the first.
Desktop DesktopOf(SDL_Window* window, const std::optional<WindowGeometry>& kept) {
  Desktop desktop;
  for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(index, &bounds) == 0) desktop.monitors.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
  }
  int opens_on = 0;
  if (kept && kept->x && kept->y) {
    const int x = *kept->x + kept->width / 2, y = *kept->y + kept->height / 2;
    for (size_t i = 0; i < desktop.monitors.size(); ++i) {
      const DesktopRect& m = desktop.monitors[i];
      if (x >= m.x && x < m.x + m.w && y >= m.y && y < m.y + m.h) opens_on = int(i);
    }
  }
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(opens_on, &usable) == 0) {
    desktop.work_area = {usable.x, usable.y, usable.w, usable.h};
  } else if (!desktop.monitors.empty()) {
    desktop.work_area = desktop.monitors[size_t(opens_on)];
  }
  const char* gdk_scale = SDL_getenv("GDK_SCALE");
  desktop.scale = ScreenScale(XResources(window), gdk_scale ? std::optional<std::string>(gdk_scale) : std::nullopt);
  return desktop;
}

// SDL falls back to drivers that draw into memory when there is no desktop; a window
// nobody can see is no window, unless someone asked for that driver by name.
bool Invisible(const char* driver) {
  const std::string name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy") return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !asked || name != asked;
}

// Mesa's software rasterisers pass for accelerated renderers, yet drawing one frame
// through them costs several times what SDL's own software renderer needs.
bool SoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos) {
    return false;
  }
  using GetString = const unsigned char* (*)(unsigned);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto* name = get_string ? reinterpret_cast<const char*>(get_string(kGlRenderer)) : nullptr;
  if (!name) return false;
  const std::string_view text(name);
  return text.find("llvmpipe") != text.npos || text.find("softpipe") != text.npos ||
         text.find("Software Rasterizer") != text.npos;
}

// Hardware drawing needs a graphics card's device node. Without one, every OpenGL driver
// is a software rasteriser, and merely asking which one maps some 70 MB of libraries.
bool GraphicsCardPresent() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", error);
}

// The size of a window neither full screen nor maximised, for the next start; the position
// only under X11, since Wayland tells a program nothing of where its window is. The
// position kept is the frame's corner, which is what the window manager places.
void KeepGeometry(SDL_Window* window) {
  if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0) return;
  WindowGeometry geometry;
  SDL_GetWindowSize(window, &geometry.width, &geometry.height);
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    int x = 0, y = 0, top = 0, left = 0;
    SDL_GetWindowPosition(window, &x, &y);
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) != 0) top = left = 0;
    geometry.x = x - left, geometry.y = y - top;
  }
  WriteWindowGeometry(WindowGeometryFile(), geometry);
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  if (GraphicsCardPresent()) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer && !SoftwareOpenGl(renderer)) return renderer;
    if (renderer) SDL_DestroyRenderer(renderer);
  }
  // Straight to the window system's own frame buffer, not through OpenGL again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<Display> Display::Open(std::string& error) {
  int init = 0;
  {
    const QuietStderr quiet;
    init = SDL_Init(SDL_INIT_VIDEO);
  }
  if (init != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Invisible(SDL_GetCurrentVideoDriver())) {
    SDL_Quit();
    error = "no X11 or Wayland display";
    return nullptr;
  }
  std::unique_ptr<Display> display(new Display);
  // Opened hidden, so that the X server can be asked for the screen's scale, and the window
  // manager for its frame, before the window is placed.
  display->window_ = SDL_CreateWindow(WindowTitle({}, false).c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                      640, 480, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!display->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  const std::optional<WindowGeometry> kept = ReadWindowGeometry(WindowGeometryFile());
  const FrameSize frame = FrameExtents(display->window_).value_or(kFrameAllowance);
  const WindowPlace place = PlaceWindow(kept, DesktopOf(display->window_, kept), frame);
  SDL_SetWindowSize(display->window_, place.w, place.h);
  SDL_SetWindowPosition(display->window_, place.x, place.y);
  SDL_ShowWindow(display->window_);
  SDL_SetWindowMinimumSize(display->window_, 320, 240);
  display->renderer_ = CreateRenderer(display->window_);
  if (!display->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  for (size_t i = 0; i < 16; ++i) {
    const machine::Rgb& c = machine::kEgaPalette[i];
    display->argb_palette_[i] = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
  }
  // The driver draws its own pointer; the desktop's would sit on top of it.
  SDL_ShowCursor(SDL_DISABLE);
  return display;
}

Display::~Display() {
  if (window_) KeepGeometry(window_);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool Display::fit_texture(const Letterbox& box) {
  const Rect& r = box.picture;
  if (texture_ && r == scaled_for_) return true;
  if (texture_ && (r.w != scaled_for_.w || r.h != scaled_for_.h)) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  if (!texture_) texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, r.w, r.h);
  if (!texture_) return false;
  scaled_for_ = r;
  scale_ = ScalePicture(box);
  texture_stale_ = true;
  return true;
}

// The first and last rows of the picture rectangle whose picture rows changed since the
// frame last shown; first > last when none did.
std::pair<int, int> Display::changed_rows(const machine::Frame& frame) const {
  int first = int(scale_.rows.size()), last = -1;
  for (int y = 0; y < int(scale_.rows.size()); ++y) {
    const size_t row = size_t(scale_.rows[size_t(y)]) * kScreenWidthPx;
    if (texture_stale_ || std::memcmp(&frame.pixels[row], &shown_[row], kScreenWidthPx) != 0) {
      first = std::min(first, y);
      last = y;
    }
  }
  return {first, last};
}

// Scales the changed rows straight into the streaming texture. A locked rectangle is
// written whole, whatever the renderer kept of it.
void Display::scale_rows(const machine::Frame& frame, int first, int last) {
  void* pixels = nullptr;
  int pitch = 0;
  const SDL_Rect rows{0, first, scaled_for_.w, last - first + 1};
  if (SDL_LockTexture(texture_, &rows, &pixels, &pitch) != 0) return;
  auto* out = static_cast<uint8_t*>(pixels);
  for (int y = first; y <= last; ++y, out += pitch) {
    const uint16_t row = scale_.rows[size_t(y)];
    if (y > first && row == scale_.rows[size_t(y) - 1]) {
      std::memcpy(out, out - pitch, size_t(scaled_for_.w) * sizeof(uint32_t));
      continue;
    }
    const uint8_t* in = &frame.pixels[size_t(row) * kScreenWidthPx];
    auto* argb = reinterpret_cast<uint32_t*>(out);
    for (int x = 0; x < scaled_for_.w; ++x) argb[x] = argb_palette_[in[scale_.columns[size_t(x)]] & 0x0F];
  }
  SDL_UnlockTexture(texture_);
  std::memcpy(shown_.data(), frame.pixels.data(), shown_.size());
  texture_stale_ = false;
}

void Display::show(const machine::Frame& frame) {
  const Letterbox box = letterbox();
  const Rect& r = box.picture;
  // A minimised window has no room for a picture.
  if (r.w <= 0 || r.h <= 0 || !fit_texture(box)) return;
  const auto [first, last] = changed_rows(frame);
  if (first <= last) scale_rows(frame, first, last);
  // The renderer keeps nothing between presents: the bars are filled black again, the
  // picture covers the rest.
  int output_w = 0, output_h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &output_w, &output_h) != 0) SDL_GetWindowSize(window_, &output_w, &output_h);
  const SDL_Rect bars[] = {{0, 0, output_w, r.y},
                           {0, r.y + r.h, output_w, output_h - r.y - r.h},
                           {0, r.y, r.x, r.h},
                           {r.x + r.w, r.y, output_w - r.x - r.w, r.h}};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  }
  const SDL_Rect target{r.x, r.y, r.w, r.h};
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

void Display::toggle_fullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Letterbox Display::letterbox() const {
  int window_w = 0, window_h = 0, output_w = 0, output_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  if (SDL_GetRendererOutputSize(renderer_, &output_w, &output_h) != 0) {
    output_w = window_w;
    output_h = window_h;
  }
  return FitPicture(window_w, window_h, output_w, output_h);
}

uint64_t Display::frame_interval_us() const {
  SDL_DisplayMode mode{};
  const int index = SDL_GetWindowDisplayIndex(window_);
  int rate_hz = 60;
  if (index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0) rate_hz = mode.refresh_rate;
  return 1'000'000 / uint64_t(rate_hz);
}

}  // namespace kestrand::host
