#include "drawfile/drawing_file.h"

#include <vector>

#include "drawfile/drawing_place.h"
#include "drawfile/file_bytes.h"
#include "drawfile/file_layout.h"
#include "drawfile/image_block.h"
#include "drawing/drawing_area.h"
#include "drawing/pen_styles.h"
#include "drawing/status_line.h"
#include "platform/colours.h"
#include "ui/key.h"
#include "ui/message.h"

namespace kestrand::drawfile {

namespace colour = platform::colour;
namespace {

constexpr int kReadOutColumn = 56;
constexpr int kNotOursColumn = 20;

void WaitAndRestore(Program& p) {
  WaitForKey(p.pc.keyboard);
  ShowStatusLine(p);
}

void WriteFailed(Program& p) {
  WarningTone(p.pc.speaker);
  platform::Console& console = p.pc.console;
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.print_at(kStatusRow, 1,
                   "Bad file name or disk unavailable. Press a key to continue." + std::string(19, ' '));
  WaitAndRestore(p);
}

void NotOurs(Program& p) {
  WarningTone(p.pc.speaker);
  p.pc.console.print_at(kStatusRow, kNotOursColumn, "That's not a Kestrand file!");
  WaitAndRestore(p);
}

}  // namespace

void RedrawBorder(Program& p) {
  platform::Graphics& graphics = p.pc.graphics;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  graphics.to_logical(0, 0, x1, y1);
  graphics.to_logical(kAreaRight, kAreaBottom, x2, y2);
  graphics.box(x1, y1, x2, y2, kBorderColour);
}

bool WriteDrawingFile(Program& p, const std::string& full) {
  p.doc.FileFolder = FolderOf(p.pc.dos, full);
  p.doc.FileName = NameProper(full);
  std::vector<uint8_t> image(kImageBytes);
  ReadDrawingImage(p.pc.video, Image(image.data(), kImageBytes));
  const std::vector<uint8_t> file = BuildDrawingFile(ConstImage(image.data(), kImageBytes), p.scale.ScreenWidth,
                                                     p.scale.UnitMark.empty() ? kFeetMark : p.scale.UnitMark[0],
                                                     BaseName(full));
  if (p.pc.dos.save_file(full, file) != platform::DosError::None) {
    WriteFailed(p);
    return false;
  }
  RedrawBorder(p);
  platform::Console& console = p.pc.console;
  console.print_at(kStatusRow, kReadOutColumn, std::string(23, ' '));
  console.set_colours(colour::kRed, colour::kBlack);
  return true;
}

bool ReadDrawingFile(Program& p, const std::string& name) {
  // A file that cannot be read counts as one that is not a drawing file.
  const auto bytes = ReadDrawingBytes(p.pc.dos, name);
  if (!bytes.ok()) {
    NotOurs(p);
    return false;
  }
  // Decoded aside, so that a refused file leaves the drawing as it was.
  std::vector<uint8_t> image(kImageBytes);
  const ParsedDrawing parsed = ParseDrawingFile(bytes.value, Image(image.data(), kImageBytes));
  if (!parsed.ok()) {
    NotOurs(p);
    return false;
  }
  p.doc.FileFolder = FolderOf(p.pc.dos, name);
  p.doc.FileName = NameProper(name);
  p.scale.ScreenWidth = parsed.scale.screen_width;
  p.scale.UnitMark = std::string(1, parsed.scale.unit_mark);
  WriteDrawingImage(p.pc.video, ConstImage(image.data(), kImageBytes));
  ShowStatusLine(p);
  return true;
}

}  // namespace kestrand::drawfile
