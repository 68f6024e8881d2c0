// The game's small synthesiser: every sound is a few voices with a wave, a pitch slide,
// vibrato and a linear attack-sustain-decay envelope, rendered once into mono samples.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/sound.h"

namespace engine {
namespace {

constexpr double fade_seconds = 0.002;  // long enough that a sound's ends never click

// A duration or level as given, with negative or non-finite values read as 0.
double non_negative(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

long to_samples(double seconds) { return std::lround(non_negative(seconds) * sample_rate); }

long tone_samples(const Tone& tone) {
  return to_samples(tone.attack) + to_samples(tone.sustain) + to_samples(tone.decay);
}

// Chip-style noise: a fixed xorshift sequence, so the same sound is always the same.
class Noise {
 public:
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_) / double(UINT32_MAX) * 2 - 1;
  }

 private:
  uint32_t state_ = 0x9e3779b9u;
};

// One voice's oscillator. The phase is accumulated, so slides and vibrato never jump.
class Oscillator {
 public:
  explicit Oscillator(const Tone& tone) : tone_(tone), level_(noise_.next()) {}

  // The wave at the current phase, then advances by one sample at `freq` Hz.
  double sample(double freq) {
    const double value = shape();
    phase_ += non_negative(freq) / sample_rate;
    if (phase_ >= 1) {
      phase_ -= std::floor(phase_);
      level_ = noise_.next();  // noise holds each value for one period of `freq`
    }
    return value;
  }

 private:
  double shape() const {
    switch (tone_.wave) {
      case Wave::square: return phase_ < tone_.duty ? 1 : -1;
      case Wave::triangle: return 1 - 4 * std::fabs(phase_ - 0.5);
      case Wave::saw: return 2 * phase_ - 1;
      case Wave::sine: return std::sin(2 * std::numbers::pi * phase_);
      case Wave::noise: return level_;
    }
    return 0;
  }

  const Tone& tone_;
  Noise noise_;
  double phase_ = 0;
  double level_;
};

// Linear rise over the attack, full over the sustain, linear fall to 0 over the decay.
double envelope(const Tone& tone, double t) {
  const double attack = non_negative(tone.attack), sustain = non_negative(tone.sustain);
  if (t < attack) return t / attack;
  if (t < attack + sustain) return 1;
  const double decay = non_negative(tone.decay);
  return decay > 0 ? std::max(0.0, 1 - (t - attack - sustain) / decay) : 0;
}

// The pitch at `t` seconds into a tone lasting `length`: an even slide in musical
// (logarithmic) pitch from freq to freq_end, wobbled by the vibrato.
double frequency(const Tone& tone, double t, double length) {
  double f = non_negative(tone.freq);
  if (tone.freq_end > 0 && f > 0 && length > 0) f *= std::pow(tone.freq_end / f, t / length);
  return f * (1 + tone.vibrato_depth * std::sin(2 * std::numbers::pi * tone.vibrato_rate * t));
}

// Adds one voice, scaled by its volume and the sound's, into the running sum.
void add_tone(const Tone& tone, double gain, std::vector<double>& sum) {
  const long begin = to_samples(tone.start);
  const long count = tone_samples(tone);
  const double length = double(count) / sample_rate;
  const double volume = non_negative(tone.volume) * gain;
  Oscillator oscillator(tone);
  for (long i = 0; i < count; ++i) {
    const double t = double(i) / sample_rate;
    sum[size_t(begin + i)] += volume * envelope(tone, t) * oscillator.sample(frequency(tone, t, length));
  }
}

}  // namespace

size_t sound_length(const SoundSpec& spec) {
  long total = 0;
  for (const Tone& tone : spec.tones)
    total = std::max(total, to_samples(tone.start) + tone_samples(tone));
  return size_t(total);
}

std::vector<float> synthesise(const SoundSpec& spec) {
  const long total = long(sound_length(spec));
  std::vector<double> sum(size_t(total), 0.0);
  for (const Tone& tone : spec.tones) add_tone(tone, non_negative(spec.volume), sum);

  std::vector<float> out(sum.size());
  const long fade = std::min(to_samples(fade_seconds), total / 2);
  for (long i = 0; i < total; ++i) {
    const long from_edge = std::min(i, total - 1 - i);
    const double ramp = from_edge < fade ? double(from_edge) / double(fade) : 1;
    out[size_t(i)] = float(std::clamp(sum[size_t(i)] * ramp, -1.0, 1.0));
  }
  return out;
}

}  // namespace engine
