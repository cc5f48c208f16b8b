#pragma once
#include "platform/clock.h"
#include "platform/mouse.h"
#include "platform/video.h"

namespace kestrand {

enum class Axis { X, Y };

// Whether the button is held now.
bool MouseButton(platform::Mouse& mouse, platform::MouseButtonId button);
// Pixels on the graphics screen; on the text screen the row or column (from 1) under it.
int MousePosition(platform::Mouse& mouse, const platform::Video& video, Axis axis);
void ShowMousePointer(platform::Mouse& mouse);
void HideMousePointer(platform::Mouse& mouse);
// Waits out the click window and tells whether a button was pressed again within it.
bool MousePressedAgain(platform::Mouse& mouse, platform::Clock& clock);

}  // namespace kestrand
