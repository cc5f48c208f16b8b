// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "machine/frame.h"
#include "machine/mouse.h"
#include "machine/video.h"

namespace kestrand::host {

// The mouse driver's pointer over the picture, while the driver shows it: on the
// graphics screen through the driver's masks around its hot spot, on a text screen as
// the cell under the pointer with its colours inverted.
void DrawPointer(machine::Frame& frame, const machine::Mouse& mouse);

// The text cursor in the scan lines the program set, in the foreground colour of its
// cell; the caller decides the blink phase. The BIOS shows no cursor on the graphics screen.
void DrawTextCursor(machine::Frame& frame, const machine::Video& video);

}  // namespace kestrand::host
