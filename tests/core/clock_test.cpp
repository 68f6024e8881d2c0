#include <gtest/gtest.h>

#include <vector>

#include "core/clock/clock.h"
#include "engine/numbers.h"
#include "town_fixture.h"

namespace coinville {
namespace {

// The game with one more room: a wall with the clock on it.
engine::GameDef& game_with_clock() {
  static engine::GameDef def = [] {
    engine::GameDef d;
    define_game(d);
    engine::RoomDef wall{.name = "clockwall"};
    place_clock(wall);
    d.rooms.add(std::move(wall));
    return d;
  }();
  return def;
}

class Clock : public town_test::Town {
 protected:
  Clock() : Town(game_with_clock()) { open("clockwall"); }

  int hours_frame() { return engine::whole(first<clockhours_object>()->frame); }
  int minutes_frame() { return engine::whole(first<clockminutes_object>()->frame); }
  // The clock room entered afresh with the counters at these values.
  void enter_at(double minutes, double hours) {
    open("clockwall");
    state().clockminutes = minutes;
    state().clockhours = hours;
  }
};

TEST_F(Clock, HandsShowTheCountersOnEveryStepFromTheFirst) {
  struct Case {
    double hours, minutes;  // as the step counts them
    int hours_frame, minutes_frame;
  };
  const Case cases[] = {
      {3999, 999, 0, 0}, {4000, 1000, 1, 1}, {12000, 2500, 3, 2}, {20000, 3000, 5, 3}, {31999, 3999, 7, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    enter_at(c.minutes - 1, c.hours - 1);
    steps();
    EXPECT_EQ(hours_frame(), c.hours_frame);
    EXPECT_EQ(minutes_frame(), c.minutes_frame);
  }
  // 31999 and 3999 wrap round to 0 with the next step.
  steps();
  EXPECT_EQ(state().clockhours, 0);
  EXPECT_EQ(hours_frame(), 0);
  EXPECT_EQ(minutes_frame(), 0);
}

TEST_F(Clock, OneCuckooPerHourWhoCallsTwice8StepsApartAndGoesBackIn) {
  enter_at(3990, 3990);  // the hour turns at steps 10 and 4010
  std::vector<int> out, first_calls, second_calls, gone;
  bool was_out = false;
  for (int s = 1; s <= 8009; ++s) {
    world.mixer().clear_played();
    steps();
    const bool is_out = count<cuckoo_object>() > 0;
    if (is_out && !was_out) out.push_back(s);
    if (!is_out && was_out) gone.push_back(s);
    was_out = is_out;
    if (times_played("cuckoo1_sound")) first_calls.push_back(s);
    if (times_played("cuckoo2_sound")) second_calls.push_back(s);
    ASSERT_LE(count<cuckoo_object>(), 1);
  }
  EXPECT_EQ(out, (std::vector<int>{10, 4010}));
  EXPECT_EQ(first_calls, (std::vector<int>{10 + 28, 4010 + 28}));
  EXPECT_EQ(second_calls, (std::vector<int>{10 + 36, 4010 + 36}));
  // Its run of 24 frames at half a frame per step ends 48 animation steps after it came out,
  // the first of them in the step that made it.
  EXPECT_EQ(gone, (std::vector<int>{10 + 47, 4010 + 47}));
}

TEST_F(Clock, EnteredMidHourNoCuckooUntilTheHourTurns) {
  for (double minutes : {1.0, 2000.0, 3998.0}) {
    SCOPED_TRACE(minutes);
    enter_at(minutes, 0);
    const int to_the_hour = int(4000 - minutes);
    steps(to_the_hour - 1);
    EXPECT_EQ(count<cuckoo_object>(), 0);
    steps();
    ASSERT_EQ(count<cuckoo_object>(), 1);
    EXPECT_EQ(first<cuckoo_object>()->x, cuckoo_x);
    EXPECT_EQ(first<cuckoo_object>()->y, cuckoo_y);
  }
}

TEST_F(Clock, WithoutTheGameStateTheCuckooStaysIn) {
  world.destroy(state());
  steps(10);
  EXPECT_EQ(count<cuckoo_object>(), 0);
  EXPECT_EQ(hours_frame(), 0);
}

}  // namespace
}  // namespace coinville
