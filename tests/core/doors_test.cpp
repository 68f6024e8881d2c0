/*
 * Puts the hero on door zones, presses keys and checks which room, walker or refusal follows, both
 * for the game's own doors and for three added by door_game. The added doors are described by room
 * facts and tied to anchor kinds, so a test can set one up in home02 by creating its anchor and a
 * door_object there. A press already runs the step in which a door acts; tests that expect no
 * change mostly step once more, so that a late room change would show too.
 */
#include "core/room_controller.h"
#include "core/room_facts.h"
#include "engine/names.h"
#include "town_fixture.h"

namespace town_test {
namespace {

using engine::Key;

// A room marker whose door opens only when a slider shows frame 8 and clears props, and
// two whose doors hand the hero to a walker, one of a kind the game lacks.
class doortest_object : public coinville::room_anchor { COINVILLE_KIND(doortest_object) };
class walkertest_object : public coinville::room_anchor { COINVILLE_KIND(walkertest_object) };
class nowalkertest_object : public coinville::room_anchor { COINVILLE_KIND(nowalkertest_object) };
class slidertest_object : public engine::Instance { COINVILLE_KIND(slidertest_object) };
class proptest_object : public engine::Instance { COINVILLE_KIND(proptest_object) };
// It has no behaviour of its own, so it stays exactly where the door puts it and the test can read
// that place.
class pathwalkertest_object : public engine::Instance { COINVILLE_KIND(pathwalkertest_object) };

engine::GameDef& door_game() {
  // Built once, on first use, and shared by the tests of this fixture. add_room_facts is not given
  // d, so the facts are kept outside the definition, and the static initialiser ensures that they
  // are added only once.
  static engine::GameDef def = [] {
    engine::GameDef d;
    coinville::define_game(d);
    add_missing_pictures(d);
    d.kinds.add<doortest_object>();
    d.kinds.add<walkertest_object>();
    d.kinds.add<nowalkertest_object>();
    d.kinds.add<slidertest_object>();
    d.kinds.add<proptest_object>();
    d.kinds.add<pathwalkertest_object>();
    using coinville::Door, coinville::Pulse;
    coinville::add_room_facts({.room = "doortest", .anchor = "doortest_object",
                               .doors = {{.pulse = Pulse::up, .to_room = "diner",
                                          .open_when = "slidertest_object",
                                          .removes = {"proptest_object"}}}});
    coinville::add_room_facts({.room = "walkertest", .anchor = "walkertest_object",
                               .doors = {{.pulse = Pulse::up, .walker = "pathwalkertest_object"}}});
    // missingwalker_object is deliberately never added to the kinds. The definition still builds,
    // because the name is looked up only when the door is used.
    coinville::add_room_facts(
        {.room = "nowalkertest",
         .anchor = "nowalkertest_object",
         .doors = {{.pulse = Pulse::down, .walker = "missingwalker_object"}}});
    return d;
  }();
  return def;
}

class Doors : public Town {
 protected:
  Doors() : Town(door_game()) {}

  // The hero in `room` standing on a door zone at x 400.
  void stand_at_door(const char* room) {
    start(room);
    hero()->x = 400;
  }
  // A door of our own in home02, in front of the hero.
  void stand_at_test_door(const char* anchor) {
    // The room has to be entered first, since create puts the anchor and the zone into the current
    // room.
    stand_at_door("home02");
    create(anchor, 0, 0);
    create("door_object", 400, 256);
  }
};

TEST_F(Doors, TheTownsDoorsLeadThroughAndBack) {
  struct Case {
    const char* room;
    double door_x;
    Key key;
    const char* leads_to;
  };
  for (Case c :
       {Case{"home01", 400, Key::up, "house"}, Case{"house", 400, Key::down, "home01"},
        Case{"home09", 260, Key::up, "diner"}, Case{"diner", 260, Key::down, "home09"},
        Case{"arcade", 400, Key::down, "beach02"}, Case{"arcade1", 400, Key::down, "home12"},
        Case{"dojo", 400, Key::down, "city10"}}) {
    start(c.room);
    // Being 20 px off the door's centre shows that the hero's own x is carried over: from 280 in
    // home09 he arrives at 280 in the diner, not at 260.
    hero()->x = c.door_x + 20;  // anywhere on the zone
    press(c.key);
    EXPECT_EQ(room(), c.leads_to) << c.room;
    EXPECT_EQ(hero()->x, c.door_x + 20) << c.room;
    EXPECT_EQ(hero()->y, 256) << c.room;
  }
}

TEST_F(Doors, OtherKeysAndPlacesDoNothing) {
  struct Case {
    const char* room;
    double x;
    Key key;
  };
  // Two cases use the wrong key on the right zone, and two the right key off it: 460 is 60 px from
  // home01's door, and home09's door is at 260, not 400.
  for (Case c : {Case{"home01", 400, Key::down}, Case{"home01", 460, Key::up},
                 Case{"house", 400, Key::up}, Case{"home09", 400, Key::up}}) {
    start(c.room);
    hero()->x = c.x;
    press(c.key);
    steps();
    EXPECT_EQ(room(), c.room) << c.room << " " << c.x;
  }
}

TEST_F(Doors, HouseDoorStaysShutWhileTheHeroStandsAtAThing) {
  stand_at_door("house");
  // The spot must lie on both, or the refusal would prove nothing about the television. Moving to
  // 400 and pressing the same key then shows that the thing alone kept the door shut.
  hero()->x = 360;  // on the door zone and at the television beside it
  press(Key::down);
  steps();
  EXPECT_EQ(room(), "house");
  EXPECT_EQ(state().interactitem, 1);
  hero()->x = 400;
  press(Key::down);
  EXPECT_EQ(room(), "home01");
}

TEST_F(Doors, AutomaticDoorsLetTheHeroInOnlyWhenFullyOpen) {
  stand_at_test_door("doortest_object");
  create("proptest_object", 100, 100);
  // A missing slider counts as shut, not as a door without a condition.
  press(Key::up);  // no doors at all
  steps();
  EXPECT_EQ(room(), "home02");
  engine::Instance* slider = create("slidertest_object", 400, 200);
  // 7.9 rules out rounding up to 8, and 9 rules out a test for at least 8.
  for (double opening : {0.0, 4.0, 7.9, 9.0}) {
    slider->frame = opening;
    press(Key::up);
    steps();
    EXPECT_EQ(room(), "home02") << opening;
  }
  // The refused attempts must leave the prop alone; it is removed only when the door lets the hero
  // through.
  EXPECT_EQ(count<proptest_object>(), 1);
  slider->frame = 8;
  down(Key::up);
  steps();
  EXPECT_EQ(count<proptest_object>(), 0);  // cleared before the room changes
  EXPECT_EQ(room(), "diner");
}

TEST_F(Doors, TheStreetsAutomaticDoorsNeedTheirDoors) {
  // These are the outer sides of the last three doors in the first test: coming out is free, but
  // going in needs the sliding doors, and none are open here.
  for (const char* street : {"beach02", "home12", "city10"}) {
    stand_at_door(street);
    press(Key::up);
    steps();
    EXPECT_EQ(room(), street);
  }
}

TEST_F(Doors, DoorNeedsExactlyOneAnchor) {
  stand_at_test_door("doortest_object");
  // With the slider at 8 a single anchor would let the hero through, so the second one is the only
  // reason left for the refusal.
  create("slidertest_object", 400, 200)->frame = 8;
  create("doortest_object", 0, 0);
  press(Key::up);
  steps();
  EXPECT_EQ(room(), "home02");
}

TEST_F(Doors, PathDoorHandsTheHeroToItsWalker) {
  stand_at_test_door("walkertest_object");
  // Off the zone's centre at 400, so that the walker is seen to take the hero's place and not the
  // door's.
  hero()->x = 404;
  press(Key::up);
  EXPECT_EQ(count<coinville::hero_object>(), 0);
  auto* walker = first<pathwalkertest_object>();
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->x, 404);
  EXPECT_EQ(walker->y, 256);
}

TEST_F(Doors, AMissingWalkerKeepsTheHeroInTheGameAndFailsTheTests) {
  stand_at_test_door("nowalkertest_object");
  // The setting is global, not part of the world, so it is put back to fail right after the press.
  // Otherwise the second half would only log, and so could later tests.
  engine::meet_unknown_names(engine::UnknownNames::log_once);
  press(Key::down);
  engine::meet_unknown_names(engine::UnknownNames::fail);
  EXPECT_EQ(count<coinville::hero_object>(), 1);
  // The key is only held here, because press would run the step itself and throw outside
  // EXPECT_THROW. The inner catch checks the message and throws again, so that the outer check
  // still sees the error.
  down(Key::down);
  EXPECT_THROW(
      try { steps(); } catch (const engine::NameError& e) {
        EXPECT_STREQ(e.what(), "kind \"missingwalker_object\" is not defined");
        throw;
      },
      engine::NameError);
}

TEST_F(Doors, FrozenHeroGoesNowhere) {
  stand_at_door("home01");
  // Same door and key as in the first test, where they lead into the house; only freeze differs in
  // kind.
  hero()->freeze = 1;
  press(Key::up);
  steps();
  EXPECT_EQ(room(), "home01");
}

}  // namespace
}  // namespace town_test
