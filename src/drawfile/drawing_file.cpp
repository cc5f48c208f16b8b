// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile/drawing_file.h"

#include <vector>

#include "drawfile/file_folder.h"
#include "drawformat/file_bytes.h"
#include "drawformat/file_layout.h"
#include "drawformat/image_block.h"
#include "drawing/drawing_area.h"
#include "drawing/pen_styles.h"
#include "drawing/drawing_status.h"
#include "machine/colours.h"
#include "ui/key.h"
#include "ui/status_line.h"

namespace kestrand::drawfile {

namespace colour = machine::colour;
namespace {

// Carries a drawing between the video planes and its file. Saving reads the image off the screen
// and packs it with the scale and the base name; loading parses into a buffer and touches the
// document, the scale and the screen only once the whole file has been accepted. Both directions
// also set the document's folder and name, while DrawingSaved is left to the callers.
constexpr int kNotOursColumn = 20;
// The read-out ends here.
constexpr int kReadOutEnd = 78;

void WriteFailed(machine::Pc& pc, const Drawing& drawing) {
  StatusLine(pc).notice(tones::kWarning, 1, colour::kLightRed, "Bad file name or disk unavailable. Press a key to continue.",
                       kReadOutEnd);
  ShowStatusLine(pc, drawing);
}

void NotOurs(machine::Pc& pc, const Drawing& drawing) {
  StatusLine row(pc);
  Sound(pc.speaker, tones::kWarning);
  row.show(kNotOursColumn, "That's not a Kestrand file!");
  // The message stands until a key is pressed, which is why a caller that cannot wait asks
  // DrawingRefusal instead.
  WaitForKey(pc.keyboard);
  ShowStatusLine(pc, drawing);
}

}  // namespace

std::vector<uint8_t> DrawingFileOfScreen(machine::Pc& pc, const Drawing& drawing, const std::string& name) {
  std::vector<uint8_t> image(drawformat::kImageBytes);
  drawformat::ReadDrawingImage(pc.video, drawformat::Image(image.data(), drawformat::kImageBytes));
  // The unit is stored as a mark; ReadDrawingFile turns it back with UnitOfMark, so the two
  // conversions must stay each other's inverse.
  return drawformat::BuildDrawingFile(drawformat::ConstImage(image.data(), drawformat::kImageBytes),
                                      drawing.scale.ScreenWidth, UnitMark(drawing.scale.unit), drawformat::BaseName(name));
}

bool WriteDrawingFile(machine::Pc& pc, Drawing& drawing, const std::string& full) {
  // The path may be relative, so its folder is made absolute now; a later save to DocumentPath
  // then reaches the same file even if the current directory has changed.
  drawing.doc.FileFolder = FolderOf(pc.dos, full);
  drawing.doc.FileName = drawformat::NameProper(full);
  if (pc.dos.save_file(full, DrawingFileOfScreen(pc, drawing, full)) != machine::DosError::None) {
    WriteFailed(pc, drawing);
    return false;
  }
  DrawAreaOutline(pc.graphics, kBorderColour);
  StatusLine(pc).clear(kReadOutColumn, kReadOutEnd);
  pc.console.set_colours(colour::kRed, colour::kBlack);
  return true;
}

bool ReadDrawingFile(machine::Pc& pc, Drawing& drawing, const std::string& name) {
  // A file that cannot be read counts as one that is not a drawing file.
  const auto bytes = drawformat::ReadDrawingBytes(pc.dos, name);
  if (!bytes.ok()) {
    NotOurs(pc, drawing);
    return false;
  }
  // Decoded aside, so that a refused file leaves the drawing as it was.
  std::vector<uint8_t> image(drawformat::kImageBytes);
  const drawformat::ParsedDrawing parsed =
      drawformat::ParseDrawingFile(bytes.value, drawformat::Image(image.data(), drawformat::kImageBytes));
  if (!parsed.ok()) {
    NotOurs(pc, drawing);
    return false;
  }
  // Nothing below can refuse the file any more, so name, scale and plane change together. A new
  // check belongs above this point, or a refusal would leave a mix of two drawings.
  drawing.doc.FileFolder = FolderOf(pc.dos, name);
  drawing.doc.FileName = drawformat::NameProper(name);
  drawing.scale.ScreenWidth = parsed.scale.screen_width;
  drawing.scale.unit = UnitOfMark(parsed.scale.unit_mark);
  drawformat::WriteDrawingImage(pc.video, drawformat::ConstImage(image.data(), drawformat::kImageBytes));
  ShowStatusLine(pc, drawing);
  return true;
}

}  // namespace kestrand::drawfile
