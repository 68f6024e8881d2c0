// The computer-driven cars and motorbikes, and the fast car: road following, lane changes,
// shoves and knocks, ice, wrecks, water and the bump latch.
#include "road_race_fixture.h"

namespace road_race_test {
namespace {

// Puts computer-driven vehicles on a quiet road without the player's car, runs the world for a
// counted number of steps and reads back speeds, pictures and latches. SetUp clears the scene;
// vehicle() then places one vehicle whose road kind, lane and course are known, and a test adds
// the road piece, ice, water or second car it should meet. Cases that share one test share one
// world too, so their loops remove what the case before left behind.
class Traffic : public RoadRace {
 protected:
  void SetUp() override {
    quiet_race();
    world.destroy(*car());
    control()->playercarfinish = 1;  // no player's car comes back
    steps();
  }
  // Road kind and lane are set before create, so the new vehicle finds them in place. Pattern 1
  // zeroes vspeed and the timer, so the vehicle stands until something drives it; pattern 2 keeps
  // the vspeed it was created with and gets a timer of 10. Types outside cpu_vehicle are returned
  // as created.
  template <class Vehicle>
  Vehicle* vehicle(double x, double y, double pattern = 1, int lane = 2) {
    control_road_kind(1);
    first<vgroadmaker_object>()->carposition = lane;
    auto* v = world.create<Vehicle>(x, y);
    if constexpr (std::is_base_of_v<cpu_vehicle, Vehicle>) {
      v->pattern = pattern;
      v->timer[2] = pattern == 2 ? 10 : 0;
      v->vspeed = pattern == 2 ? v->vspeed : 0;
    }
    return v;
  }
};

TEST_F(Traffic, TheRoadSetsTheCourseOfCarsAndBikes) {
  struct Case {
    int road;
    double hspeed, car_vspeed, bike_vspeed;
    const char* car_picture;
  };
  for (const Case& c : {Case{1, 0, 2, 3, "straight"}, Case{7, 0, 2, 3, "straight"},
                        Case{2, 2, 2, 2, "turnright"}, Case{6, -2, 2, 2, "turnleft"}}) {
    for (auto* v : world.all(engine::kind_id<cpu_vehicle>())) world.destroy(*v);
    still_road(c.road, 0, 250);
    auto* car = vehicle<vgcarcpu_object>(400, 280);
    auto* bike = vehicle<vgbikecpu_object>(300, 300);
    // Fixes the colour, so that the picture's name depends on the road alone.
    car->carcolour = 1;
    steps();
    EXPECT_EQ(car->hspeed, c.hspeed) << c.road;
    EXPECT_EQ(car->vspeed, c.car_vspeed) << c.road;
    EXPECT_EQ(bike->vspeed, c.bike_vspeed) << c.road;
    // The straight picture has no suffix: road 1 expects vgcarblue_sprite, road 2
    // vgcarblueturnright_sprite.
    const std::string look = c.car_picture == std::string("straight") ? "" : c.car_picture;
    EXPECT_TRUE(car->shows("vgcarblue" + look + "_sprite")) << c.road;
  }
}

// A vehicle on its own course that meets a bend first never changes lane.
TEST_F(Traffic, ABendEndsTheOwnCourseForGood) {
  still_road(1, 0, 250);
  auto* own = vehicle<vgcarcpu_object>(400, 280, 2, 1);
  steps();
  EXPECT_EQ(own->pattern, 2) << "a straight piece leaves its own course alone";
  // The bend arrives after one step, while the timer of 10 from vehicle() has not run out.
  still_road(2, 0, 250);
  steps();
  EXPECT_EQ(own->pattern, 1);
  steps(20);
  EXPECT_EQ(own->hspeed, 2) << "the bend's diagonal, not a lane change";
}

TEST_F(Traffic, TheLaneChangeGoesTowardsTheMiddleAndEnds) {
  struct Case {
    int lane;
    double hspeed;
    int min_steps, max_steps;
  };
  // Lanes 1 and 4 move right, 3 and 6 left. A change from lane 4 or 6 runs 27 more steps, about 54
  // px at 2 px a step; one from lane 1 or 3 has two possible lengths.
  for (const Case& c : {Case{1, 2, 35, 69}, Case{3, -2, 35, 69}, Case{4, 2, 27, 27}, Case{6, -2, 27, 27}}) {
    for (auto* v : world.all(engine::kind_id<cpu_vehicle>())) world.destroy(*v);
    auto* v = vehicle<vgcarcpu_object>(400, 250, 2, c.lane);
    // Starts the change on the next step instead of waiting out the ten that vehicle() sets.
    v->timer[2] = 1;
    steps();
    EXPECT_EQ(v->hspeed, c.hspeed) << c.lane;
    EXPECT_EQ(v->vspeed, 2) << c.lane;
    int lasted = 0;
    // The cap keeps the loop finite: a change that never ends gives 100, which matches neither
    // length.
    while (v->pattern == 2 && lasted < 100) {
      steps();
      ++lasted;
    }
    // Just the two lengths pass, not the range between them; 50 steps from lane 1 would fail.
    EXPECT_TRUE(lasted == c.min_steps || lasted == c.max_steps) << c.lane << ": " << lasted;
    // The vehicle has moved down during the change, so the road is placed from its present y.
    still_road(1, 0, v->y - 40);
    steps();
    EXPECT_EQ(v->hspeed, 0) << "the straight road takes over again";
    // The next case must begin without a road piece, which would otherwise steer its vehicle.
    world.destroy_all(engine::kind_id<vgroad_object>());
  }
}

// With equal x neither vehicle is the left one, so the shove cannot send them opposite ways; both
// get -2.
TEST_F(Traffic, TwoVehiclesAtTheSameXAreBothPushedLeft) {
  auto* a = vehicle<vgcarcpu_object>(400, 250);
  auto* b = vehicle<vgbikecpu_object>(400, 260);
  steps();
  EXPECT_EQ(a->hspeed, -2);
  EXPECT_EQ(b->hspeed, -2);
  EXPECT_EQ(a->spin, 1);
  EXPECT_EQ(b->pattern, 1);
}

TEST_F(Traffic, OffTheRoadAVehicleIsWreckedOnlyBelowTheTopEdge) {
  auto* v = vehicle<vgcarcpu_object>(60, -20);
  // vehicle() left the car standing. At 2 px a step it goes from y -20 to 0 in ten steps and is
  // still whole there; the next two bring the wreck.
  v->vspeed = 2;
  steps(10);
  EXPECT_EQ(count<vgcarcpu_object>(), 1);
  steps(2);
  EXPECT_EQ(count<vgcarcpu_object>(), 0);
  EXPECT_EQ(count<vgcrash_object>(), 1);
}

// A water strip met above the top edge is cleared away; below it, the vehicle is wrecked.
TEST_F(Traffic, WaterAboveTheTopEdgeIsClearedBelowItWrecks) {
  struct Case {
    double vehicle_y, water_y;
    bool water_stays, wrecked;
  };
  // In these cases the strip's own height decides whether it goes, and the vehicle's height
  // whether it is wrecked: at 60 and -10 both happen, at 60 and 20 the strip stays.
  for (const Case& c : {Case{-10, -50, false, false}, Case{60, -10, false, true}, Case{60, 20, true, true}}) {
    world.destroy_all(engine::kind_id<vgwater_object>());
    world.destroy_all(engine::kind_id<vgcrash_object>());
    auto* water = world.create<vgwater_object>(0, c.water_y);
    water->vspeed = 0;
    auto* v = vehicle<vgbikecpu_object>(400, c.vehicle_y);
    v->vspeed = 0;
    steps();
    EXPECT_EQ(count<vgwater_object>() == 1, c.water_stays) << c.vehicle_y << " " << c.water_y;
    EXPECT_EQ(count<vgcrash_object>() == 1, c.wrecked) << c.vehicle_y << " " << c.water_y;
    world.destroy_all(engine::kind_id<cpu_vehicle>());
  }
}

// Traffic placed one entry after a water crossing stands clear of its strip, so that it
// never clears away water the player's car must still jump.
TEST_F(Traffic, AVehicleJustPlacedDoesNotReachTheWaterBelowIt) {
  // The strip lies at y -36, 40 px below the vehicles placed at -76.
  auto* water = world.create<vgwater_object>(0, -116 + 80);
  vehicle<vgcarcpu_object>(400, -76);
  vehicle<vgbikecpu_object>(300, -76);
  control_road_kind(1);
  world.create<vgcarfastcpu_object>(400, -76);
  water->vspeed = 0;
  for (auto* v : world.all(engine::kind_id<cpu_vehicle>())) v->vspeed = 0;
  steps();
  EXPECT_EQ(count<vgwater_object>(), 1);
}

TEST_F(Traffic, IceThrowsAVehicleByItsCourse) {
  auto* bike = vehicle<vgbikecpu_object>(400, 250);
  bike->carcolour = 2;
  bike->set_sprite(bike->picture(cpu_vehicle::look::straight));
  world.create<vgice_object>(410, 250)->vspeed = 0;
  steps();
  EXPECT_EQ(bike->vspeed, 2) << "slower than its 3 on a straight";
  EXPECT_TRUE(bike->shows("vgbikegreenspinleft_sprite"));
  EXPECT_EQ(bike->slip, 1);
  // Sixty steps in all with the spin still on; the sixty-first ends it and leaves the bike
  // standing.
  steps(59);
  EXPECT_EQ(bike->spin, 1);
  steps();
  EXPECT_EQ(bike->spin, 0);
  EXPECT_EQ(bike->speed(), 0);
}

TEST_F(Traffic, TheBumpLatchClearsTenStepsLater) {
  auto* v = vehicle<vgcarcpu_object>(400, 250);
  v->crash = 1;
  steps();
  EXPECT_EQ(v->crashsound, 1);
  // The first step raised crashsound; the latch holds through step ten and both clear on step
  // eleven.
  steps(9);
  EXPECT_EQ(v->crash, 1);
  steps();
  EXPECT_EQ(v->crash, 0);
  EXPECT_EQ(v->crashsound, 0);
}

TEST_F(Traffic, AnImmuneOrFlyingPlayerDoesNotKnockTraffic) {
  control()->crash = 1;
  auto* player = world.create<vgcarplayer_object>(400, 280);
  auto* v = vehicle<vgcarcpu_object>(410, 280);
  steps();
  EXPECT_EQ(v->spin, 0);
  EXPECT_EQ(player->hspeed, 0);
  // The test changes nothing but the player's picture between the two steps, so the picture
  // decides whether the touch counts.
  player->set_sprite("vgcarred_sprite");
  steps();
  EXPECT_EQ(v->hspeed, 5) << "knocked away from the player's car";
  EXPECT_EQ(player->hspeed, -5);
}

// ---------------------------------------------------------------- fast car

TEST_F(Traffic, TheFastCarTakesThePlayersLineOrKeepsItsLane) {
  control_road_kind(1);
  EXPECT_EQ(world.create<vgcarfastcpu_object>(333, 400)->x, 333) << "no player's car";
  world.create<vgcarplayer_object>(420, 280);
  // The x is taken over at creation, before any step: 333 was asked for, but the player's car
  // stands at 420.
  EXPECT_EQ(world.create<vgcarfastcpu_object>(333, 400)->x, 420);
}

TEST_F(Traffic, TheFastCarClimbsAndBendsWithTheRoad) {
  struct Case {
    int road;
    double hspeed, vspeed;
  };
  // On a straight it climbs 1 px a step; on these two bends it stops climbing and moves 4 px
  // sideways.
  for (const Case& c : {Case{1, 0, -1}, Case{5, 4, 0}, Case{3, -4, 0}}) {
    world.destroy_all(engine::kind_id<vgcarfastcpu_object>());
    still_road(c.road, 0, 250);
    auto* fast = world.create<vgcarfastcpu_object>(400, 290);
    steps();
    EXPECT_EQ(fast->hspeed, c.hspeed) << c.road;
    EXPECT_EQ(fast->vspeed, c.vspeed) << c.road;
  }
}

TEST_F(Traffic, TheFastCarAndThePlayerAreThrownApart) {
  auto* player = world.create<vgcarplayer_object>(400, 280);
  control_road_kind(1);
  // Both cars share x 400, yet they part, the fast car left and the player right, unlike two
  // traffic vehicles at one x.
  auto* fast = world.create<vgcarfastcpu_object>(400, 290);
  steps();
  EXPECT_EQ(fast->hspeed, -5);
  EXPECT_EQ(player->hspeed, 5);
  EXPECT_EQ(control()->fuel, 10);
}

TEST_F(Traffic, TheFastCarLeavesAtTheTopWithoutAWreck) {
  control_road_kind(1);
  auto* fast = world.create<vgcarfastcpu_object>(400, 1);
  fast->vspeed = -2;
  steps(2);
  EXPECT_EQ(count<vgcarfastcpu_object>(), 0);
  EXPECT_EQ(count<vgcrash_object>(), 0);
}

// ---------------------------------------------------------------- train

TEST_F(Traffic, ATrainCrossesAbout520PxAndWrecksWhatItMeets) {
  struct Case {
    int direction;
    double start_x, end_x;
  };
  for (const Case& c : {Case{1, -500, 20}, Case{2, 700, 180}}) {
    control_road_kind(1);
    first<vgroadmaker_object>()->train = c.direction;
    // The id is kept instead of the pointer because the train removes itself; find then returns
    // null and ends the loop.
    const engine::InstanceId train = world.create<vgtrain_object>(c.start_x, -116)->id();
    double last_x = c.start_x;
    for (engine::Instance* t = world.find(train); t; t = world.find(train)) {
      // Read before the step, since after the last one there is no train to ask. It can lag the
      // true end by a step, which the tolerance of 8 allows for.
      last_x = t->x;
      steps();
    }
    EXPECT_NEAR(last_x, c.end_x, 8) << c.direction;
  }
  first<vgroadmaker_object>()->train = 1;
  auto* train = world.create<vgtrain_object>(350, 200);
  // Held still so that the car at 420 meets it where it was placed.
  train->hspeed = train->vspeed = 0;
  vehicle<vgcarcpu_object>(420, 240);
  steps();
  EXPECT_EQ(count<vgcarcpu_object>(), 0);
  EXPECT_EQ(count<vgcrash_object>(), 1);
}

}  // namespace
}  // namespace road_race_test
