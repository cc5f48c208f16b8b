// A Program on a Pc with a scripted host, set up as the editor leaves it between commands,
// and pixel helpers for the tests of fills, undo and help.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "editor/coords.h"
#include "editor/program.h"
#include "editor/undo.h"
#include "platform/pc.h"
#include "pointer/mouse.h"

namespace kestrand::testing {

class ScriptedHost : public platform::Host {
 public:
  // Keys waiting to be typed, one per keyboard poll; the run ends when they are used up.
  std::deque<platform::KeyStroke> keys;
  // Called at every keyboard poll, before a key is handed over.
  std::function<void()> on_keyboard_poll;
  std::vector<double> tone_hz;

  void poll(platform::PollKind kind) override {
    now_us_ += 1000;
    if (kind != platform::PollKind::Keyboard) return;
    if (on_keyboard_poll) on_keyboard_poll();
    if (!keyboard_ || !keyboard_->buffer_empty()) return;
    if (keys.empty()) throw platform::PowerOff{};
    keyboard_->push(keys.front());
    keys.pop_front();
  }
  uint64_t now_us() const override { return now_us_; }
  void tone(double frequency_hz, double) override { tone_hz.push_back(frequency_hz); }
  void attach(platform::Keyboard& keyboard) { keyboard_ = &keyboard; }

 private:
  uint64_t now_us_ = 0;
  platform::Keyboard* keyboard_ = nullptr;
};

// A fresh 100-foot drawing with its status row, sprites and first undo snapshot.
struct Bench {
  ScriptedHost host;
  platform::Pc pc{host};
  Program p{pc};

  Bench() {
    host.attach(pc.keyboard);
    BuildSprites(p.g);
    p.g.ScreenWidth = 100;
    p.g.UnitMark = "'";
    p.g.FileName = "NO FILE";
    EnterGraphicsScreen(p);
    ShowStatusLine(p);
    SetUpDrawingArea(p);
    UndoStore(p, 0);
    UndoStore(p, 1);
  }

  void logical(int px, int py, float& x, float& y) const { pc.graphics.to_logical(px, py, x, y); }

  // Moves the cursor to a pixel the way the editor loop does at the end of a key.
  void move_cursor(int px, int py) {
    logical(px, py, p.g.CursorX, p.g.CursorY);
    DrawSprite(p, p.g.CursorSprite, p.g.CursorX, p.g.CursorY);
    DrawSprite(p, p.g.CursorSprite, p.g.LastCursorX, p.g.LastCursorY);
    p.g.LastCursorX = p.g.CursorX;
    p.g.LastCursorY = p.g.CursorY;
  }

  void line(int x1, int y1, int x2, int y2, uint8_t colour, uint16_t pattern = 0xFFFF) {
    float lx1, ly1, lx2, ly2;
    logical(x1, y1, lx1, ly1);
    logical(x2, y2, lx2, ly2);
    pc.graphics.line(lx1, ly1, lx2, ly2, colour, pattern);
  }

  void box(int x1, int y1, int x2, int y2, uint16_t pattern = 0xFFFF) {
    float lx1, ly1, lx2, ly2;
    logical(x1, y1, lx1, ly1);
    logical(x2, y2, lx2, ly2);
    pc.graphics.box(lx1, ly1, lx2, ly2, 2, pattern);
  }

  bool drawn(int x, int y) const { return pc.video.plane(0, 1)[y * 80 + x / 8] >> (7 - x % 8) & 1; }
};

using Planes = std::array<std::vector<uint8_t>, 4>;

inline Planes CopyPlanes(const platform::Video& video, int page) {
  Planes planes;
  for (int i = 0; i < 4; ++i) {
    auto plane = video.plane(page, i);
    planes[i].assign(plane.begin(), plane.end());
  }
  return planes;
}

inline bool PlaneBit(const std::vector<uint8_t>& plane, int x, int y) {
  return plane[size_t(y * 80 + x / 8)] >> (7 - x % 8) & 1;
}

}  // namespace kestrand::testing
