#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hall_fixture.h"

namespace coinville {
namespace {

using hall_test::Hall;

// Every cabinet game, bought in its hall and played to its GAME OVER by a player who only
// presses fire now and then: back in the hall, its tune has stopped at once, and a few
// seconds later nothing the game played is heard any more (no sound of the game lasts
// that long unless it loops).
TEST_F(Hall, NoSoundOfAGameOutlivesItsReturnToTheHall) {
  struct Case {
    const char* hall;
    double cabinet_x;
    const char* title_room;
    const char* tune;  // a looping sound heard during play, or null where none loops
    const char* lost;  // the game's GAME OVER line
  } cases[] = {
      {"arcade", 120, "vgracetitle", "car_sound", "GAME  OVER"},
      {"arcade", 254, "vgalientitle", "vgalienmusic1_sound", "GAME  OVER"},
      {"arcade", 486, "vgknighttitle", nullptr, "MISSION  FAILED"},
      {"arcade", 680, "vgrobottitle", "vgrobotmusic_sound", "GAME  OVER"},
      {"arcade1", 120, "rm_attract", nullptr, "GAME  OVER"},
  };
  constexpr int fire_every = 30, most_steps = 20000, quiet_after = 240;
  engine::Mixer& mixer = world.mixer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title_room);
    start(c.hall);
    state().coins = 1;
    sit_at(c.cabinet_x);
    presses(5);
    ASSERT_EQ(room(), c.title_room);

    const engine::SoundId tune = c.tune ? world.def().sounds.find(c.tune) : engine::no_sound;
    bool tune_heard = false, lost = false;
    std::set<engine::SoundId> played;
    for (int step = 1; step <= most_steps && room() != c.hall; ++step) {
      mixer.clear_played();
      if (step % fire_every == 0) press(engine::Key::fire);
      else steps();
      played.insert(mixer.played().begin(), mixer.played().end());
      tune_heard = tune_heard || mixer.heard(tune);
      lost = lost || drew(c.lost);
    }
    ASSERT_EQ(room(), c.hall);
    EXPECT_TRUE(lost);
    if (c.tune) {
      EXPECT_TRUE(tune_heard);
      EXPECT_FALSE(mixer.heard(tune));
    }
    steps(quiet_after);
    for (const engine::SoundId s : played) EXPECT_FALSE(mixer.heard(s)) << world.def().sounds.name(s);
  }
}

}  // namespace
}  // namespace coinville
