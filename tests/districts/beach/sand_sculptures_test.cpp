// The sand sculptures' layouts and changes against their tables, the look's length, the
// stepping along the row, and the surf's cycle, run in the real game.
#include <algorithm>
#include <set>

#include "../../core/town_fixture.h"
#include "districts/beach/sand_sculptures/sand_sculptures.h"

namespace town_test {
namespace {

using namespace coinville;
using namespace coinville::sand_layouts;
using engine::Key;

// Checks the tables alone, with no world running. A set drops duplicates, so six entries mean that
// six different sculptures stand in the row.
TEST(SandLayouts, EveryRowHoldsEachSculptureOnceAndTheChangeMovesAllButTheAnswer) {
  const double answer_x[6] = {100, 700, 200, 600, 300, 500};
  for (int layout = 0; layout < 6; ++layout) {
    std::set<sculpture> first(std::begin(first_rows[layout]), std::end(first_rows[layout]));
    std::set<sculpture> changed(std::begin(changed_rows[layout]), std::end(changed_rows[layout]));
    EXPECT_EQ(first.size(), 6u) << layout;
    EXPECT_EQ(changed.size(), 6u) << layout;
    // Layouts are numbered from 1 while the tables are indexed from 0, hence the + 1. For layout 1
    // the answer stands at 100 and the hero's place for it is 102.
    EXPECT_EQ(spot_x[answer_spot(layout + 1)], answer_x[layout]) << layout;
    EXPECT_EQ(answer_hero_x(layout + 1), answer_x[layout] + 2) << layout;
    for (int spot = 0; spot < spots; ++spot) {
      const bool is_answer = first_rows[layout][spot] == answers[layout];
      // The comparison works both ways: the answer must keep its spot, and every other sculpture
      // must leave its own.
      EXPECT_EQ(changed_rows[layout][spot] == first_rows[layout][spot], is_answer)
          << "layout " << layout + 1 << " spot " << spot;
    }
  }
}

class SandRoom : public Town {
 protected:
  sandbegin_object* begin() { return first<sandbegin_object>(); }
  std::vector<engine::Instance*> sculptures() {
    std::vector<engine::Instance*> out;
    for (engine::Instance* i : world.all(engine::kind_id<sand_sculpture>())) out.push_back(i);
    return out;
  }
  // Where each sculpture kind stands and what it shows.
  struct seen {
    std::string kind;
    double x, y, frame;
    // Sorting by kind alone lets two rows be compared index by index even after the sculptures
    // have changed places. This relies on each kind standing in the row once.
    bool operator<(const seen& o) const { return kind < o.kind; }
  };
  std::vector<seen> row() {
    std::vector<seen> out;
    for (engine::Instance* s : sculptures()) out.push_back({s->kind_name(), s->x, s->y, s->frame});
    std::sort(out.begin(), out.end());
    return out;
  }
  // The second visit begun, with the change for `sandselect`.
  std::vector<seen> changed(double sandselect) {
    // A value of 1 moves the sculptures other than the answer, 2 alters the answer's frame. Both
    // fields are set before the step because that step makes the change.
    state().sandselect = sandselect;
    begin()->sandcount = 1;
    steps();
    return row();
  }
};

TEST_F(SandRoom, FiveMovedLeavesOnlyTheAnswerInPlaceAndEverySpotTaken) {
  start("sand");
  // Read from the room, so the checks hold for whichever layout the game has picked.
  const int layout = int(begin()->sandorder);
  const std::vector<seen> before = row();
  const std::vector<seen> after = changed(1);
  std::set<double> spots_taken;
  for (size_t i = 0; i < after.size(); ++i) {
    spots_taken.insert(after[i].x);
    EXPECT_EQ(after[i].y, before[i].y) << after[i].kind;  // each keeps its kind's y
    EXPECT_EQ(after[i].frame, before[i].frame) << after[i].kind;
    // A sculpture may have kept its x only if that x is the answer's. In layout 1, the one now at
    // 100 must have been there before, and the others must have a new x.
    EXPECT_EQ(after[i].x == before[i].x, after[i].x == spot_x[answer_spot(layout)]) << after[i].kind;
  }
  EXPECT_EQ(spots_taken.size(), 6u);
  // The spots lie at 100, 200, 300, 500, 600 and 700, which leaves the middle free.
  EXPECT_EQ(spots_taken.count(400), 0u);
  EXPECT_EQ(begin()->sandcount, 2);
}

TEST_F(SandRoom, OneAlteredSwitchesOnlyTheAnswersFrame) {
  start("sand");
  const double answer_x = spot_x[answer_spot(int(begin()->sandorder))];
  const std::vector<seen> before = row();
  const std::vector<seen> after = changed(2);
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].x, before[i].x);
    EXPECT_EQ(after[i].frame != before[i].frame, after[i].x == answer_x) << after[i].kind;
  }
}

TEST_F(SandRoom, TheLookLastsAsLongAsTheBarAndTimeShowsOnlyThen) {
  start("sand");
  steps(50);
  ASSERT_EQ(count<sandintro_object>(), 1);
  EXPECT_FALSE(drew("TIME"));
  steps(150);
  ASSERT_EQ(count<sandbar_object>(), 1);
  EXPECT_TRUE(drew("TIME"));
  // With the one step inside start, this makes 1 + 50 + 150 + 856 = 1057 steps with the bar still
  // up; it goes on the next.
  steps(856);
  EXPECT_EQ(count<sandbar_object>(), 1);
  steps();
  EXPECT_EQ(count<sandbar_object>(), 0);
  EXPECT_FALSE(drew("TIME"));
  EXPECT_TRUE(first<sandherostart_object>()->shows("herowalkup_sprite"));
}

// A new wave every 220 steps, its sound 30 steps in; a wet mark is made while exactly one
// foam line exists; removing the three kinds ends the surf.
TEST_F(SandRoom, TheSurfComesEvery220StepsUntilItIsRemoved) {
  // Uses open, not start, so that the room's first step is among the 660 counted, which hold three
  // waves of 220.
  open("sand");
  const int sounds_before = times_played("wave_sound");
  int marks = 0;
  for (int i = 0; i < 660; ++i) {
    const int marks_before = count<wavesand_object>();
    steps();
    if (count<wavesand_object>() > marks_before) {
      ++marks;
      EXPECT_EQ(count<wavefoam_object>(), 1) << "step " << i;
    }
  }
  EXPECT_EQ(times_played("wave_sound") - sounds_before, 3);
  EXPECT_EQ(marks, 3);
  world.destroy_all(engine::kind_id<wavewater_object>());
  world.destroy_all(engine::kind_id<wavefoam_object>());
  world.destroy_all(engine::kind_id<wavesand_object>());
  steps(500);
  EXPECT_EQ(count<wavewater_object>(), 0);
}

class SandChoice : public SandRoom {
 protected:
  sandhero_object* chooser() { return first<sandhero_object>(); }
  void at_the_row() {
    start("sand");
    // Skips the first look: the room goes on as for the second visit, and the chooser exists 201
    // steps later.
    begin()->sandcount = 1;
    steps(201);
    ASSERT_NE(chooser(), nullptr);
  }
  void step_to(Key k) {
    press(k);
    // Gives the walk time to end, so that x is read at a standstill and the next key finds him
    // ready.
    steps(60);
  }
};

TEST_F(SandChoice, StepsCrossTheMiddleInOneAndStopAtTheEnds) {
  at_the_row();
  step_to(Key::left);
  // He stands 2 to the right of a spot, so 302 belongs to the spot at 300. The step right then
  // covers 200 at once, as there is no spot at 400.
  EXPECT_EQ(chooser()->x, 302);
  step_to(Key::right);
  EXPECT_EQ(chooser()->x, 502);
  step_to(Key::left);
  EXPECT_EQ(chooser()->x, 302);
  // Two of these presses take him through 202 to 102; the third finds no further spot and leaves
  // him there.
  for (int i = 0; i < 3; ++i) step_to(Key::left);
  EXPECT_EQ(chooser()->x, 102);
  press(Key::left);
  EXPECT_EQ(chooser()->cannotmove, 0);
}

}  // namespace
}  // namespace town_test
