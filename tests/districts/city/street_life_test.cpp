// city09's street life in the real game: the dojo's trainee after a won dojo, his talk and
// show, and the window cleaner's program on the office block.
#include <vector>

#include "../../core/town_fixture.h"
#include "districts/city/controllers.h"
#include "districts/city/window_cleaner/window_cleaner.h"
#include "engine/numbers.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;

class StreetLife : public Town {
 protected:
  city09control_object& street() { return *first<city09control_object>(); }
  dojoman_object* trainee() { return first<dojoman_object>(); }
  void fire() { press(Key::fire); }
  // city09 after a won dojo: the trainee comes on in the first step.
  void after_won_dojo() {
    open("city09");
    state().everwon_dojo = 1;
    steps();
    ASSERT_NE(trainee(), nullptr);
  }
  // Walks the hero into the trainee's moving zone and presses fire.
  void talk_to_trainee() {
    after_won_dojo();
    hero()->x = 600;
    for (int i = 0; i < 40 && state().interact != 1; ++i) steps();
    fire();
    ASSERT_EQ(hero()->freeze, 1);
  }
};

// ---------------------------------------------------------------- the trainee

TEST_F(StreetLife, TheTraineeComesOnceAfterAWonDojoAndWalksOffWithHisZone) {
  start("city09");
  state().dojoplay = 1;  // only a won dojo brings him; the street clears this flag anyway
  steps(20);
  EXPECT_EQ(trainee(), nullptr);

  after_won_dojo();
  EXPECT_EQ(street().dojoman, 1);
  EXPECT_EQ(trainee()->y, 256);
  auto* zone = first<block2_object>();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(trainee()->x - zone->x, 70);
  steps(100);
  EXPECT_EQ(trainee()->x - zone->x, 70);
  EXPECT_EQ(trainee()->hspeed, -2);
  // Nobody talks to him: he is gone 400 steps after he came, with his zone.
  steps(299);
  EXPECT_NE(trainee(), nullptr);
  steps(2);
  EXPECT_EQ(trainee(), nullptr);
  EXPECT_EQ(count<block2_object>(), 0);
  steps(100);
  EXPECT_EQ(trainee(), nullptr);
  EXPECT_EQ(street().dojoman, 1);
}

TEST_F(StreetLife, TheTalkStartsInTheMovingZoneWithoutAdvancing) {
  talk_to_trainee();
  EXPECT_EQ(street().talk, 0);
  EXPECT_TRUE(drew("I  AM  ON  MY  WAY  TO  THE  DOJO  TO  FIND  OUT"));
  EXPECT_EQ(count<block2_object>(), 0);
  EXPECT_EQ(trainee()->hspeed, 0);
  EXPECT_TRUE(trainee()->shows("dojomanstand_sprite"));
  EXPECT_TRUE(hero()->shows("herostandright_sprite"));
}

TEST_F(StreetLife, TheShowRuns513StepsWithTheHeroStandingInAndEndsFourPixelsRight) {
  talk_to_trainee();
  fire();
  fire();
  const double hero_x = hero()->x, start_x = trainee()->x;
  fire();  // talk 3: the show
  EXPECT_EQ(hero(), nullptr);
  ASSERT_EQ(count<cityherofreeze_object>(), 1);
  EXPECT_EQ(first<cityherofreeze_object>()->x, hero_x);
  const int sounds = times_played("talk_sound");
  for (int step = 1; step < 513; ++step) {
    if (step % 50 == 0) fire();
    else steps();
    ASSERT_EQ(hero(), nullptr) << step;
    EXPECT_EQ(count<talkarrow1_object>(), 1);
  }
  EXPECT_EQ(street().talk, 3);
  EXPECT_EQ(times_played("talk_sound"), sounds);
  EXPECT_EQ(trainee()->dojomanmoves, 6);
  steps();  // step 513
  ASSERT_NE(hero(), nullptr);
  EXPECT_EQ(street().talk, 4);
  EXPECT_EQ(hero()->x, hero_x);
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_EQ(trainee()->x, start_x + 4);
  EXPECT_TRUE(drew("HMM...  MY  TRAINING  IS  FAR  FROM  COMPLETE."));
  fire();
  EXPECT_EQ(street().talk, 5);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  EXPECT_EQ(trainee()->hspeed, -2);
  steps(500);
  EXPECT_EQ(trainee(), nullptr);
  EXPECT_EQ(count<block2_object>(), 0);
}

// ---------------------------------------------------------------- the window cleaner

TEST_F(StreetLife, TheWindowCleanerWorksThreeColumnsAtTwoHeightsAndIsGoneAfterHisProgram) {
  start("city09");
  auto* platform = first<windowelevator_object>();
  auto* cleaner = first<windowcleaner_object>();
  ASSERT_TRUE(platform && cleaner && count<windowelevatorfloor_object>() == 1);
  const double x0 = platform->x, y0 = platform->y;
  const double height_above_floor = platform->y - cleaner->y;

  struct Firing {
    double state, x, y;
    int step;
  };
  std::vector<Firing> firings;
  double state_seen = cleaner->cleanermove;
  int step = 0;
  for (; step < 12000 && count<windowcleaner_object>() == 1; ++step) {
    const double before_x = platform->x, before_y = platform->y;  // as the timer fires
    steps();
    if (count<windowcleaner_object>() == 1 && cleaner->cleanermove != state_seen) {
      state_seen = cleaner->cleanermove;
      firings.push_back({state_seen - 1, before_x, before_y, step});
      // Between windows his shifts always bring him back to the same place on the platform.
      if (cleaner->shows("windowcleanerstandright_sprite") ||
          cleaner->shows("windowcleanerstandleft_sprite")) {
        EXPECT_NEAR(platform->y - cleaner->y, height_above_floor - 4, 1e-9);
        EXPECT_NEAR(platform->x - cleaner->x, 10, 1e-9);
      }
    }
  }
  EXPECT_EQ(count<windowcleaner_object>() + count<windowelevator_object>() +
                count<windowelevatorfloor_object>(), 0);
  ASSERT_EQ(firings.size(), 34u);  // the 35th removes them

  // Where the platform stands when the travel stops (states 4, 12, 20, 27) and where it has
  // risen to before each change of column and at the end (states 11, 19, 34).
  auto at = [&](int state) { return firings[size_t(state)]; };
  struct Stop {
    int state;
    double dx, dy;
  } stops[] = {{4, 0, 124}, {11, 0, -376}, {12, 184, 0}, {19, 184, -376},
               {20, 368, 0}, {27, 368, 124}};
  for (const Stop& s : stops) {
    SCOPED_TRACE(s.state);
    EXPECT_EQ(at(s.state).x, x0 + s.dx);
    EXPECT_NEAR(at(s.state).y, y0 + s.dy, 1e-9);
  }
  // The waits: ten random ones of 300 to 500 (the first at creation), the rest as fixed.
  const double fixed[] = {30, 0, 20, 124, 50, 20, 0, 30, 0, 20, 500, 376, 50, 20, 0, 30, 0,
                          20, 376, 376, 50, 20, 0, 30, 0, 20, 124, 50, 20, 0, 30, 0, 20};
  int random_waits = firings[0].step >= 300 && firings[0].step < 501 ? 1 : 0;
  for (size_t i = 0; i + 1 < firings.size(); ++i) {
    const int wait = firings[i + 1].step - firings[i].step;
    if (fixed[i] == 0) {
      EXPECT_TRUE(wait >= 300 && wait <= 500) << i;
      ++random_waits;
    } else {
      EXPECT_EQ(wait, fixed[i]) << i;
    }
  }
  EXPECT_EQ(random_waits, 10);
  EXPECT_TRUE(cleaner_program[cleaner_moves - 1].pose == cleaner_move::look::gone);
}

}  // namespace
}  // namespace town_test
