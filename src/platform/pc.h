#pragma once
#include <cstdint>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/discard.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/hardware.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/printer.h"
#include "platform/speaker.h"
#include "platform/video.h"

namespace kestrand::platform {

// The whole emulated machine. Hosts feed it through the devices' host-side entry points
// and read its picture through the video memory.
struct Pc {
  Pc(Host& host, Hardware hardware = {})
      : host(host),
        hardware(hardware),
        console(video),
        graphics(video),
        keyboard(host),
        mouse(host, video),
        clock(host),
        speaker(host, clock) {}

  Host& host;
  Hardware hardware;
  Video video;
  Console console;
  Graphics graphics;
  Keyboard keyboard;
  Mouse mouse;
  Clock clock;
  Speaker speaker;
  Dos dos;
  PrinterPort printer;
  Discard discard;
  // BIOS data area byte 0050:0004: which drive a single floppy answers to (0 A, 1 B).
  uint8_t single_floppy_drive = 0;
};

}  // namespace kestrand::platform
