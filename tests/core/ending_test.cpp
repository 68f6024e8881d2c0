#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "core/ending/ending.h"
#include "core/town_melody.h"
#include "engine/numbers.h"
#include "town_fixture.h"

namespace coinville {
namespace {

using Flag = double control_object::*;

// The result flags of the twenty pictures, in picture order.
const Flag picture_results[20] = {
    &control_object::gamecatch,    &control_object::gamediner,    &control_object::gamelog,
    &control_object::gameclimb,    &control_object::gameseal,     &control_object::gamewell,
    &control_object::gamesand,     &control_object::gamepump,     &control_object::divepossible,
    &control_object::gamefishing,  &control_object::gamehammer,   &control_object::gamethrow,
    &control_object::skatepossible, &control_object::gamedojo,    &control_object::gamemagic,
    &control_object::gameelevator, &control_object::gamespot,     &control_object::gamemaze,
    &control_object::gameballoon,  &control_object::gamechase};

void win_everything(control_object& s) {
  for (Flag f : picture_results) s.*f = 1;
}

// The step of the ending room on which the last picture (made at step 9500) is removed.
constexpr int last_picture_gone = 9500 + 1261;

class ClosingSequence : public town_test::Town {
 protected:
  // Enters `ending` as the arcade leads there: the game state as `prepare` leaves it.
  void enter(const std::function<void(control_object&)>& prepare = {}) {
    open("ending");
    if (prepare) prepare(state());
    world.restart_room();
    steps();
  }

  // The room step (counted from the entering) at which each picture was made, and its frame.
  struct Made {
    int step;
    int frame;
  };
  std::vector<Made> run_show(int steps_to_run) {
    std::vector<Made> made;
    std::set<engine::InstanceId> seen;
    auto note = [&](int at) {
      for (engine::Instance* p : world.all(engine::kind_id<endingpictures_object>()))
        if (seen.insert(p->id()).second) made.push_back({at, engine::whole(p->frame)});
    };
    note(0);
    for (int s = 1; s <= steps_to_run && room() == "ending"; ++s) {
      steps();
      note(s);
    }
    return made;
  }
};

TEST_F(ClosingSequence, PicturesComeEvery500StepsInTheirWonOrNotWonFrames) {
  // Won, never played and lost in turn; a challenge whose result the rooms around its host
  // have cleared since it was won still shows won, by its lasting record.
  enter([](control_object& s) {
    for (int k = 0; k < 20; ++k) s.*picture_results[k] = k % 3 == 0 ? 1 : k % 3 == 1 ? 0 : 2;
    s.gameclimb = 0;
    s.everwon_climb = 1;  // picture 3
    s.gamewell = 2;
    s.everlost_well = 1;  // picture 5: lost looks like never played
  });
  const std::vector<Made> made = run_show(last_picture_gone);
  ASSERT_EQ(made.size(), 20u);
  for (int k = 0; k < 20; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(made[size_t(k)].step, 500 * k);
    const bool won = k % 3 == 0 || k == 3;
    EXPECT_EQ(made[size_t(k)].frame, won ? k + 1 : 0);
  }
}

TEST_F(ClosingSequence, PicturesDriftLeftOnePixelAStepAtMostThreeAtOnce) {
  enter();
  endingpictures_object* first_picture = first<endingpictures_object>();
  ASSERT_NE(first_picture, nullptr);
  EXPECT_DOUBLE_EQ(first_picture->x, 1030);
  EXPECT_DOUBLE_EQ(first_picture->y, 200);
  steps(100);
  EXPECT_DOUBLE_EQ(first_picture->x, 930);
  int most = 0;
  for (int s = 100; s < 5000; ++s) {
    steps();
    most = std::max(most, count<endingpictures_object>());
  }
  EXPECT_EQ(most, 3);
}

TEST_F(ClosingSequence, WithoutEverythingWonGoesStraightToTheCardThenBlackThenANewGame) {
  enter([](control_object& s) {
    win_everything(s);
    s.gamedojo = 2;  // one lost challenge is enough to miss the crowd
  });
  steps(last_picture_gone);
  EXPECT_EQ(count<endingpictures_object>(), 0);
  EXPECT_EQ(room(), "ending");
  steps();
  EXPECT_EQ(room(), "endingtext");
  steps(429);
  EXPECT_EQ(room(), "endingtext");
  steps();
  EXPECT_EQ(count<endingblackcontrol_object>(), 1);
  steps(99);
  EXPECT_EQ(count<control_object>(), 1);
  steps();
  EXPECT_EQ(world.room_index(), 0);  // the first room, as at launch
  EXPECT_EQ(count<control_object>(), 0);
}

TEST_F(ClosingSequence, EverythingWonPassesThroughTheCheeringCrowd) {
  enter(win_everything);
  for (const Made& m : run_show(last_picture_gone)) EXPECT_NE(m.frame, 0);
  steps();
  ASSERT_EQ(count<endingcrowd_object>(), 1);
  EXPECT_EQ(world.room_index(), world.def().rooms.find("ending") + 1);
  // The crowd's two frames alternate every 15 steps.
  for (int s = 1; s <= 60; ++s) {
    steps();
    EXPECT_EQ(engine::whole(first<endingcrowd_object>()->frame), (s / 15) % 2) << s;
  }
  steps(369);
  EXPECT_EQ(count<endingcrowd_object>(), 1);
  steps();
  EXPECT_EQ(room(), "endingtext");
  steps(430);
  EXPECT_EQ(count<endingblackcontrol_object>(), 1);
  steps(100);
  EXPECT_EQ(world.room_index(), 0);
  EXPECT_EQ(count<control_object>(), 0);
}

TEST_F(ClosingSequence, TheTunePlaysANoteEvery20StepsInItsOrderAndLoops) {
  enter();
  std::vector<std::string> notes;
  for (int s = 1; s <= 20 * 40; ++s) {
    world.mixer().clear_played();
    steps();
    const std::vector<engine::SoundId>& played = world.mixer().played();
    if (s % 20 != 0) {
      EXPECT_TRUE(played.empty()) << s;
      continue;
    }
    ASSERT_EQ(played.size(), 1u) << s;
    notes.push_back(world.def().sounds.name(played[0]));
  }
  ASSERT_EQ(notes.size(), 40u);
  for (int n = 0; n < 40; ++n) EXPECT_EQ(notes[size_t(n)], town_melody::sound_at(n % 32)) << n;
  EXPECT_DOUBLE_EQ(first<endingcontrol_object>()->musicplay, 8);
}

}  // namespace
}  // namespace coinville
