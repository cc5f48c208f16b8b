// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "machine/speaker.h"

namespace kestrand {

// A speaker tone: a frequency and a length in clock ticks.
struct Tone {
  double hz;
  double ticks;
};

namespace tones {
// Before every warning and question.
inline constexpr Tone kWarning{2000, 1};
// Before the bad-name notices of loading: the same tick, half as long.
inline constexpr Tone kShortWarning{2000, 0.5};
// A read-only file found only after the replace question was answered.
inline constexpr Tone kLowWarning{200, 1};
// A printer that is busy or refuses the drawing.
inline constexpr Tone kPrinterWarning{5000, 2.5};
// A fill that ran out of room.
inline constexpr Tone kNoRoom{440, 1};
}  // namespace tones

inline void Sound(machine::Speaker& speaker, Tone tone) { speaker.tone(tone.hz, tone.ticks); }

}  // namespace kestrand
