// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/undo.h"

#include "drawformat/image_block.h"

namespace kestrand {
namespace {

constexpr int16_t kRingSize = 5;

}  // namespace

void UndoRing::reset() {
  // Swapping with empty strings gives the memory back before the file code needs it.
  for (std::string& entry : snapshots) std::string().swap(entry);
  UndoIndex = 0;
}

void UndoRing::snapshot(machine::Video& video) {
  UndoIndex = static_cast<int16_t>(UndoIndex + 1);
  if (UndoIndex > kRingSize) UndoIndex = 1;
  std::string& entry = snapshots[UndoIndex - 1];
  // The read below fills every byte; an entry used before keeps its memory as it is.
  entry.resize(drawformat::kImageBytes);
  drawformat::ReadDrawingImage(video, drawformat::Image(reinterpret_cast<uint8_t*>(entry.data()), entry.size()));
}

void UndoRing::step_back(machine::Video& video) {
  int count = 0;
  do {
    UndoIndex = static_cast<int16_t>(UndoIndex - 1);
    if (UndoIndex < 1) UndoIndex = kRingSize;
    ++count;
  } while (snapshots[UndoIndex - 1].empty() && count < kRingSize);
  const std::string& entry = snapshots[UndoIndex - 1];
  // A ring with nothing in it has nothing to put back.
  if (entry.empty()) return;
  drawformat::WriteDrawingImage(video,
                                drawformat::ConstImage(reinterpret_cast<const uint8_t*>(entry.data()), entry.size()));
}

}  // namespace kestrand
