// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/web/page_bridge.h"

#include <emscripten.h>

#include <optional>

#include "host/printer/paper.h"
#include "host/web/page_events.h"

// The page's script keeps its state on Module.kestrand (site/page.js).

EM_ASYNC_JS(void, kestrand_page_wait, (int ms), { await Module.kestrand.wait(ms); });

// The palette is 16 colours of 3 bytes, 48 in all. Both arrays are views onto the program's
// memory, not copies, so their contents change with the next frame composed there.
EM_JS(void, kestrand_page_paint, (const uint8_t* pixels, int count, const uint8_t* palette),
      { Module.kestrand.paint(HEAPU8.subarray(pixels, pixels + count), HEAPU8.subarray(palette, palette + 48)); });

EM_JS(void, kestrand_page_tone, (double frequency, double seconds), { Module.kestrand.tone(frequency, seconds); });

EM_ASYNC_JS(int, kestrand_page_mount, (const char* folder),
            { return (await Module.kestrand.mountDrive(UTF8ToString(folder), FS, IDBFS)) ? 1 : 0; });

EM_JS(int, kestrand_page_drive_changed, (), { return Module.kestrand.driveChanged() ? 1 : 0; });

EM_ASYNC_JS(int, kestrand_page_sync, (), { return (await Module.kestrand.syncDrive()) ? 1 : 0; });

// The pointers are byte addresses and HEAP32 counts in 4-byte integers, hence the shifts by 2. The
// page counts give the length of the runs: pages of 3 and 2 runs make a total of 5, so 25 integers
// are read. Both arrays are copied before the await, so what the page works on no longer depends
// on the program's memory.
EM_ASYNC_JS(int, kestrand_page_print,
            (const int32_t* runs, const int32_t* page_runs, int pages, int width, int length, int units_per_inch), {
  const counts = Array.from(HEAP32.subarray(page_runs >> 2, (page_runs >> 2) + pages));
  const total = counts.reduce((a, b) => a + b, 0);
  const dots = HEAP32.slice(runs >> 2, (runs >> 2) + total * 5);
  const paper = {width : width, length : length, unitsPerInch : units_per_inch};
  return (await Module.kestrand.offerPrint(dots, counts, paper)) ? 1 : 0;
});

EM_JS(void, kestrand_page_ended, (), { Module.kestrand.programEnded(); });

EM_JS(void, kestrand_page_reading, (int kind, int room), { Module.kestrand.reading(kind, room); });

// UTF8ToString makes a script string of its own, so the title's bytes need to last only for the
// call.
EM_JS(void, kestrand_page_title, (const char* title, int named),
      { Module.kestrand.title(UTF8ToString(title), named !== 0); });

// Fills the event's fields: kind, modifiers, character, button, x and y times 256,
// then the code into code_out; 0 when the queue is empty.
EM_JS(int, kestrand_page_take_event, (int32_t* fields, char* code_out, int code_size), {
  const events = Module.kestrand.events;
  const index = events.take();
  if (index < 0) return 0;
  const at = fields >> 2;
  HEAP32[at] = events.kinds[index];
  HEAP32[at + 1] = events.numbers[3 * index];
  HEAP32[at + 2] = events.numbers[3 * index + 1];
  HEAP32[at + 3] = events.numbers[3 * index + 2];
  HEAP32[at + 4] = Math.round(events.places[2 * index] * 256);
  HEAP32[at + 5] = Math.round(events.places[2 * index + 1] * 256);
  const code = events.codes[index];
  if (code) stringToUTF8(code, code_out, code_size); else HEAPU8[code_out] = 0;
  return 1;
});

namespace kestrand::host {

// Time passes while the program is suspended here, so WebHost::poll reads its clock again
// afterwards.
void PageWait(int ms) { kestrand_page_wait(ms); }

static_assert(sizeof(machine::Rgb) == 3, "the page reads the palette as 48 bytes");

// The palette goes over as the address of its first red byte; the page reads on from there through
// all 16 entries, which works only while Rgb has no padding.
void PagePaint(const machine::Frame& frame) {
  kestrand_page_paint(frame.pixels.data(), int(frame.pixels.size()), &machine::kEgaPalette[0].r);
}

void PageTone(double frequency_hz, double seconds) { kestrand_page_tone(frequency_hz, seconds); }
bool PageMountDrive(const char* folder) { return kestrand_page_mount(folder) != 0; }
bool PageDriveChanged() { return kestrand_page_drive_changed() != 0; }
// A false here is what fsync turns into ENOSPC, so it must mean that the drive was not stored.
bool PageSyncDrive() { return kestrand_page_sync() != 0; }

bool PageOfferPrint(const int32_t* runs, const int32_t* page_runs, size_t pages) {
  return kestrand_page_print(runs, page_runs, int(pages), kPageWidth, kPageLength, kUnitsPerInch) != 0;
}

void PageProgramEnded() { kestrand_page_ended(); }

// The kinds are numbered as page.js reads them.
void PageReading(const machine::KeyReading& reading) {
  using Kind = machine::KeyReading::Kind;
  // Any kind other than these two goes over as 0; the room is sent along whatever the kind.
  const int kind = reading.kind == Kind::TextField ? 1 : reading.kind == Kind::EditorCommand ? 2 : 0;
  kestrand_page_reading(kind, reading.room);
}

void PageTitle(const std::string& title, bool named) { kestrand_page_title(title.c_str(), named ? 1 : 0); }

std::optional<PageEvent> TakePageEvent() {
  // One slot for each integer the script writes, in its order; a field added there needs a larger
  // array here, or the script writes past its end.
  int32_t fields[6] = {};
  PageEvent event;
  // The script is given the size of the code buffer, so a longer code is cut to fit and still ends
  // in a zero byte; WebHost::key_down relies on that when it reads the code as a C string.
  if (!kestrand_page_take_event(fields, event.code.data(), int(event.code.size()))) return std::nullopt;
  event.kind = PageEvent::Kind(fields[0]);
  event.modifiers = uint32_t(fields[1]);
  event.character = char32_t(fields[2]);
  event.button = fields[3];
  // Places cross as whole 256ths of a pixel, which keeps fractions in an integer field: 100.5 is
  // sent as 25728 and comes back as 100.5.
  event.x = fields[4] / 256.0;
  event.y = fields[5] / 256.0;
  return event;
}

}  // namespace kestrand::host
