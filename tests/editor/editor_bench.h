// A drawing on a Pc without a script, for calling the editor's helpers directly, and a
// runner that puts a script through the editor loop on a fresh drawing.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "editor/coords.h"
#include "editor/editor_loop.h"
#include "editor/program.h"
#include "editor/undo.h"
#include "host/headless/session.h"
#include "platform/pc.h"
#include "pointer/mouse.h"

namespace kestrand::testing {

// Every poll lets a millisecond pass and may act on the machine; nothing else happens.
class StepHost : public platform::Host {
 public:
  explicit StepHost(uint64_t start_us = 0) : now_us_(start_us) {}
  std::function<void()> on_poll;
  void poll(platform::PollKind) override {
    now_us_ += 1000;
    if (on_poll) on_poll();
  }
  uint64_t now_us() const override { return now_us_; }
  void tone(double, double) override {}

 private:
  uint64_t now_us_;
};

// Brings up the drawing screen of a scale the way the new-drawing dialog does.
inline void StartDrawing(Program& p, int16_t width, const std::string& unit) {
  BuildSprites(p.g);
  p.g.ScreenWidth = width;
  p.g.UnitMark = unit;
  p.g.FileName = "NO FILE";
  EnterGraphicsScreen(p);
  ShowStatusLine(p);
  SetUpDrawingArea(p);
}

struct DrawingBench {
  StepHost host;
  platform::Pc pc{host};
  Program p{pc};
  explicit DrawingBench(int16_t width = 16, const std::string& unit = "'") { StartDrawing(p, width, unit); }
  uint8_t colour(int x, int y) const { return pc.video.pixel(0, x, y); }
};

struct EditorRun {
  host::ScriptRun run;
  DrawingState g;  // as the editor left it when the script was used up
  const platform::Video& video() const { return run.pc->video; }
};

// The editor on a fresh drawing, as start-up enters it after the opening menu.
inline EditorRun RunEditor(const std::string& script, int16_t width = 16, const std::string& unit = "'") {
  EditorRun result;
  const auto editor = [&](platform::Pc& pc) {
    Program p(pc);
    try {
      UndoStore(p, 0);
      StartDrawing(p, width, unit);
      UndoStore(p, 1);
      p.g.DrawingSaved = -1;
      EditorLoop(p);
    } catch (const platform::PowerOff&) {
      result.g = p.g;
      throw;
    }
    result.g = p.g;
  };
  result.run = host::RunScript(script, {}, editor);
  return result;
}

}  // namespace kestrand::testing
