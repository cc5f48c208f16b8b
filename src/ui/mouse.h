// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "machine/clock.h"
#include "machine/mouse.h"
#include "machine/video.h"

namespace kestrand {

enum class Axis { X, Y };

// Whether the button is held now.
bool MouseButton(machine::Mouse& mouse, machine::MouseButtonId button);
// Pixels on the graphics screen; on the text screen the row or column (from 1) under it.
int MousePosition(machine::Mouse& mouse, const machine::Video& video, Axis axis);
void ShowMousePointer(machine::Mouse& mouse);
void HideMousePointer(machine::Mouse& mouse);
// Waits out the click window and tells whether a button was pressed again within it.
bool MousePressedAgain(machine::Mouse& mouse, machine::Clock& clock);

}  // namespace kestrand
