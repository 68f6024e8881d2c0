// The mixer's limiter: an envelope follower with a soft knee.
#include "engine/limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/sound.h"

namespace engine {
namespace {

// The envelope's fall per sample: to 1/e of a peak over the release time.
const float release_per_sample = float(std::exp(-1 / (Limiter::release_seconds * sample_rate)));
// Below this the envelope is silence: it is dropped to 0 rather than left to crawl down
// through denormal numbers on the audio thread.
constexpr float silent = 1e-6f;

}  // namespace

float Limiter::process(float sample) {
  envelope_ = std::max(std::fabs(sample), envelope_ * release_per_sample);
  if (envelope_ < silent) envelope_ = 0;
  if (envelope_ <= threshold) return sample;
  // Above the threshold the level bends smoothly towards the ceiling; the sample, never
  // above the envelope, is scaled by the same gain, so it stays below the ceiling too.
  constexpr float room = ceiling - threshold;
  const float bent = threshold + room * std::tanh((envelope_ - threshold) / room);
  // The clamp only takes off what rounding may have added.
  return std::clamp(sample * (bent / envelope_), -ceiling, ceiling);
}

}  // namespace engine
