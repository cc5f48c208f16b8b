// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kestrand::host {

// A speaker tone as a host records it.
struct Tone {
  double frequency_hz = 0;
  double length_ticks = 0;
};

}  // namespace kestrand::host
