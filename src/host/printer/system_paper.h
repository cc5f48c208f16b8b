// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "host/printer/paper.h"

namespace kestrand::host {

// The system's paper size as the print system reads it (PAPERSIZE, PAPERCONF or
// /etc/papersize, through libpaper): A4 for a4, else Letter, the printer's own paper.
Paper SystemPaper();

}  // namespace kestrand::host
