// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace kestrand::host {

// A square wave of the frequency, starting high, in samples at the rate given; empty for
// a frequency that the rate cannot carry (none, or from half the rate up).
std::vector<int16_t> SquareWave(double frequency_hz, double seconds, int rate_hz);

// The PC speaker as a square wave on the desktop's sound device, opened when the first
// tone is due. Without a device the tones are silent; nothing fails.
class SpeakerAudio {
 public:
  SpeakerAudio() = default;
  ~SpeakerAudio();
  SpeakerAudio(const SpeakerAudio&) = delete;
  SpeakerAudio& operator=(const SpeakerAudio&) = delete;

  // Replaces whatever still sounds.
  void play(double frequency_hz, double seconds);
  // Pauses the device once the tone has ended, so an idle program runs no audio thread.
  void settle();

 private:
  void open();
  bool opened_ = false;
  SDL_AudioDeviceID device_ = 0;
  int rate_hz_ = 0;
  bool playing_ = false;
};

}  // namespace kestrand::host
