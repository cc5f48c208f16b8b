// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh drawing as the new-drawing dialog leaves it, on a Pc without a script, for
// calling the drawing helpers and editor commands directly; and the editor loop run on
// such a drawing by a script.
#pragma once
#include <cstdint>
#include <string>

#include "config/config_access.h"
#include "drawing/drawing.h"
#include "drawing/drawing_area.h"
#include "drawing/graphics_screen.h"
#include "drawing/drawing_status.h"
#include "drawing/open_drawing.h"
#include "drawing/sprites.h"
#include "editor/editor_loop.h"
#include "host/headless/session.h"
#include "machine/pc.h"
#include "support/fake_host.h"
#include "support/planes.h"

namespace kestrand::testing {

// Brings up the drawing screen of a scale the way start-up and the new-drawing dialog
// do, with the undo ring reset and its first snapshot taken.
inline void StartDrawing(machine::Pc& pc, Drawing& drawing, int16_t width = 16, Unit unit = Unit::Feet) {
  drawing.undo.reset();
  OpenNewDrawing(pc, drawing, width, unit);
  StartEditing(pc.video, drawing);
}

struct FreshDrawing {
  FakeHost host;
  machine::Pc pc{host};
  Drawing drawing;

  explicit FreshDrawing(int16_t width = 16, Unit unit = Unit::Feet, FakeHost::Options options = {})
      : host(options) {
    StartDrawing(pc, drawing, width, unit);
  }

  uint8_t colour(int x, int y) const { return pc.video.pixel(0, x, y); }
  bool drawn(int x, int y) const { return PlaneBit(pc.video, x, y); }
  machine::LogicalPoint logical(int px, int py) const { return pc.graphics.to_logical(px, py); }
  // Moves the cursor to a pixel the way the editor loop does at the end of a key.
  void move_cursor(int px, int py) {
    Pen& pen = drawing.pen;
    const machine::LogicalPoint at = logical(px, py);
    pen.CursorX = at.x, pen.CursorY = at.y;
    DrawSprite(pc, kCursorSprite, pen.CursorX, pen.CursorY);
    DrawSprite(pc, kCursorSprite, pen.LastCursorX, pen.LastCursorY);
    pen.LastCursorX = pen.CursorX;
    pen.LastCursorY = pen.CursorY;
  }
  // Lines and boxes given in screen pixels, drawn through the logical window.
  void line(int x1, int y1, int x2, int y2, uint8_t colour, uint16_t pattern = 0xFFFF) {
    const machine::LogicalPoint a = logical(x1, y1), b = logical(x2, y2);
    pc.graphics.line(a.x, a.y, b.x, b.y, colour, pattern);
  }
  void box(int x1, int y1, int x2, int y2, uint16_t pattern = 0xFFFF) {
    const machine::LogicalPoint a = logical(x1, y1), b = logical(x2, y2);
    pc.graphics.box(a.x, a.y, b.x, b.y, 2, pattern);
  }
};

struct EditorRun {
  host::ScriptRun run;
  // The drawing state as the editor left it when the script was used up.
  Pen pen;
  Scale scale;
  Document doc;
  const machine::Video& video() const { return run.pc->video; }
};

// The editor on a fresh drawing, as start-up enters it after the opening menu.
inline EditorRun RunEditor(const std::string& script, int16_t width = 16, Unit unit = Unit::Feet) {
  EditorRun result;
  const auto editor = [&](machine::Pc& pc) {
    Drawing drawing;
    ConfigStore config;
    bool printer_used = false;
    const auto keep = [&] { result.pen = drawing.pen, result.scale = drawing.scale, result.doc = drawing.doc; };
    try {
      StartDrawing(pc, drawing, width, unit);
      EditorSession session{pc, drawing, config, printer_used};
      EditorLoop(session);
    } catch (const machine::PowerOff&) {
      keep();
      throw;
    }
    keep();
  };
  result.run = host::RunScript(script, {}, editor);
  return result;
}

}  // namespace kestrand::testing
