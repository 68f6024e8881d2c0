/*
 * Runs the house's television in the real game, one press of fire at a time, and checks what the
 * room holds after counted steps. A press beside the set swaps the hero for a seated figure and
 * fills the screen with static; 21 steps later the static gives way to the programme that
 * televisionselect names, and televisionselect moves on. The next press clears the screen and
 * brings the hero back. A press runs one step itself, so the counts in the tests start after it.
 */
#include <set>
#include <utility>

#include "districts/home/television.h"
#include "street_fixture.h"

namespace street_test {
namespace {

using namespace coinville;
using engine::Key;

class Television : public Street {
 protected:
  void SetUp() override {
    start("house");
    hero()->x = 360;  // beside the set, touching it
    // The move needs a step to take effect: the first test expects the prompt to be drawn already
    // when SetUp returns.
    steps();
  }
  television_object& set() { return *first<television_object>(); }
  void switch_on() { press(Key::fire); }
  // The programme showing: 1 fish tank, 2 car, 3 dancer, 0 none.
  int programme() {
    if (count<televisionfishscreen_object>()) return 1;
    if (count<televisioncarscreen_object>()) return 2;
    if (count<televisiondancescreen_object>()) return 3;
    return 0;
  }
  // Counts the static and the moving figures as well as the three screens, so 0 means a blank set,
  // which programme() returning 0 does not prove.
  int screen_objects() {
    return count<whitenoise_object>() + count<televisionfishscreen_object>() +
           count<televisionfish_object>() + count<televisioncarscreen_object>() +
           count<televisiondancescreen_object>() + count<televisiondanceman_object>();
  }
};

TEST_F(Television, TheStaticCracklesForTwentyStepsThenTheProgrammeShows) {
  EXPECT_TRUE(drew("PRESS  E  TO  INTERACT"));
  set().televisionselect = 2;
  switch_on();
  EXPECT_EQ(count<hero_object>(), 0);
  ASSERT_EQ(count<herotelevision_object>(), 1);
  EXPECT_EQ(first<herotelevision_object>()->x, 360);
  EXPECT_EQ(first<herotelevision_object>()->y, 256);
  std::set<std::pair<double, double>> tiles;
  for (engine::Instance* t : world.all(engine::kind_id<whitenoise_object>())) tiles.insert({t->x, t->y});
  // Two columns of eight rows, y 224 to 252, make 16 tiles. A set hides duplicates, so the count
  // of 16 further down is needed too.
  std::set<std::pair<double, double>> expected;
  for (double x : {320.0, 336.0})
    for (double y = 224; y <= 252; y += 4) expected.insert({x, y});
  EXPECT_EQ(tiles, expected);

  clear_sounds();
  steps();  // the set's timer: the crackle starts
  EXPECT_EQ(times_played("static_sound"), 1);
  EXPECT_FALSE(drew("PRESS  E  TO  INTERACT"));
  steps(19);
  EXPECT_EQ(count<whitenoise_object>(), 16);
  EXPECT_EQ(programme(), 0);
  steps();
  EXPECT_EQ(count<whitenoise_object>(), 0);
  EXPECT_EQ(programme(), 2);
  EXPECT_EQ(first<televisioncarscreen_object>()->x, 336);
  EXPECT_EQ(first<televisioncarscreen_object>()->y, 240);
  // The selection moves on when a programme shows, not when the set is switched on.
  EXPECT_EQ(set().televisionselect, 3);
  EXPECT_EQ(times_played("static_sound"), 1);
  EXPECT_FALSE(drew("PRESS  E  TO  INTERACT"));
}

TEST_F(Television, ThreeSwitchOnsShowTheThreeProgrammesInTurn) {
  for (double from : {1.0, 2.0, 3.0}) {
    SetUp();
    set().televisionselect = from;
    for (int i = 0; i < 3; ++i) {
      switch_on();
      steps(21);
      // From 3 the turns give 2 % 3 + 1 = 3, then 3 % 3 + 1 = 1, then 4 % 3 + 1 = 2.
      EXPECT_EQ(programme(), int(from + i - 1) % 3 + 1) << from << " " << i;
      press(Key::fire);  // off
      EXPECT_EQ(screen_objects(), 0);
      steps();
    }
    EXPECT_EQ(set().televisionselect, from);
  }
}

TEST_F(Television, ASwitchOnStartsAtARandomProgramme) {
  std::set<double> firsts;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    // Must come before the room opens, because the first programme is already drawn when open
    // returns.
    world.random().reseed(seed);
    open("house");
    firsts.insert(set().televisionselect);
  }
  EXPECT_EQ(firsts, (std::set<double>{1, 2, 3}));
}

TEST_F(Television, OffDuringTheStaticShowsNothingAndTheDueProgrammeWaits) {
  set().televisionselect = 3;
  switch_on();
  steps(10);
  press(Key::fire);
  EXPECT_EQ(screen_objects(), 0);
  EXPECT_EQ(count<herotelevision_object>(), 0);
  // Longer than the 21 steps a programme needs, so a timer left running would show itself.
  steps(30);
  EXPECT_EQ(programme(), 0);
  EXPECT_EQ(set().televisionselect, 3);

  switch_on();
  steps(10);
  press(Key::fire);
  switch_on();  // on again: the 20 steps of static start afresh
  // The first static would have ended 21 steps after its own press, which is 9 steps after this
  // second one; a timer carried over would show the programme within these 20 steps.
  steps(20);
  EXPECT_EQ(programme(), 0);
  EXPECT_EQ(count<whitenoise_object>(), 16);
  steps();
  EXPECT_EQ(programme(), 3);
}

TEST_F(Television, TheHeroStandsUpWhereHeSatFreeToWalk) {
  switch_on();
  steps(40);
  press(Key::fire);
  ASSERT_EQ(count<hero_object>(), 1);
  EXPECT_EQ(screen_objects(), 0);
  EXPECT_EQ(hero()->x, 360);
  EXPECT_EQ(hero()->y, 256);
  EXPECT_TRUE(hero()->shows("herostandright_sprite"));
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(hero()->pressfire, 0);  // the press that switched it off is not his
  EXPECT_TRUE(drew("PRESS  E  TO  INTERACT"));
  steps(5);
  EXPECT_EQ(count<herotelevision_object>(), 0);

  press(Key::right);
  // Still within reach of the set, so the next press seats him at 368 and not at a fixed place.
  EXPECT_EQ(hero()->x, 368);
  switch_on();
  EXPECT_EQ(count<herotelevision_object>(), 1);
  EXPECT_EQ(first<herotelevision_object>()->x, 368);
}

TEST_F(Television, FireAwayFromTheSetDoesNothing) {
  hero()->x = 450;
  steps();
  EXPECT_FALSE(drew("PRESS  E  TO  INTERACT"));
  switch_on();
  steps(30);
  EXPECT_EQ(count<hero_object>(), 1);
  EXPECT_EQ(screen_objects(), 0);
}

// Each pass of its swimming takes 24 steps (6 frames at 0.25); then it rests 50 steps
// facing the way it swam, and swims the other way.
TEST_F(Television, TheGoldfishSwimsRestsAndTurns) {
  set().televisionselect = 1;
  switch_on();
  steps(21);
  televisionfish_object* fish = first<televisionfish_object>();
  ASSERT_TRUE(fish);
  EXPECT_EQ(fish->x, 336);
  // The first direction may be either, so the test reads it and derives both expected pictures
  // from it.
  const bool right = fish->fishdirection == 1;
  const char* first_way = right ? "goldfishright_sprite" : "goldfishleft_sprite";
  const char* other_way = right ? "goldfishleft_sprite" : "goldfishright_sprite";
  EXPECT_TRUE(fish->shows(first_way));
  EXPECT_EQ(fish->image_speed, 0.25);
  steps(24);
  EXPECT_TRUE(fish->shows(first_way));
  EXPECT_EQ(fish->frame, 0);
  EXPECT_EQ(fish->image_speed, 0);
  steps(48);
  EXPECT_EQ(fish->image_speed, 0);
  steps();
  EXPECT_TRUE(fish->shows(other_way));
  EXPECT_EQ(fish->image_speed, 0.25);
}

}  // namespace
}  // namespace street_test
