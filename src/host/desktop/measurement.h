// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "host/cli/options.h"

namespace kestrand::host {

// Whether the system's measurement setting (LC_MEASUREMENT, through LC_ALL and LANG in
// glibc's order) is metric. The C and POSIX locales say metric too, but mean that nothing
// was chosen: they count as feet and inches, as a machine set to the US does.
bool SystemMeasuresMetric();

// Whether a run offers metric drawings: as --units says, else the system's setting for a
// start from the desktop, else not.
bool MetricOffered(const Options& options);

}  // namespace kestrand::host
