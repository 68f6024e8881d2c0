#pragma once
#include <SDL.h>

#include "engine/sound.h"

namespace platform {

// The sound card, fed by the game's mixer: 48 kHz, stereo, float samples. Without an audio
// device the game runs silent.
class AudioOutput {
 public:
  explicit AudioOutput(engine::Mixer& mixer);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool playing() const { return device_ != 0; }

 private:
  static void SDLCALL feed(void* mixer, Uint8* stream, int bytes);

  engine::Mixer& mixer_;
  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace platform
