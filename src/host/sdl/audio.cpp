// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/audio.h"

#include <cmath>

#include "host/sdl/quiet_stderr.h"

namespace kestrand::host {

namespace {
constexpr int16_t kAmplitude = 6000;
}

std::vector<int16_t> SquareWave(double frequency_hz, double seconds, int rate_hz) {
  if (!(frequency_hz > 0) || frequency_hz * 2 >= rate_hz || !(seconds > 0)) return {};
  std::vector<int16_t> samples(static_cast<size_t>(seconds * rate_hz));
  const double cycles_per_sample = frequency_hz / rate_hz;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double phase = std::fmod(double(i) * cycles_per_sample, 1.0);
    samples[i] = phase < 0.5 ? kAmplitude : int16_t(-kAmplitude);
  }
  return samples;
}

// Opening the device costs about as much as opening the window: it waits for the first
// tone, and a run that never sounds never loads the sound libraries.
void SpeakerAudio::open() {
  opened_ = true;
  // A machine without sound is normal; its tones are silent, without complaint.
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  rate_hz_ = have.freq;
}

SpeakerAudio::~SpeakerAudio() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SpeakerAudio::play(double frequency_hz, double seconds) {
  if (!opened_) open();
  if (device_ == 0) return;
  SDL_ClearQueuedAudio(device_);
  const std::vector<int16_t> samples = SquareWave(frequency_hz, seconds, rate_hz_);
  if (samples.empty()) return;
  SDL_QueueAudio(device_, samples.data(), Uint32(samples.size() * sizeof(int16_t)));
  SDL_PauseAudioDevice(device_, 0);
  playing_ = true;
}

void SpeakerAudio::settle() {
  if (!playing_ || SDL_GetQueuedAudioSize(device_) != 0) return;
  SDL_PauseAudioDevice(device_, 1);
  playing_ = false;
}

}  // namespace kestrand::host
