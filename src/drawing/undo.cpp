#include "drawing/undo.h"

#include <span>

namespace kestrand {
namespace {

constexpr uint32_t kBlockOffset = 80;  // pixel row 1: the border's top line is not kept
constexpr size_t kBlockBytes = 26720;  // pixel rows 1 to 334
constexpr int16_t kRingSize = 5;

void Reset(UndoRing& ring) {
  // Swapping with empty strings gives the memory back before the file code needs it.
  for (std::string& entry : ring.snapshots) std::string().swap(entry);
  ring.UndoIndex = 0;
}

void Snapshot(Program& p) {
  UndoRing& ring = p.undo;
  ring.UndoIndex = static_cast<int16_t>(ring.UndoIndex + 1);
  if (ring.UndoIndex > kRingSize) ring.UndoIndex = 1;
  std::string& entry = ring.snapshots[ring.UndoIndex - 1];
  // The read below fills every byte; an entry used before keeps its memory as it is.
  entry.resize(kBlockBytes);
  platform::Video& video = p.pc.video;
  video.out(0x3CE, 4);  // graphics controller: Read Map Select
  video.out(0x3CF, 1);
  video.read_block(kBlockOffset, std::span(reinterpret_cast<uint8_t*>(entry.data()), entry.size()));
  video.out(0x3CF, 0);  // back to the BIOS default so later readers see plane 0
}

void StepBack(Program& p) {
  UndoRing& ring = p.undo;
  int count = 0;
  do {
    ring.UndoIndex = static_cast<int16_t>(ring.UndoIndex - 1);
    if (ring.UndoIndex < 1) ring.UndoIndex = kRingSize;
    ++count;
  } while (ring.snapshots[ring.UndoIndex - 1].empty() && count < kRingSize);
  const std::string& entry = ring.snapshots[ring.UndoIndex - 1];
  platform::Video& video = p.pc.video;
  video.out(0x3C4, 2);  // sequencer: Map Mask, plane 1 only
  video.out(0x3C5, 2);
  video.write_block(kBlockOffset,
                    std::span(reinterpret_cast<const uint8_t*>(entry.data()), entry.size()));
  video.out(0x3C5, 0x0F);  // back to all planes, as the BIOS leaves it
}

}  // namespace

void UndoStore(Program& p, UndoMode mode) {
  switch (mode) {
    case UndoMode::Reset: Reset(p.undo); break;
    case UndoMode::Snapshot: Snapshot(p); break;
    case UndoMode::StepBack: StepBack(p); break;
  }
}

}  // namespace kestrand
