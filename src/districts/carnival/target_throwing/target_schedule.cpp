/*
 * Turns a step of the game's schedule into the targets to be made. One function picks a level's
 * fixed list of shapes; the other takes a single shape, draws a lane or side at random and returns
 * that draw with each target's colour, starting point and motion. Nothing is created or counted
 * here, so the caller must keep the step number and make the targets.
 */
#include "districts/carnival/target_throwing/target_schedule.h"

namespace coinville::target_schedule {

namespace {

using enum shape;

// Steps count from 1, so 21 is the first entry of the third row: after step 40 the last twenty
// steps repeat.
constexpr level_schedule level1{
    .steps = {P1, P1, S1, P1, S1, P1, S1, P1, P1, S1,  //
              P2, P2, P2, SP, P2, SP, P2, SP, SP, P2,  //
              S3, P3, S3, SP, P3, P3, SP, S3, P3, S3,  //
              P3, P3, P3, SP, S3, P3, SP, SP, P3, P3},
    .repeat_from = 21,
    .time_rate = 1.6};

constexpr level_schedule level2{
    .steps = {P3, P3, P3, SP, P3, S3, P3, P3, S3, SP,  //
              SP, S3, P3, SP, P3, S3, P3, P3, P3, P3,  //
              SP, S3, SP, P3, P3, S3, P3, SP, SP, S3,  //
              P3, P3, SP, S3, S3, SP, P3, P3, P3, P3},
    .repeat_from = 11,
    .time_rate = 1.9};

constexpr double lanes[3] = {284, 400, 516};
constexpr double popup_y = 180, row_y = 140;
constexpr double left_start = 230, right_start = 570, train_gap = 32;
constexpr double popup = 1, sliding = 2;

placed_target pop(bool green, double x) { return {green, x, popup_y, popup}; }
placed_target slide(bool green, double x) { return {green, x, row_y, sliding}; }

}  // namespace

const level_schedule& of_level(double level) { return level == 2 ? level2 : level1; }

placement place(shape s, engine::Random& random) {
  switch (s) {
    case P1: {
      const int lane = random.integer(1, 3);
      return {double(lane), {pop(true, lanes[lane - 1])}};
    }
    case S1: {
      const int side = random.integer(1, 2);
      return {double(side), {slide(true, side == 1 ? left_start : right_start)}};
    }
    case P2: {
      const int lane = random.integer(1, 3);
      // The red takes one of the two other lanes, the lower first.
      int others[2], n = 0;
      for (int l = 1; l <= 3; ++l)
        if (l != lane) others[n++] = l;
      const int red = others[random.integer(0, 1)];
      return {double(lane), {pop(true, lanes[lane - 1]), pop(false, lanes[red - 1])}};
    }
    case SP: {
      // The red stands in a lane the green will cross, away from where it comes in.
      const int side = random.integer(1, 2);
      const bool from_left = side == 1;
      const int pick = random.integer(0, 1);
      // From the left the red stands at 400 or 516, from the right at 284 or 400.
      const double red = from_left ? lanes[1 + pick] : lanes[pick];
      return {double(side), {slide(true, from_left ? left_start : right_start), pop(false, red)}};
    }
    case S3: {
      const int side = random.integer(1, 2);
      const double lead = side == 1 ? left_start : right_start;
      // From the left the three start at 230, 198 and 166. The last two begin beyond the edge yet
      // are kept, since booth_target::move_on removes a slider only past the edge it is heading
      // for.
      const double back = side == 1 ? -train_gap : train_gap;  // the train trails outwards
      return {double(side),
              {slide(false, lead), slide(true, lead + back), slide(false, lead + 2 * back)}};
    }
    case P3: {
      const int lane = random.integer(1, 3);
      placement out{double(lane), {pop(true, lanes[lane - 1])}};
      for (int l = 1; l <= 3; ++l)
        if (l != lane) out.targets.push_back(pop(false, lanes[l - 1]));
      return out;
    }
  }
  // Reached only by a value outside the six shapes, which gives pick 0 and no targets.
  return {};
}

}  // namespace coinville::target_schedule
