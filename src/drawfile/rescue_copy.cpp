#include "drawfile/rescue_copy.h"

#include <array>
#include <cstdio>

#include "drawformat/file_layout.h"
#include "drawformat/image_block.h"

namespace kestrand::drawfile {

namespace {

constexpr int kLastRescue = 99;

}  // namespace

std::optional<std::string> WriteRescueCopy(platform::Pc& pc, const Scale& scale) {
  platform::Dos& dos = pc.dos;
  std::string folder = dos.current_directory('C');
  if (!folder.ends_with('\\')) folder += '\\';
  std::array<uint8_t, drawformat::kImageBytes> image{};
  drawformat::ReadDrawingImage(pc.video, image);
  const char mark = UnitMark(scale.unit);
  for (int number = 1; number <= kLastRescue; ++number) {
    char name[9];
    std::snprintf(name, sizeof name, "RESCUE%02d", number);
    const std::string path = folder + name + ".KTR";
    const platform::DosError taken = dos.attributes(path).error;
    if (taken == platform::DosError::None) continue;
    if (taken != platform::DosError::FileNotFound) return std::nullopt;
    const std::vector<uint8_t> file = drawformat::BuildDrawingFile(image, scale.ScreenWidth, mark, name);
    if (dos.save_file(path, file) != platform::DosError::None) return std::nullopt;
    return path;
  }
  return std::nullopt;
}

}  // namespace kestrand::drawfile
