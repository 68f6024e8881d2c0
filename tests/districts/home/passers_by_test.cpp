#include <string>
#include <vector>

#include "core/talk.h"
#include "districts/home/passers_by.h"
#include "street_fixture.h"

namespace street_test {
namespace {

using coinville::block2_object;
using coinville::control_object;
using coinville::manbridge_object;
using coinville::mandiner_object;
using coinville::npc_walkin;
using coinville::talkarrow1_object;
using engine::Key;

class PassersBy : public Street {
 public:  // the cases name these
  // The man on the bridge brought on: home06 seen first, then the first step in home05.
  void bring_on_bridge_man() {
    start("home06");
    enter("home05");
    steps();
  }
  // The man on his way to the diner brought on in home08.
  void bring_on_diner_man() {
    start("home08");
    state().dinerplay = 1;
    steps();
  }

 protected:
  npc_walkin* man() {
    if (auto* m = first<manbridge_object>()) return m;
    return first<mandiner_object>();
  }
  // Stands the hero where the man's zone will pass and waits for the prompt.
  void wait_at_zone(double hero_x) {
    hero()->x = hero_x;
    steps_until([&] { return state().interact == 1; });
  }
};

TEST_F(PassersBy, TheBridgeManComesOnlyAfterTheZooGateAndOnlyOnce) {
  start("home05");
  steps(10);
  EXPECT_EQ(count<manbridge_object>(), 0);
  EXPECT_EQ(state().manbridge, 0);

  enter("home06");
  steps();
  EXPECT_EQ(state().manbridge, 1);
  enter("home05");
  steps();
  EXPECT_EQ(state().manbridge, 2);
  ASSERT_EQ(count<manbridge_object>(), 1);
  EXPECT_EQ(man()->x, -19);  // made at -20, and he walks in the step he is made
  EXPECT_EQ(man()->y, 264);
  ASSERT_EQ(count<block2_object>(), 1);
  EXPECT_EQ(first<block2_object>()->x, 51);

  // Never spoken to, he walks on and out with his zone, and never comes back.
  hero()->x = 700;
  steps_until([&] { return count<manbridge_object>() == 0; });
  EXPECT_EQ(count<block2_object>(), 0);
  enter("home06");
  steps();
  enter("home05");
  steps(5);
  EXPECT_EQ(count<manbridge_object>(), 0);
  EXPECT_EQ(state().manbridge, 2);
}

TEST_F(PassersBy, TheDinerManComesOnTheFirstVisitAfterTheWaitingTablesOnly) {
  start("home08");
  steps(10);
  EXPECT_EQ(count<mandiner_object>(), 0);

  enter("home01");  // the waiting tables are offered and answered elsewhere
  state().dinerplay = 1;
  enter("home08");
  steps();
  ASSERT_EQ(count<mandiner_object>(), 1);
  EXPECT_EQ(man()->x, 898);
  EXPECT_EQ(first<block2_object>()->x, 828);

  hero()->x = 100;
  steps_until([&] { return count<mandiner_object>() == 0; });
  EXPECT_EQ(count<block2_object>(), 0);
  enter("home01");
  enter("home08");
  steps(5);
  EXPECT_EQ(count<mandiner_object>(), 0);
}

// Never spoken to, each walks past the hero and leaves the room with his zone just past
// his leave line.
TEST_F(PassersBy, AManNobodyTalksToLeavesWithHisZone) {
  struct Case {
    const char* name;
    void (PassersBy::*bring_on)();
    double last_x;  // the last x he is seen at, one step before he goes
  };
  const Case cases[] = {{"bridge", &PassersBy::bring_on_bridge_man, 851},
                        {"diner", &PassersBy::bring_on_diner_man, -102}};
  for (const Case& c : cases) {
    (this->*c.bring_on)();
    double seen = 0;
    steps_until([&] {
      if (npc_walkin* m = man()) seen = m->x;
      return man() == nullptr;
    });
    EXPECT_EQ(seen, c.last_x) << c.name;
    EXPECT_EQ(count<block2_object>(), 0) << c.name;
    EXPECT_EQ(hero()->freeze, 0) << c.name;
  }
}

TEST_F(PassersBy, EachManTalksUntilHisLastLineAndWalksOn) {
  struct Case {
    const char* name;
    void (PassersBy::*bring_on)();
    double hero_x;
    const char* hero_faces;
    const char* man_stands;
    std::vector<std::string> lines;
    double speed, walk_frame, walk_animation;
  };
  const Case cases[] = {
      {"bridge", &PassersBy::bring_on_bridge_man, 100, "herostandleft_sprite", "manbridge_sprite",
       {"LOVELY  DAY  FOR  A  WALK,  DON'T  YOU  THINK?"}, 1, 1, 0.125},
      {"diner", &PassersBy::bring_on_diner_man, 700, "herostandright_sprite", "mandinerstand_sprite",
       {"I'M  HEADING  FOR  THE  DINER", "TO  GRAB  A  QUICK  MEAL!",
        "THE  SERVICE  THERE  IS  ALWAYS  TOP-NOTCH!"},
       -2, 0, 0.25},
  };
  for (const Case& c : cases) {
    (this->*c.bring_on)();
    wait_at_zone(c.hero_x);
    EXPECT_TRUE(drew("PRESS  E  TO  TALK")) << c.name;
    clear_sounds();
    press(Key::fire);
    EXPECT_EQ(hero()->freeze, 1) << c.name;
    EXPECT_TRUE(hero()->shows(c.hero_faces)) << c.name;
    EXPECT_EQ(man()->hspeed, 0) << c.name;
    EXPECT_TRUE(man()->shows(c.man_stands)) << c.name;
    EXPECT_EQ(man()->frame, 0) << c.name;
    EXPECT_EQ(man()->image_speed, 0) << c.name;
    EXPECT_EQ(count<block2_object>(), 0) << c.name;
    EXPECT_EQ(times_played("talk_sound"), 1) << c.name;
    EXPECT_EQ(count<talkarrow1_object>(), 1) << c.name;

    const double stood_at = man()->x;
    for (size_t i = 0; i < c.lines.size(); ++i) {
      if (i > 0) press(Key::fire);
      const engine::DrawRecord* line = drawn(c.lines[i]);
      ASSERT_TRUE(line) << c.name << " " << i;
      EXPECT_EQ(line->x, 400);
      EXPECT_EQ(line->y, 362);
      EXPECT_EQ(man()->x, stood_at) << c.name;
    }
    press(Key::fire);  // past the last line: free again, and he walks on
    EXPECT_EQ(hero()->freeze, 0) << c.name;
    EXPECT_EQ(count<talkarrow1_object>(), 0) << c.name;
    for (const std::string& l : c.lines) EXPECT_FALSE(drew(l)) << c.name;
    EXPECT_EQ(man()->hspeed, c.speed) << c.name;
    EXPECT_EQ(man()->frame, c.walk_frame) << c.name;
    EXPECT_EQ(man()->image_speed, c.walk_animation) << c.name;
    EXPECT_EQ(count<block2_object>(), 0) << c.name;  // nothing more to say
    EXPECT_FALSE(drew("PRESS  E  TO  TALK")) << c.name;
  }
}

TEST_F(PassersBy, FireAwayFromTheZoneAndWalkingDuringATalkDoNothing) {
  bring_on_bridge_man();
  hero()->x = 700;
  steps(5);
  press(Key::fire);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(man()->hspeed, 1);
  EXPECT_EQ(count<block2_object>(), 1);

  wait_at_zone(100);
  press(Key::fire);
  const double at = hero()->x;
  down(Key::left);
  steps(10);
  up(Key::left);
  EXPECT_EQ(hero()->x, at);
  EXPECT_TRUE(drew("LOVELY  DAY  FOR  A  WALK,  DON'T  YOU  THINK?"));
  EXPECT_EQ(first<coinville::home05control_object>()->talk, 0);
}

// Once for every turn of his walk: frame 1 comes round every 48 steps at 0.125 frames
// per step, every 24 at 0.25.
TEST_F(PassersBy, FootstepsOnFrameOneOfTheWalk) {
  struct Case {
    void (PassersBy::*bring_on)();
    int steps_per_turn;
  };
  for (const Case c : {Case{&PassersBy::bring_on_bridge_man, 48}, Case{&PassersBy::bring_on_diner_man, 24}}) {
    (this->*c.bring_on)();
    hero()->x = 400;  // the hero stands still: only the man's steps are heard
    clear_sounds();
    steps(c.steps_per_turn * 3);
    EXPECT_EQ(times_played("footstep1_sound"), 3) << c.steps_per_turn;
  }
}

}  // namespace
}  // namespace street_test
