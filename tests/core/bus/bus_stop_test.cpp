// A bus stop: when the empty bus comes, how it arrives, stands and leaves, getting in, and the
// stop's prompts and clouds.
#include "bus_fixture.h"
#include "core/clouds.h"

namespace bus_test {
namespace {

using coinville::bus_object;
using coinville::hero_object;
using engine::Key;

TEST_F(Bus, TheEmptyBusArrivesSlowsStandsAndLeaves) {
  open("home03");
  steps(49);
  EXPECT_EQ(bus(), nullptr);
  steps();  // the room's 50th step
  ASSERT_NE(bus(), nullptr);
  EXPECT_EQ(times_played("bus1_sound"), 1);
  EXPECT_EQ(bus()->busmessage, 1);
  EXPECT_EQ(bus()->sprite_name(), "bus_sprite");
  EXPECT_EQ(bus()->x, -214);
  EXPECT_EQ(bus()->y, 200);

  struct Phase {
    int room_step;
    double x, hspeed, image_speed;
  };
  int at = 50;
  for (Phase p : {Phase{169, 381, 5, 0.5}, Phase{170, 382, 1, 0.25}, Phase{189, 401, 1, 0.25},
                  Phase{190, 401, 0, 0}, Phase{489, 401, 0, 0}, Phase{490, 407, 6, 0.5}}) {
    steps(p.room_step - at);
    at = p.room_step;
    ASSERT_NE(bus(), nullptr) << p.room_step;
    EXPECT_EQ(bus()->x, p.x) << p.room_step;
    EXPECT_EQ(bus()->hspeed, p.hspeed) << p.room_step;
    EXPECT_EQ(bus()->image_speed, p.image_speed) << p.room_step;
  }
  EXPECT_EQ(times_played("bus2_sound"), 1);
  EXPECT_EQ(bus()->sprite_name(), "bus_sprite");
  steps(623 - at);  // 1205 after the move: gone at the next step
  ASSERT_NE(bus(), nullptr);
  steps();
  EXPECT_EQ(bus(), nullptr);
  EXPECT_EQ(room(), "home03");
}

TEST_F(Bus, EmptyBusesComeEvery1000StepsButNotWhileOneIsThere) {
  start("home03");
  EXPECT_EQ(steps_until([&] { return bus() != nullptr; }), 49);
  EXPECT_EQ(steps_until([&] { return bus() == nullptr; }), 574);
  // The next one at room step 1050; a bus still there at 2050 keeps that one away.
  EXPECT_EQ(steps_until([&] { return bus() != nullptr; }), 1050 - 624);
  bus()->timer[0] = 0;  // this one stays in the room
  bus()->hspeed = 0;
  steps(1000);
  EXPECT_EQ(count<bus_object>(), 1);
  bus()->destroy();
  EXPECT_EQ(steps_until([&] { return bus() != nullptr; }), 1000);
}

TEST_F(Bus, TheStopCountsOnlyTheStepsTheHeroSpendsThere) {
  start("home03");
  steps(19);  // 20 steps in the room
  hero()->x = 800;
  down(Key::right);
  steps();  // the 21st goes on to home04
  up(Key::right);
  ASSERT_EQ(room(), "home04");
  steps(300);
  hero()->x = 0;
  down(Key::left);
  steps();
  up(Key::left);
  ASSERT_EQ(room(), "home03");
  EXPECT_EQ(steps_until([&] { return bus() != nullptr; }), 50 - 21);
}

TEST_F(Bus, NoEmptyBusWithoutOneStopSignOneHeroOrWithTheBusMan) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"no stop", [this] { world.destroy_all(engine::kind_id<coinville::busstop_object>()); }},
      {"two stops", [this] { create("busstop_object", 100, 256); }},
      {"two heroes", [this] { create("hero_object", 100, 256); }},
      {"the bus man",
       [this] {  // he stays where he stands for the whole wait
         engine::Instance* man = create("busman_object", 100, 256);
         man->hspeed = 0;
         man->timer.switch_off_all();
       }},
  };
  for (const Case& c : cases) {
    open("park01");
    c.arrange();
    steps(1100);
    EXPECT_EQ(count<bus_object>(), 0) << c.what;
  }
  // A stop controller in a room without a sign sends nothing either, not even for a rider.
  open("home02");
  create("buscontrol_object", 0, 0);
  hero()->destroy();
  steps(100);
  EXPECT_EQ(count<bus_object>(), 0);
}

TEST_F(Bus, UpGetsInOnlyWhileTheBusStandsAndTouchesTheHero) {
  start("home03");
  ASSERT_GT(steps_until([&] { return bus() && bus()->x >= 300; }), 0);
  hero()->x = 300;  // touching the moving bus
  press(Key::up);
  EXPECT_EQ(count<hero_object>(), 1);
  EXPECT_EQ(bus()->sprite_name(), "bus_sprite");

  steps_until_bus_stands();
  hero()->x = 700;  // clear of it
  press(Key::up);
  EXPECT_EQ(count<hero_object>(), 1);

  hero()->x = 420;
  const double frame = bus()->frame;
  world.mixer().clear_played();
  press(Key::up);
  EXPECT_EQ(count<hero_object>(), 0);
  EXPECT_EQ(bus()->sprite_name(), "bushero_sprite");
  EXPECT_EQ(bus()->frame, frame);
  EXPECT_EQ(bus()->image_speed, 0);
  EXPECT_EQ(bus()->hspeed, 0);
  steps();  // it pulls away one step later
  EXPECT_EQ(bus()->hspeed, 6);
  EXPECT_EQ(times_played("bus2_sound"), 1);
  // 100 steps of 6 px take it past x 1000, and the next step goes to the map.
  EXPECT_EQ(steps_until_room("busmap"), 100);
}

TEST_F(Bus, TheEnterPromptShowsWhileTheFreeHeroTouchesTheStandingEmptyBus) {
  const char* prompt = "PRESS  UP  TO  ENTER  BUS";
  start("home03");
  ASSERT_GT(steps_until([&] { return bus() && bus()->x >= 350; }), 0);
  EXPECT_FALSE(drew(prompt));  // moving
  steps_until_bus_stands();
  EXPECT_TRUE(drew(prompt));
  const engine::DrawRecord* r = drawn(prompt);
  EXPECT_EQ(r->x, 10);
  EXPECT_EQ(r->y, 2);
  EXPECT_EQ(r->align, engine::Align::left);
  EXPECT_EQ(r->color, 16777215);
  hero()->freeze = 1;
  steps();
  EXPECT_FALSE(drew(prompt));
  hero()->freeze = 0;
  hero()->x = 700;
  steps();
  EXPECT_FALSE(drew(prompt));
  EXPECT_FALSE(drew("PRESS  DOWN  TO  EXIT  BUS"));
}

TEST_F(Bus, TheSignReadsBusInBlack) {
  start("city01");
  const engine::DrawRecord* r = drawn("BUS");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->x, 654);
  EXPECT_EQ(r->y, 162);
  EXPECT_EQ(r->color, 0);
  EXPECT_EQ(r->align, engine::Align::center);
  EXPECT_EQ(count<coinville::busstoptext_object>(), 1);
}

TEST_F(Bus, EveryStopExceptTheParkMakesTheClouds) {
  for (const char* stop : {"home03", "beach01", "carnival01", "city01", "park01"}) {
    start(stop);
    EXPECT_EQ(count<coinville::cloud_base>(), std::string(stop) == "park01" ? 0 : 5) << stop;
  }
}

}  // namespace
}  // namespace bus_test
