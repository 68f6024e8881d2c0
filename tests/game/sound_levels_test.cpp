// The levels of the game's own sounds: each leaves the mix room above it, and the win and
// loss jingles are no louder than the town's everyday reward.
#include <gtest/gtest.h>

#include <cmath>

#include "game/game.h"

namespace coinville {
namespace {

struct Level {
  double rms = 0, peak = 0;
};

Level level_of(engine::SoundId id) {
  const auto samples = game().sounds.samples(id);
  Level l;
  for (float s : *samples) {
    l.rms += double(s) * s;
    l.peak = std::max(l.peak, double(std::fabs(s)));
  }
  if (!samples->empty()) l.rms = std::sqrt(l.rms / double(samples->size()));
  return l;
}

Level level_of(const char* name) {
  const engine::SoundId id = game().sounds.find(name);
  EXPECT_NE(id, engine::no_sound) << name;
  return level_of(id);
}

TEST(SoundLevels, EverySoundPeaksWellBelowFullScale) {
  for (engine::SoundId id = 0; id < game().sounds.size(); ++id)
    EXPECT_LT(level_of(id).peak, 0.8) << game().sounds.name(id);
}

TEST(SoundLevels, TheJinglesAreNoLouderThanACoin) {
  const double coin = level_of("coin_sound").rms;
  for (const char* jingle : {"challengewin_sound", "challengelose_sound"})
    EXPECT_LE(level_of(jingle).rms, coin) << jingle;
}

}  // namespace
}  // namespace coinville
