// The player's car: steering, the start immunity, crashes, bumps, ice and the ramp jump.
#include "engine/numbers.h"
#include "road_race_fixture.h"

namespace road_race_test {
namespace {

class PlayerCar : public RoadRace {
 protected:
  void SetUp() override {
    quiet_race();
    steps();
  }
};

TEST_F(PlayerCar, HoldingRightBuildsSpeedAndTurnsFromTheEighthStep) {
  down(Key::right);
  const double expected[] = {0.4, 0.8, 1.2, 1.6, 2.0, 2.4, 2.8, 3.2, 3.6, 4.0, 4.4, 4.8, 5.2, 5.4, 5.4};
  for (int n = 0; n < 15; ++n) {
    steps();
    EXPECT_NEAR(car()->rightspeed, expected[n], 1e-9) << "step " << n + 1;
    EXPECT_EQ(car()->shows("vgcarredturnright_sprite"), n + 1 >= 8) << "step " << n + 1;
  }
  // Left held as well changes nothing while Right was taken first.
  down(Key::left);
  steps();
  EXPECT_EQ(car()->turnleft, 0);
  EXPECT_NEAR(car()->rightspeed, 5.4, 1e-9);
  EXPECT_GT(car()->hspeed, 0);
}

TEST_F(PlayerCar, ReleasedAtFullSpeedItSlidesOnAndStraightensAtOnce) {
  down(Key::right);
  steps(20);
  up(Key::right);
  steps();
  EXPECT_TRUE(car()->shows("vgcarred_sprite"));
  EXPECT_EQ(car()->rightspeed, 0);
  const double released_at = car()->x;
  steps(14);
  EXPECT_EQ(car()->hspeed, 0);
  EXPECT_GT(car()->x, released_at);
}

TEST_F(PlayerCar, TheFirstCarHasNoImmunityAndLaterOnesHaveItFor100Steps) {
  EXPECT_TRUE(car()->shows("vgcarred_sprite"));
  car()->x = 40;  // off the road
  steps();
  EXPECT_EQ(count<vgcarplayer_object>(), 0);
  EXPECT_EQ(count<vgcrash_object>(), 1);
  EXPECT_EQ(control()->fuel, 8);
  EXPECT_EQ(times_played("explosion_sound"), 1);

  // The next car is made 50 steps after the controller found none, at the road's centre.
  EXPECT_TRUE(run_until([&] { return car() != nullptr; }, 60));
  EXPECT_TRUE(car()->immune());
  car()->x = 40;
  steps(98);
  EXPECT_EQ(count<vgcarplayer_object>(), 1) << "beside the road, but immune";
  steps(2);
  EXPECT_EQ(count<vgcarplayer_object>(), 0) << "crashes the step the immunity ends";
}

TEST_F(PlayerCar, SteeringNeverEndsTheImmunity) {
  control()->crash = 1;
  world.destroy(*car());
  world.create<vgcarplayer_object>(400, 280);
  down(Key::left);
  steps(10);
  EXPECT_TRUE(car()->shows("vgcarredstartturnleft_sprite"));
  up(Key::left);
  steps();
  EXPECT_TRUE(car()->shows("vgcarredstart_sprite"));
}

// Each vehicle kind bumps the car aside and costs 2 fuel once until it clears its flag.
TEST_F(PlayerCar, ABumpCostsFuelOncePerLatch) {
  auto* other = world.create<vgcarcpu_object>(car()->x + 10, 280);
  other->vspeed = 0;
  steps();
  EXPECT_EQ(control()->fuel, 10);
  EXPECT_EQ(control()->spin, 1);
  EXPECT_TRUE(car()->shows("vgcarredspinleft_sprite"));
  EXPECT_EQ(car()->hspeed, -5);
  EXPECT_EQ(other->crash, 1);
  other->x = car()->x + 10;  // still in contact
  steps();
  EXPECT_EQ(control()->fuel, 10);
  EXPECT_EQ(times_played("crash_sound"), 1);
  // The knock lasts 28 steps from the last contact.
  world.destroy(*other);
  steps(27);
  EXPECT_EQ(control()->spin, 1);
  steps();
  EXPECT_EQ(control()->spin, 0);
  EXPECT_TRUE(car()->shows("vgcarred_sprite"));
  EXPECT_EQ(car()->speed(), 0);
}

TEST_F(PlayerCar, IceSlidesASteeringCarAndSpinsAStraightOneOnce) {
  struct Case {
    Key held;
    double start_x;  // where the 240 px of a slide stay on the road
    double slide;
    const char* picture;
  };
  for (const Case& c : {Case{Key::right, 290, 4, "vgcarredspinright_sprite"},
                        Case{Key::left, 510, -4, "vgcarredspinleft_sprite"},
                        Case{Key::fire, 400, 0, "vgcarredspinleft_sprite"}}) {
    quiet_race();
    steps();
    car()->x = c.start_x;
    const int slips_before = times_played("carslip_sound");
    if (c.held != Key::fire) down(c.held);
    steps(2);
    auto* ice = world.create<vgice_object>(car()->x + 6, 280);
    ice->vspeed = 0;
    steps();
    EXPECT_TRUE(car()->shows(c.picture));
    EXPECT_EQ(car()->hspeed, c.slide);
    EXPECT_EQ(ice->slip, 1);
    const double x0 = car()->x;
    steps(30);
    EXPECT_DOUBLE_EQ(car()->x, x0 + 30 * c.slide) << "not braked";
    steps(29);
    EXPECT_EQ(control()->spin, 1);
    steps();
    EXPECT_EQ(control()->spin, 0) << "60 steps of spin";
    EXPECT_EQ(times_played("carslip_sound") - slips_before, 1) << "each patch throws it once";
    if (c.held != Key::fire) up(c.held);
  }
}

TEST_F(PlayerCar, ARampLiftsTheCarOverWaterFor45Steps) {
  auto* ramp = world.create<vgramp_object>(400, 290);
  ramp->vspeed = 0;
  steps();
  EXPECT_EQ(control()->jump, 1);
  EXPECT_EQ(car()->xscale, 1.5);
  EXPECT_EQ(times_played("carjump_sound"), 1);
  world.destroy(*ramp);
  auto* water = world.create<vgwater_object>(0, 240);
  water->vspeed = 0;
  steps(10);
  EXPECT_EQ(car()->xscale, 2.5);
  steps(34);
  EXPECT_EQ(control()->jump, 1);
  ASSERT_EQ(count<vgcarplayer_object>(), 1) << "the water passes under it";
  EXPECT_EQ(car()->xscale, 1.5);
  steps();
  EXPECT_EQ(control()->jump, 0);
  EXPECT_EQ(count<vgcarplayer_object>(), 0) << "landed in the water: crashes in the landing step";
}

// The engine runs as one sound from the car's creation, not started anew every step.
TEST_F(PlayerCar, TheEngineSoundIsStartedOnce) {
  steps(100);
  EXPECT_EQ(times_played(engine_sound), 1);
}

}  // namespace
}  // namespace road_race_test
