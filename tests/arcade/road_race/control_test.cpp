// The race controller: fuel, new cars, game over, the finish and its deadlock, checkpoints,
// the result text and the way out.
#include "road_race_fixture.h"

namespace road_race_test {
namespace {

class RaceControl : public RoadRace {
 protected:
  void SetUp() override {
    quiet_race();
    steps();
  }
  void crash_the_car() { car()->crash(); }
};

TEST_F(RaceControl, ThreeCrashesEmptyTheTankAndEndTheRace) {
  for (int crash = 1; crash <= 3; ++crash) {
    ASSERT_TRUE(run_until([&] { return car() != nullptr; }, 60));
    // The immunity of later cars is worn off so that the crash counts.
    if (car()->immune()) car()->set_sprite("vgcarred_sprite");
    crash_the_car();
    EXPECT_EQ(control()->fuel, 12 - 4 * crash);
  }
  EXPECT_EQ(control()->gameover, 0);
  steps();
  EXPECT_EQ(control()->gameover, 1);
  EXPECT_EQ(state()->vgracewin, 2);
  EXPECT_EQ(times_played("challengelose_sound"), 1);
  steps(200);
  EXPECT_EQ(count<vgcarplayer_object>(), 0) << "no car comes without fuel";
}

// A car lost with the last of the fuel in the step in which the finish line is down can
// neither win nor come back: the race is lost then, and left as any lost race.
TEST_F(RaceControl, ACrashWithTheLastFuelAtTheFinishEndsInGameOver) {
  control()->fuel = 4;
  crash_the_car();
  control()->finish = 1;
  steps();
  EXPECT_EQ(control()->gameover, 1);
  EXPECT_EQ(state()->vgracewin, 2);
  steps(149);
  EXPECT_EQ(room(), race_room);
  steps();
  EXPECT_EQ(room(), "arcade");
}

TEST_F(RaceControl, TheFinishWhileACarIsAwaitedIsWonWhenTheNextCarComes) {
  crash_the_car();
  control()->finish = 1;
  steps(49);
  EXPECT_EQ(control()->gameover, 0);
  EXPECT_EQ(control()->finish, 1);
  ASSERT_TRUE(run_until([&] { return control()->finish == 2; }, 3));
  EXPECT_EQ(count<vgcarplayer_object>(), 0);
  EXPECT_EQ(count<vgcarplayerfinish_object>(), 1);
  EXPECT_EQ(state()->vgracewin, 1);
}

TEST_F(RaceControl, NoGameOverWhileTheCarSpinsOrFlies) {
  control()->fuel = 0;
  control()->spin = 1;
  steps(5);
  EXPECT_EQ(control()->gameover, 0);
  control()->spin = 0;
  control()->jump = 1;
  steps(5);
  EXPECT_EQ(control()->gameover, 0);
  control()->jump = 0;
  steps();
  EXPECT_EQ(control()->gameover, 1);
  // The lost car is sent rolling down the screen, its picture frozen.
  EXPECT_EQ(car()->vspeed, 4);
  EXPECT_EQ(car()->image_speed, 0);
}

TEST_F(RaceControl, ACheckpointPaysFourCappedAtTwelveEvenWhileACarIsAwaited) {
  struct Case {
    double fuel;
    bool car_waiting;
    double after;
  };
  for (const Case& c : {Case{10, false, 12}, Case{4, false, 8}, Case{8, true, 12}}) {
    quiet_race();
    steps();
    if (c.car_waiting) crash_the_car();  // 12 - 4
    else control()->fuel = c.fuel;
    world.create<vgcheckpoint_object>(400, 236);
    steps(3);  // down to 240, paid, then capped by the controller's next step
    EXPECT_EQ(control()->fuel, c.after) << c.fuel;
    EXPECT_EQ(count<vgbonusfuel_object>(), 1);
    EXPECT_EQ(first<vgcheckpoint_object>()->extrafuel, 1);
    steps(4);
    EXPECT_EQ(first<vgracebar_object>()->frame, 12 - c.after);
  }
}

TEST_F(RaceControl, ACheckpointAfterGameOverPaysNothing) {
  control()->fuel = 0;
  steps();
  world.create<vgcheckpoint_object>(400, 236);
  steps(3);
  EXPECT_EQ(control()->fuel, 0);
  EXPECT_EQ(count<vgbonusfuel_object>(), 0);
}

TEST_F(RaceControl, TheResultBlinksRedThenYellowEveryFourSteps) {
  control()->fuel = 0;
  steps();
  for (int n = 0; n < 12; ++n) {
    const engine::DrawRecord* text = drawn("GAME  OVER");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->color, (n / 4) % 2 == 0 ? 255 : 65535) << n;  // red, yellow
    steps();
  }
}

TEST_F(RaceControl, TheMarkersComeAtTheirTimesAndTheIconStopsAtTheFinish) {
  struct Case {
    double time;
    int checkpoints, finishes;
  };
  for (const Case& c : {Case{2465, 1, 0}, Case{5265, 1, 0}, Case{7865, 1, 0}, Case{10200, 0, 1},
                        Case{3000, 0, 0}}) {
    quiet_race();
    control()->racetime = c.time - 1;
    steps();
    EXPECT_EQ(count<vgcheckpoint_object>(), c.checkpoints) << c.time;
    EXPECT_EQ(count<vgfinish_object>(), c.finishes) << c.time;
  }
  world.destroy_all(engine::kind_id<vgfinish_object>());
  auto* icon = first<vgicon_object>();
  EXPECT_NEAR(icon->hspeed, 0.07, 1e-9);
  world.create<vgfinish_object>(400, 236);
  steps(2);
  EXPECT_EQ(icon->hspeed, 0);
  EXPECT_EQ(control()->finish, 1);
  steps();
  EXPECT_EQ(control()->finish, 2);
}

TEST_F(RaceControl, ANewCarComesAtTheRoadCentreAtTheTopAfter50Steps) {
  race();
  steps(300);  // the road maker has laid the first bends
  const double xcar = first<vgroadmaker_object>()->xcar;
  ASSERT_NE(car(), nullptr);
  car()->crash();
  steps();
  EXPECT_EQ(control()->playerposition, xcar);
  steps(49);
  EXPECT_EQ(count<vgcarplayer_object>(), 0);
  steps();
  ASSERT_EQ(count<vgcarplayer_object>(), 1);
  EXPECT_EQ(car()->x, xcar);
  EXPECT_TRUE(car()->immune());
}

}  // namespace
}  // namespace road_race_test
