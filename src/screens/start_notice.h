// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "machine/pc.h"

namespace kestrand {

// Why a drawing the desktop asked for was not opened: the file as the host names it
// (code page 437 text) and the reason, a sentence.
struct StartNotice {
  std::string file;
  std::string reason;
};

// The notice framed on its own over the opening screen, until any key.
void ShowStartNotice(machine::Pc& pc, const StartNotice& notice);

}  // namespace kestrand
