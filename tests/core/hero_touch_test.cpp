/*
 * Puts coins, flags and keys before the hero and checks what a step makes of them in the game
 * state, the sound record and the drawing. Tests begin in home02; a coin dropped beside the hero
 * is picked up in the next step. Played sounds pile up until clear_played, so a test that counts
 * them over several rounds clears them first.
 */
#include "core/coins.h"
#include "town_fixture.h"

namespace town_test {
namespace {

using engine::Key;
using coinville::control_object;

class HeroTouch : public Town {
 protected:
  void SetUp() override { start("home02"); }

  // The offset of 6 and 20 pixels is still within the hero's reach, unlike the 60 to the right
  // that leave a coin lying.
  void drop(const char* coin_kind) {
    create(coin_kind, hero()->x + 6, hero()->y + 20)->set_sprite("coin_sprite");
  }
  void debug_keys(bool on) { world.globals()["debugkeys"] = on ? 1 : 0; }
};

TEST_F(HeroTouch, EveryCoinKindPaysOneCoin) {
  const char* kinds[] = {"coin_object",         "coinwell_object",       "coinbarrel_object",
                         "coinsprint_object",   "coinfountain_object",   "cointhrow_object",
                         "coinseagull_object",  "coindojo_object",       "coinlantern_object",
                         "coinmagicleft_object", "coinmagicright_object"};
  double expected = 0;
  for (const char* kind : kinds) {
    world.mixer().clear_played();
    drop(kind);
    steps();
    EXPECT_EQ(state().coins, ++expected) << kind;
    EXPECT_EQ(count<coinville::coin_base>(), 0) << kind;
    EXPECT_EQ(times_played("coin_sound"), 1) << kind;
    EXPECT_EQ(state().coinshow, 1);
    EXPECT_EQ(state().timer[1], 100);
  }
}

TEST_F(HeroTouch, FrozenHeroPicksUpTwoCoinsAtOnce) {
  hero()->freeze = 1;
  drop("coin_object");
  drop("coindojo_object");
  steps();
  EXPECT_EQ(state().coins, 2);
  EXPECT_EQ(times_played("coin_sound"), 2);
  // Each pickup sets the timer to 100 rather than adding to it, so two coins do not give 200.
  EXPECT_EQ(state().timer[1], 100);
}

TEST_F(HeroTouch, CoinOutOfReachStays) {
  create("coin_object", hero()->x + 60, hero()->y)->set_sprite("coin_sprite");
  steps();
  EXPECT_EQ(state().coins, 0);
  EXPECT_EQ(count<coinville::coin_base>(), 1);
}

TEST_F(HeroTouch, NeighbourRoomsClearTheirChallengesFlags) {
  struct Case {
    const char* room;
    std::vector<double control_object::*> cleared;
  };
  using C = control_object;
  // park05 and city07 clear the pairs of two challenges; the other rooms here clear one pair.
  const Case cases[] = {
      {"home03", {&C::catchplay, &C::gamecatch}},
      {"home10", {&C::logplay, &C::gamelog}},
      {"park03", {&C::mazeplay, &C::gamemaze}},
      {"park05", {&C::balloonplay, &C::gameballoon, &C::mazeplay, &C::gamemaze}},
      {"park07", {&C::chaseplay, &C::gamechase}},
      {"park09", {&C::chaseplay, &C::gamechase}},
      {"beach02", {&C::diveplay, &C::gamedive}},
      {"beach04", {&C::pumpplay, &C::gamepump}},
      {"carnival03", {&C::fishingplay, &C::gamefishing}},
      {"carnival07", {&C::throwplay, &C::gamethrow}},
      {"zoo02", {&C::sealplay, &C::gameseal}},
      {"zoo04", {&C::climbplay, &C::gameclimb}},
      {"city05", {&C::elevatorplay, &C::gameelevator}},
      {"city07", {&C::elevatorplay, &C::gameelevator, &C::skateplay, &C::gameskate}},
      {"city09", {&C::skateplay, &C::gameskate}},
      {"city10", {&C::dojoplay, &C::gamedojo}},
  };
  // The diner pair is in no room's cleared list, so it must keep its 2 throughout.
  const std::vector<double C::*> every_pair = {
      &C::catchplay, &C::gamecatch, &C::logplay, &C::gamelog, &C::mazeplay, &C::gamemaze,
      &C::balloonplay, &C::gameballoon, &C::chaseplay, &C::gamechase, &C::diveplay, &C::gamedive,
      &C::pumpplay, &C::gamepump, &C::fishingplay, &C::gamefishing, &C::throwplay, &C::gamethrow,
      &C::sealplay, &C::gameseal, &C::climbplay, &C::gameclimb, &C::elevatorplay, &C::gameelevator,
      &C::skateplay, &C::gameskate, &C::dojoplay, &C::gamedojo, &C::dinerplay, &C::gamediner};
  // All flags start at 2, so a reset too many shows as clearly as a missing one. The hero is
  // frozen to show that the reset needs him present, not free to move.
  for (const Case& c : cases) {
    start(c.room);
    for (auto flag : every_pair) state().*flag = 2;
    hero()->freeze = 1;
    steps();
    for (auto flag : every_pair) {
      const bool cleared = std::find(c.cleared.begin(), c.cleared.end(), flag) != c.cleared.end();
      EXPECT_EQ(state().*flag, cleared ? 0 : 2) << c.room;
    }
  }
  // No hero, no reset.
  start("home03");
  hero()->destroy();
  state().gamecatch = 1;
  steps();
  EXPECT_EQ(state().gamecatch, 1);
}

TEST_F(HeroTouch, DebugKeysOnlyWhenTurnedOn) {
  state().catchplay = state().logplay = state().sealplay = state().dinerplay = 1;
  state().gamecatch = 1;
  press(Key::c);
  press(Key::r);
  EXPECT_EQ(state().coins, 0);
  EXPECT_EQ(state().catchplay, 1);

  // With the keys on, C pays a coin even to a frozen hero, but without sound or purse; R clears
  // the play flags of catch, log and seal and leaves gamecatch and dinerplay.
  debug_keys(true);
  hero()->freeze = 1;
  world.mixer().clear_played();
  press(Key::c);
  EXPECT_EQ(state().coins, 1);
  EXPECT_EQ(state().coinshow, 0);
  EXPECT_TRUE(world.mixer().played().empty());
  press(Key::r);
  EXPECT_EQ(state().catchplay + state().logplay + state().sealplay, 0);
  EXPECT_EQ(state().gamecatch, 1);
  EXPECT_EQ(state().dinerplay, 1);
}

TEST_F(HeroTouch, PadShowsThePressedPictureOfAHeldKey) {
  // The world is given a pointer to touch_screen, so the object must live through the steps below.
  engine::Services touch_screen{.touch_pad_visible = true};
  world.services = &touch_screen;
  down(Key::space);
  steps();
  auto shown_at = [&](const char* name, double x, double y) {
    for (const auto& d : world.canvas().records())
      if (d.type == engine::DrawRecord::Type::sprite && d.name == name && d.screen_layer &&
          d.x == x && d.y == y)
        return true;
    return false;
  };
  // Space is one of the fire keys, so holding it shows fire1 at the fire spot, and ent must not be
  // drawn there as well.
  EXPECT_TRUE(shown_at("fire1", 710, 230));
  EXPECT_FALSE(shown_at("ent", 710, 230));
  EXPECT_TRUE(shown_at("L", 10, 250));
  EXPECT_TRUE(shown_at("GIU", 65, 300));
}

}  // namespace
}  // namespace town_test
