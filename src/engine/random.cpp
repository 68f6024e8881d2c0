// xoshiro256**: fast, small state, and good enough for every random choice of the game.
#include "engine/random.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <utility>

namespace engine {
namespace {

uint64_t rotate_left(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Spreads one seed over the whole state, so that nearby seeds give unrelated sequences.
uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

}  // namespace

void Random::reseed(uint64_t seed) {
  for (uint64_t& word : s_) word = splitmix64(seed);
}

uint64_t Random::next() {
  const uint64_t result = rotate_left(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotate_left(s_[3], 45);
  return result;
}

double Random::real(double below) { return double(next() >> 11) * 0x1.0p-53 * below; }

int Random::integer(int lo, int hi) {
  if (lo > hi) std::swap(lo, hi);
  const uint64_t range = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
  // Values below the threshold would make the low results slightly more likely.
  const uint64_t threshold = (0 - range) % range;
  uint64_t r;
  do r = next();
  while (r < threshold);
  return int(int64_t(lo) + int64_t(r % range));
}

std::string Random::state() const {
  char text[4 * 17];
  std::snprintf(text, sizeof text, "%llx %llx %llx %llx", (unsigned long long)s_[0],
                (unsigned long long)s_[1], (unsigned long long)s_[2], (unsigned long long)s_[3]);
  return text;
}

bool Random::set_state(const std::string& s) {
  std::istringstream words(s);
  uint64_t parsed[4];
  std::string word;
  int count = 0;
  while (words >> word) {
    if (count == 4) return false;
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, parsed[count], 16);
    if (error != std::errc() || stop != end) return false;
    ++count;
  }
  // An all-zero state would give zeros for ever.
  if (count != 4 || (parsed[0] | parsed[1] | parsed[2] | parsed[3]) == 0) return false;
  std::copy(parsed, parsed + 4, s_);
  return true;
}

}  // namespace engine
