#include "platform/audio_output.h"

namespace platform {

AudioOutput::AudioOutput(engine::Mixer& mixer) : mixer_(mixer) {
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_) return;
  SDL_AudioSpec want{};
  want.freq = engine::sample_rate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 21 ms
  want.callback = &AudioOutput::feed;
  want.userdata = &mixer_;
  // No changes allowed: SDL converts to whatever the device really takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) return;
  mixer_.set_output(true);
  SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for the callback to finish
    mixer_.set_output(false);
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL AudioOutput::feed(void* mixer, Uint8* stream, int bytes) {
  const int frames = bytes / int(2 * sizeof(float));
  static_cast<engine::Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace platform
