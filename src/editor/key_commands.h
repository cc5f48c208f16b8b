// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "editor/editor_session.h"
#include "editor/key_map.h"

namespace kestrand {

// Carries out one key's command on the drawing; false when the user leaves the drawing.
bool RunKeyCommand(EditorSession& session, const KeyCommand& key);

}  // namespace kestrand
