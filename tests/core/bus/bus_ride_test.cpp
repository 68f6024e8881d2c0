// The destination map, the ride, the bus that brings the hero, and getting off.
#include <set>

#include "bus_fixture.h"
#include "core/clouds.h"
#include "core/game_state.h"

namespace bus_test {
namespace {

using coinville::bus_object;
using coinville::busmapselect_object;
using coinville::hero_object;
using engine::Key;

TEST_F(Bus, TheMapPutsTheCursorOnTheLastChosenStopAndClearsTheSky) {
  // Indexed by destination. Stops 1 to 5 lie at 112 + 144 * (destination - 1), and 0, which is no
  // stop's number, puts the cursor on the first stop too.
  const double cursor_x[] = {112, 112, 256, 400, 544, 688};
  for (int destination = 0; destination <= 5; ++destination) {
    open("home03");  // the game state with its choice, and a sky of clouds that come along
    hero()->destroy();
    coinville::keep_clouds(state());
    state().destination = destination;
    world.goto_room("busmap");
    steps(2);
    ASSERT_EQ(room(), "busmap");
    EXPECT_EQ(count<coinville::cloud_base>(), 0);
    auto* cursor = first<busmapselect_object>();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->x, cursor_x[destination]) << destination;
    EXPECT_EQ(cursor->y, 200);
    EXPECT_EQ(cursor->sprite_name(), "busmapselect_sprite");
    EXPECT_EQ(cursor->image_speed, 0.25);
    const engine::DrawRecord* title = drawn("SELECT DESTINATION");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 10);
    EXPECT_EQ(title->y, 2);
  }
}

TEST_F(Bus, TheCursorGoesFromStopToStopAndRoundAtEitherEnd) {
  open("busmap");
  steps();
  auto* cursor = first<busmapselect_object>();
  // The cursor starts at 112, so the fifth press to the right goes from 688 round to 112, and the
  // first press to the left goes back to 688.
  for (double x : {256, 400, 544, 688, 112}) {
    // Cleared before each press, so that the count below belongs to that press alone.
    world.mixer().clear_played();
    press(Key::right);
    EXPECT_EQ(cursor->x, x);
    EXPECT_EQ(times_played("select1_sound"), 1);
  }
  for (double x : {688, 544}) {
    press(Key::left);
    EXPECT_EQ(cursor->x, x);
  }
}

TEST_F(Bus, FireChoosesTheStopAndTheRideTakesItsTime) {
  const char* stops[] = {"home03", "beach01", "carnival01", "city01", "park01"};
  for (int destination = 1; destination <= 5; ++destination) {
    open("busmap");
    steps();
    // The cursor is set directly, without key presses: destination 4 gives 112 + 144 * 3 = 544.
    // Fire must work out the stop from that position.
    first<busmapselect_object>()->x = 112 + 144 * (destination - 1);
    world.mixer().clear_played();
    press(Key::fire);
    EXPECT_EQ(state().destination, destination);
    EXPECT_EQ(times_played("select2_sound"), 1);
    ASSERT_EQ(room(), "busscene");
    // 20 steps before the ride's bus comes, 151 that take it past x 1000.
    steps(19);
    EXPECT_EQ(count<coinville::busscene_object>(), 0);
    // An overtaking car may have come with the room, and it plays bus3_sound as well. Clearing
    // here, one step before the ride's bus appears, leaves just the bus's own sound to count.
    world.mixer().clear_played();
    steps();
    auto* ride = first<coinville::busscene_object>();
    ASSERT_NE(ride, nullptr);
    EXPECT_EQ(ride->x, -192);
    EXPECT_EQ(ride->sprite_name(), "bushero_sprite");
    EXPECT_EQ(times_played("bus3_sound"), 1);
    steps(150);
    EXPECT_EQ(room(), "busscene");
    steps();
    EXPECT_EQ(room(), stops[destination - 1]);
  }
}

TEST_F(Bus, HalfTheRidesHaveOneOfTheFourCarsOvertaking) {
  std::set<std::string> kinds;
  int rides_with_a_car = 0;
  const char* cars[] = {"car1", "car2", "car3", "car4"};
  // The car is a matter of chance, so the room is opened 200 times. It is looked for before any
  // step, as it comes with the room.
  for (int ride = 0; ride < 200; ++ride) {
    open("busscene");
    int here = 0;
    for (const char* car : cars) {
      const engine::Instance* c = world.first(world.def().kinds.find(car));
      if (!c) continue;
      ++here;
      kinds.insert(car);
      EXPECT_EQ(c->x, -214);
      EXPECT_EQ(c->y, 280);
    }
    EXPECT_LE(here, 1);
    rides_with_a_car += here;
  }
  EXPECT_EQ(kinds.size(), 4u);
  // About 100 rides with a car are expected, with a standard deviation near 7. The limits lie some
  // four deviations away, so an even chance very rarely fails them.
  EXPECT_GT(rides_with_a_car, 70);
  EXPECT_LT(rides_with_a_car, 130);
}

TEST_F(Bus, TheCarOvertakesAndIsGonePastX1000) {
  open("busscene");
  // The room may have brought a car of its own, which would add to the sound count and could be
  // counted as a car1 at the end.
  for (const char* car : {"car1", "car2", "car3", "car4"})
    world.destroy_all(world.def().kinds.find(car));
  world.mixer().clear_played();
  engine::Instance* car = create("car1", -214, 280);
  EXPECT_EQ(times_played("bus3_sound"), 1);
  steps(111);
  // The car moves 11 a step: 996 after 110 steps and 1007 after 111. It is still alive on the step
  // that takes it past 1000 and goes on the next.
  EXPECT_EQ(car->x, -214 + 11 * 111);
  EXPECT_TRUE(car->alive());
  steps();
  EXPECT_EQ(world.count(world.def().kinds.find("car1")), 0);
}

TEST_F(Bus, TheHeroArrivesAboardAndGetsOffWithDown) {
  open("city01");
  // With no hero on foot in the stop room, the bus comes at once with him aboard, so the test
  // removes the one the room opened with.
  hero()->destroy();  // as he comes in from the ride
  steps();
  ASSERT_NE(bus(), nullptr);  // at once
  EXPECT_EQ(bus()->busmessage, 2);
  EXPECT_EQ(bus()->sprite_name(), "bushero_sprite");
  EXPECT_EQ(times_played("bus1_sound"), 0);
  press(Key::down);  // not while it moves
  EXPECT_EQ(count<hero_object>(), 0);
  steps_until_bus_stands();
  EXPECT_TRUE(drew("PRESS  DOWN  TO  EXIT  BUS"));
  EXPECT_FALSE(drew("PRESS  UP  TO  ENTER  BUS"));

  // Getting off swaps the sprite from bushero_sprite to bus_sprite. The frame is kept to show that
  // the animation carries on from the same place.
  const double frame = bus()->frame;
  press(Key::down);
  ASSERT_EQ(count<hero_object>(), 1);
  EXPECT_EQ(hero()->x, 400);
  EXPECT_EQ(hero()->y, 256);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(bus()->sprite_name(), "bus_sprite");
  EXPECT_EQ(bus()->frame, frame);
  EXPECT_FALSE(drew("PRESS  DOWN  TO  EXIT  BUS"));
  steps();
  EXPECT_EQ(bus()->hspeed, 6);
  press(Key::right);  // free at once
  EXPECT_EQ(hero()->x, 408);
  EXPECT_GT(steps_until([&] { return bus() == nullptr; }), 0);
  // A long wait after the bus has gone, to show that neither another bus nor a change of room
  // follows.
  steps(200);
  EXPECT_EQ(room(), "city01");
  EXPECT_EQ(count<bus_object>(), 0);  // no bus comes back for a hero on foot
}

TEST_F(Bus, AHeroWhoNeverGetsOffRidesOnToTheMap) {
  open("beach01");
  hero()->destroy();
  steps();
  // 140 steps to stand, 300 standing, 100 to pass x 1000 and one more to leave.
  EXPECT_EQ(steps_until_room("busmap"), 140 + 300 + 101 - 1);
  EXPECT_EQ(count<hero_object>(), 0);
}

TEST_F(Bus, ARiderComesToTheParkStopEvenWhileTheBusManIsThere) {
  open("park01");
  hero()->destroy();
  create("busman_object", 100, 256);
  steps();
  // The man keeps empty buses away, so the bus counted here is the one that carries the rider.
  EXPECT_EQ(count<bus_object>(), 1);
}

TEST_F(Bus, RidesBetweenAllFiveStops) {
  struct Leg {
    const char* from;
    int to;
    const char* arrives;
  };
  start("home03");
  // Each leg starts where the one before arrived. The map's cursor starts on the last choice, so
  // the leg from park01 to stop 1 needs one press to the right, from 688 round to 112, and the
  // final leg to the same stop needs none.
  for (Leg leg : {Leg{"home03", 2, "beach01"}, Leg{"beach01", 3, "carnival01"},
                  Leg{"carnival01", 4, "city01"}, Leg{"city01", 5, "park01"},
                  Leg{"park01", 1, "home03"}, Leg{"home03", 1, "home03"}}) {
    // A failed ASSERT inside board_next_bus or ride_to leaves just that helper, not the test. The
    // room checks in this loop are what end the test when a leg goes wrong.
    ASSERT_EQ(room(), leg.from);
    board_next_bus();
    ride_to(leg.to);
    ASSERT_GT(steps_until_room(leg.arrives), 0);
    // Down is ignored while the bus moves, so the press has to wait until it stands. The hero must
    // be on foot again before the next leg, because board_next_bus sets his position.
    steps_until_bus_stands();
    press(Key::down);
    ASSERT_EQ(count<hero_object>(), 1) << leg.arrives;
    EXPECT_EQ(hero()->x, 400);
    EXPECT_EQ(state().destination, leg.to);
  }
}

}  // namespace
}  // namespace bus_test
