// The log river's course: its table and the course built from it, the logs' turning and
// carrying, the scroll, the removals, the ripples and the splash drops.
#include <algorithm>
#include <map>

#include "core/clouds.h"
#include "river_fixture.h"

namespace river_test {
namespace {

using namespace coinville;

// The 29 rows are 19 log rows, the goal at index 19 and 9 rows of open water behind it. Ripple
// offsets count from a row's own line: row 0 lies at y 242, so -35, 35 and 65 put ripples at 207,
// 277 and 307.
TEST(CourseTable, HoldsNineteenLogRowsTheGoalAndNineRowsOfWaterWithFiftyNineRipples) {
  const std::vector<river_row> rows = course_rows();
  ASSERT_EQ(rows.size(), 29u);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), river_row::drifting_log), 19);
  EXPECT_EQ(rows[19], river_row::goal);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), river_row::open_water), 9);
  size_t ripples = 0;
  for (size_t k = 0; k < rows.size(); ++k) ripples += ripple_offsets(int(k)).size();
  EXPECT_EQ(ripples, 59u);
  EXPECT_EQ(ripple_offsets(0), (std::vector<double>{-35, 35, 65}));
}

TEST(LogKinds, TurnSymmetricallyAboutTheMiddleAndEveryLogtypeHasOneKind) {
  // Half widths of the ranges: 252 and 250 (big), 292 (medium), 332 and 330 (small).
  const std::map<std::string_view, double> half = {
      {"logbigslow_object", 252},   {"logbigfast_object", 250},  {"logmediumslow_object", 292},
      {"logmediumfast_object", 292}, {"logsmallslow_object", 332}, {"logsmallfast_object", 330}};
  for (const auto& [object, reach] : half) {
    // The turning points lie evenly around x 400, so a reach of 252 gives 652 on the right and 148
    // on the left.
    const log_kind& k = log_kind_named(object);
    EXPECT_EQ(k.right_turn, 400 + reach) << object;
    EXPECT_EQ(k.left_turn, 400 - reach) << object;
  }
  for (int type = 1; type <= 6; ++type) ASSERT_NE(log_kind_of_type(type), nullptr) << type;
  EXPECT_EQ(log_kind_of_type(0), nullptr);  // the still log is never drawn
}

class Course : public River {};

TEST_F(Course, IsBuiltWholeWhenTheRoomStarts) {
  for (uint64_t seed : {1, 2, 3, 99}) {
    // The seed must be set before the room opens, because the logs are drawn while the course is
    // built.
    world.random().reseed(seed);
    open_river();
    EXPECT_EQ(count<hero_object>(), 0);
    EXPECT_EQ(count<cloud_base>(), 0);
    EXPECT_EQ(state().logplay, 1);
    ASSERT_EQ(count<logherostart_object>(), 1);
    EXPECT_EQ(first<logherostart_object>()->x, 400);
    EXPECT_EQ(first<logherostart_object>()->y, 0);
    // Nineteen drifting logs and the still one at the goal.
    EXPECT_EQ(count<river_log>(), 20);
    for (int k = 0; k < 19; ++k) {
      // Rows lie 100 px apart from y 242, so row 18 is at 2042 and the goal, row 19, at 2142.
      const river_log* log = log_on_line(242 + 100 * k);
      ASSERT_NE(log, nullptr) << "row " << k;
      EXPECT_FALSE(log->is<logsmallstill_object>());
      EXPECT_TRUE(log->x >= 200 && log->x <= 600 && std::fmod(log->x, 50) == 0) << log->x;
    }
    const river_log* goal = log_on_line(2142);
    ASSERT_NE(goal, nullptr);
    EXPECT_TRUE(goal->is<logsmallstill_object>());
    EXPECT_EQ(goal->x, 400);
    ASSERT_EQ(count<toyboatend_object>(), 1);
    EXPECT_EQ(first<toyboatend_object>()->y, 2152);
    std::map<double, int> ripples_at;
    for (engine::Instance* r : all<logwater_object>()) ++ripples_at[r->y];
    // Neighbouring rows could share a line, since 242 + 65 and 342 - 35 are both 307, so 59
    // distinct keys show that no ripple was doubled. The size is checked before the lookups below,
    // as operator[] would add a missing line as a new key.
    EXPECT_EQ(ripples_at.size(), 59u);  // each line its own, one ripple on each
    for (double y : {207, 277, 307, 377, 407, 2177, 2207, 2277, 3107}) EXPECT_EQ(ripples_at[y], 1) << y;
  }
}

TEST_F(Course, DrawsEveryLogsDirectionOnItsOwn) {
  std::map<double, int> directions;
  for (uint64_t seed : {4, 5, 6}) {
    world.random().reseed(seed);
    open_river();
    // Three courses of 19 drifting logs give 57 draws, enough to expect more than 10 of each
    // direction without fixing the exact split.
    for (engine::Instance* log : all<river_log>())
      if (auto* drifting = dynamic_cast<drifting_log*>(log)) ++directions[drifting->directionselect];
  }
  EXPECT_EQ(directions.size(), 2u);
  EXPECT_GT(directions[1], 10);
  EXPECT_GT(directions[2], 10);
}

// Where a log turns, by its kind and its start: fast logs overshoot by 2 px from some starts.
TEST_F(Course, LogsTurnAtTheirPointsWhereverTheyStart) {
  struct Case {
    const char* kind;
    double start, right, left;
  };
  // Fast logs move 4 px per step and turn once at or past their point. From 200 to 650 is 450 px,
  // not a multiple of 4, so the log goes on to 652; from 250 it is 400 px and the log stops
  // exactly at 650. The way back from 652 to 150 overshoots likewise, to 148.
  const Case cases[] = {
      {"logbigfast_object", 200, 652, 148},    {"logbigfast_object", 250, 650, 150},
      {"logbigfast_object", 600, 652, 148},    {"logbigfast_object", 550, 650, 150},
      {"logmediumfast_object", 400, 692, 108}, {"logmediumfast_object", 350, 694, 106},
      {"logsmallfast_object", 300, 732, 68},   {"logsmallfast_object", 450, 730, 70},
      {"logbigslow_object", 250, 652, 148},    {"logmediumslow_object", 300, 692, 108},
      {"logsmallslow_object", 350, 732, 68},
  };
  for (const Case& c : cases) {
    open("home02");  // a room without a river hero: the logs only drift
    engine::Instance* log = create(c.kind, c.start, 300);
    double most = c.start, least = c.start;
    // Long enough to meet both ends whichever direction was drawn: a big slow log starting right
    // from 250 at 2 px per step needs 201 steps to 652 and 252 more to 148.
    for (int i = 0; i < 800; ++i) {
      steps();
      most = std::max(most, log->x);
      least = std::min(least, log->x);
    }
    EXPECT_EQ(most, c.right) << c.kind << " from " << c.start;
    EXPECT_EQ(least, c.left) << c.kind << " from " << c.start;
  }
}

TEST_F(Course, ALogMovesBackInTheStepItReachesItsPointAndTakesTheStandingHeroAlong) {
  ready_on_river();
  loghero_object* hero = river_hero();
  // A log on next_line already lies under the hero on the bank, so he is carried without a jump.
  // The direction is then set by hand, 1 being right, to override the drawn one.
  auto* log = static_cast<drifting_log*>(create("logbigslow_object", 650, next_line));
  log->directionselect = 1;
  hero->x = 650;
  steps();
  EXPECT_EQ(log->x, 652);
  EXPECT_EQ(hero->x, 652);
  steps();
  EXPECT_EQ(log->x, 650);
  EXPECT_EQ(log->directionselect, 2);
  EXPECT_EQ(hero->x, 650);
}

TEST_F(Course, OnlyAStandingHeroOnALogIsCarried) {
  ready_on_river();
  loghero_object* hero = river_hero();
  steps(40);  // on the bank no log overlaps him
  EXPECT_EQ(hero->x, 400);
  press(Key::down);
  auto* log = static_cast<drifting_log*>(create("logmediumfast_object", 400, next_line));
  log->directionselect = 2;
  steps(5);  // jumping: the log slides on under him
  // The overlap has to hold here, or the hero's unchanged x would only show that the log had
  // missed him. Five steps of 4 px to the left take the log from 400 to 380.
  EXPECT_TRUE(world.overlaps(*log, *hero));
  EXPECT_EQ(hero->x, 400);
  EXPECT_EQ(log->x, 380);
}

TEST_F(Course, NothingScrollsUntilTheHeroJumpsAndThenEverythingMovesOneRowPerJump) {
  open_river();
  const double grass_y = first<loggrass_object>()->y;
  steps(walk_in_steps + banner_steps + 100);  // walk-in, banner, standing on the bank
  EXPECT_EQ(first<loggrass_object>()->y, grass_y);
  EXPECT_NE(log_on_line(242), nullptr);
  jump_onto_next_log();
  EXPECT_EQ(first<loggrass_object>()->y, grass_y - 100);
  EXPECT_NE(log_on_line(142), nullptr);
  EXPECT_EQ(first<toyboatend_object>()->y, 2052);
  // The first ripple starts at y 207, so one jump of 100 px brings it to 107.
  const engine::Instance* ripple = all<logwater_object>().front();
  EXPECT_EQ(ripple->y, 107);
  steps(200);  // standing on the log, however long
  EXPECT_EQ(ripple->y, 107);
}

TEST_F(Course, LogsAndTheBankGoOnceWellAboveTheRoomButTheRipplesStay) {
  ready_on_river();
  // The jump scrolls 4 px per step, so the press brings this log from -96 to exactly -100, where
  // it still exists; the next step takes it past that limit and removes it.
  engine::Instance* high_log = create("logsmallslow_object", 700, -96);
  // Ids are kept because the instances may be destroyed, after which only the id can still be
  // asked about.
  const engine::InstanceId high_log_id = high_log->id();
  const engine::InstanceId ripple = create("logwater_object", 100, -396)->id();
  press(Key::down);
  EXPECT_EQ(high_log->y, -100);
  steps();
  EXPECT_FALSE(alive(high_log_id));
  EXPECT_TRUE(alive(ripple));
  // With the step before and the one after, this makes landing_steps steps since the press. The
  // log is moved under the hero just before the last of them, so that its drift can't make him
  // miss it.
  steps(landing_steps - 2);
  log_on_line(next_line)->x = river_hero()->x;
  steps();
  ASSERT_TRUE(river_hero()->standing());
  EXPECT_EQ(count<loggrass_object>(), 1);
  jump_onto_next_log();  // the bank passes y -100 in this jump
  EXPECT_EQ(count<loggrass_object>(), 0);
  EXPECT_TRUE(alive(ripple));
}

TEST_F(Course, ARippleRestsOnItsLastFrameAndPlaysAgainElsewhereOnItsLine) {
  open_river();
  auto* ripple = static_cast<logwater_object*>(all<logwater_object>().front());
  // At 0.5 frames per step, 10.6 would become 11.1, past the last frame, so a single step ends the
  // animation.
  ripple->frame = 10.6;
  steps();  // the animation comes to its end
  EXPECT_EQ(ripple->waterpause, 1);
  EXPECT_EQ(ripple->frame, 10);
  EXPECT_EQ(ripple->image_speed, 0);
  EXPECT_GE(ripple->timer[0], 9);
  EXPECT_LT(ripple->timer[0], 110);
  const double line = ripple->y, rest_x = ripple->x;
  // Starts at 1 for the step that began the rest. The limit of 200 lies well above the longest
  // pause, under 110 steps, and keeps a ripple that stays paused from looping forever.
  int rested = 1;
  while (ripple->waterpause == 1 && rested < 200) {
    steps();
    ++rested;
  }
  EXPECT_GE(rested, 10);
  EXPECT_EQ(ripple->frame, 0.5);  // from frame 0, already played on in that step
  EXPECT_EQ(ripple->image_speed, 0.5);
  EXPECT_EQ(ripple->y, line);
  EXPECT_NE(ripple->x, rest_x);
}

TEST_F(Course, ADropRisesFirstAndGoesOnlyOnceItFallsBackBelow140) {
  open("home02");
  // The drop starts at y 150, already below the 140 line, so it survives its first steps only
  // because it is still rising.
  engine::Instance* drop = create("logdropright_object", 300, 150);
  const engine::InstanceId id = drop->id();
  EXPECT_EQ(drop->frame, 0);
  steps();
  EXPECT_LT(drop->y, 150);
  EXPECT_EQ(drop->x, 302);
  int lived = 1;
  double last_y = drop->y, last_frame = drop->frame;
  // The id is checked before the pointer is read, and position and frame are saved before each
  // step, because that step may destroy the drop. The values left over are those of its last step
  // alive.
  while (alive(id) && lived < 100) {
    last_y = drop->y;
    last_frame = drop->frame;
    steps();
    ++lived;
  }
  EXPECT_FALSE(alive(id));
  EXPECT_GT(lived, 16);  // its timer showed the falling drop first
  EXPECT_EQ(last_frame, 1);
  EXPECT_GT(last_y, 140);
}

}  // namespace
}  // namespace river_test
