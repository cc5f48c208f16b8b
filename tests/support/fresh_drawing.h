// A fresh drawing as the new-drawing dialog leaves it, on a Pc without a script, for
// calling the drawing helpers and editor commands directly; and the editor loop run on
// such a drawing by a script.
#pragma once
#include <cstdint>
#include <string>

#include "drawing/drawing_area.h"
#include "drawing/graphics_screen.h"
#include "drawing/program.h"
#include "drawing/sprites.h"
#include "drawing/status_line.h"
#include "drawing/undo.h"
#include "editor/editor_loop.h"
#include "host/headless/session.h"
#include "platform/pc.h"
#include "support/fake_host.h"
#include "support/planes.h"

namespace kestrand::testing {

// Brings up the drawing screen of a scale the way start-up and the new-drawing dialog
// do, with the undo ring reset and its first snapshot taken.
inline void StartDrawing(Program& p, int16_t width = 16, const std::string& unit = "'") {
  BuildSprites(p.sprites);
  UndoStore(p, UndoMode::Reset);
  p.scale.ScreenWidth = width;
  p.scale.UnitMark = unit;
  p.doc.FileName = "NO FILE";
  EnterGraphicsScreen(p);
  ShowStatusLine(p);
  SetUpDrawingArea(p);
  UndoStore(p, UndoMode::Snapshot);
  p.doc.DrawingSaved = true;
}

struct FreshDrawing {
  FakeHost host;
  platform::Pc pc{host};
  Program p{pc};

  explicit FreshDrawing(int16_t width = 16, const std::string& unit = "'",
                        FakeHost::Options options = {})
      : host(options) {
    StartDrawing(p, width, unit);
  }

  uint8_t colour(int x, int y) const { return pc.video.pixel(0, x, y); }
  bool drawn(int x, int y) const { return PlaneBit(pc.video, x, y); }
  void logical(int px, int py, float& x, float& y) const { pc.graphics.to_logical(px, py, x, y); }
  // Moves the cursor to a pixel the way the editor loop does at the end of a key.
  void move_cursor(int px, int py) {
    logical(px, py, p.pen.CursorX, p.pen.CursorY);
    DrawSprite(p, p.sprites.CursorSprite, p.pen.CursorX, p.pen.CursorY);
    DrawSprite(p, p.sprites.CursorSprite, p.pen.LastCursorX, p.pen.LastCursorY);
    p.pen.LastCursorX = p.pen.CursorX;
    p.pen.LastCursorY = p.pen.CursorY;
  }
  // Lines and boxes given in screen pixels, drawn through the logical window.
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
};

struct EditorRun {
  host::ScriptRun run;
  // The drawing state as the editor left it when the script was used up.
  Pen pen;
  Scale scale;
  Document doc;
  const platform::Video& video() const { return run.pc->video; }
};

// The editor on a fresh drawing, as start-up enters it after the opening menu.
inline EditorRun RunEditor(const std::string& script, int16_t width = 16, const std::string& unit = "'") {
  EditorRun result;
  const auto editor = [&](platform::Pc& pc) {
    Program p(pc);
    const auto keep = [&] { result.pen = p.pen, result.scale = p.scale, result.doc = p.doc; };
    try {
      StartDrawing(p, width, unit);
      EditorLoop(p);
    } catch (const platform::PowerOff&) {
      keep();
      throw;
    }
    keep();
  };
  result.run = host::RunScript(script, {}, editor);
  return result;
}

}  // namespace kestrand::testing
