// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "editor/editor_session.h"

namespace kestrand {

// The drawing editor; returns once the user has left the drawing, with the undo ring reset.
void EditorLoop(EditorSession& session);

}  // namespace kestrand
