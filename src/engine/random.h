#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The game's one random generator (xoshiro256**): seeded from the clock in the game and
// fixed in tests; its state is part of a saved game.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  uint64_t next();
  double real(double below);            // in [0, below)
  int integer(int lo, int hi);          // lo..hi, each equally likely
  bool chance(double p) { return real(1) < p; }

  std::string state() const;            // for the snapshot
  bool set_state(const std::string& s);

 private:
  uint64_t s_[4] = {};
};

}  // namespace engine
