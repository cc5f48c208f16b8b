// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "machine/clock.h"
#include "machine/console.h"
#include "machine/discard.h"
#include "machine/dos.h"
#include "machine/graphics.h"
#include "machine/hardware.h"
#include "machine/host.h"
#include "machine/keyboard.h"
#include "machine/mouse.h"
#include "machine/printer.h"
#include "machine/speaker.h"
#include "machine/video.h"

namespace kestrand::machine {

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

}  // namespace kestrand::machine
