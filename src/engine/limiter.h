#pragma once

namespace engine {

// Keeps the mix below full scale without a hard clip. A peak envelope rises at once with
// the sum and falls back slowly; above the threshold a soft knee turns it into a gain that
// bends the level towards the ceiling, which it never passes. Nothing is looked ahead at,
// so it adds no delay, and a quiet mix passes unchanged.
class Limiter {
 public:
  static constexpr float threshold = 0.6f;
  static constexpr float ceiling = 0.95f;
  static constexpr double release_seconds = 0.15;  // back to full gain after a loud moment

  float process(float sample);

 private:
  float envelope_ = 0;
};

}  // namespace engine
