#include <cmath>

#include "core/clouds.h"
#include "core/coins.h"
#include "districts/park/benches/benches.h"
#include "districts/park/controllers.h"
#include "park_fixture.h"

namespace park_test {
namespace {

using namespace coinville;
using engine::Key;

class Fountain : public Park {
 protected:
  // Walks the hero onto a bench's seat and sits him down.
  void sit_at(double bench_x) {
    hero()->x = bench_x;
    steps();
    press(Key::fire);
  }
  park07control_object* room() { return first<park07control_object>(); }
  // The woman gone from park07 (boypark 1), then a step in its neighbour park01 with the log
  // river won (2), and back in park07, where the boy and his boat come (3).
  void remove_woman_and_walk_round() {
    world.destroy_all(engine::kind_id<womanfountain_object>());
    steps();
    enter("park01");
    steps();
    enter("park07");
    steps();
  }
};

TEST_F(Fountain, TheBenchesPromptSeatAndStandTheHeroUp) {
  start("park07");
  hero()->x = 250;
  steps();
  EXPECT_EQ(state().interactitem, 0);
  hero()->x = 102;
  steps();
  EXPECT_EQ(state().interactitem, 1);
  EXPECT_TRUE(drew("PRESS  E  TO  INTERACT"));
  press(Key::fire);
  ASSERT_EQ(count<herobench_object>(), 1);
  EXPECT_EQ(count<hero_object>(), 0);
  EXPECT_EQ(first<herobench_object>()->x, 102);
  EXPECT_EQ(first<herobench_object>()->y, 246);
  steps();
  EXPECT_EQ(state().interactitem, 0);  // no prompt while seated
  steps(300);
  EXPECT_GT(first<herobench_object>()->image_speed, 0);  // leaning back
  steps(60);
  EXPECT_EQ(first<herobench_object>()->frame, 6);
  EXPECT_EQ(first<herobench_object>()->image_speed, 0);
  // The press that stands him up does not seat him again.
  press(Key::fire);
  steps(2);
  ASSERT_EQ(count<hero_object>(), 1);
  EXPECT_EQ(count<herobench_object>(), 0);
  EXPECT_EQ(hero()->x, 102);
  EXPECT_EQ(hero()->y, 256);
  sit_at(702);
  ASSERT_EQ(count<herobench_object>(), 1);
  EXPECT_EQ(first<herobench_object>()->x, 702);
}

TEST_F(Fountain, TheRightBenchOfTheBenchMansRoomHasNoSeat) {
  start("park02");
  sit_at(506);
  EXPECT_EQ(state().interactitem, 0);
  EXPECT_EQ(count<herobench_object>(), 0);
  EXPECT_EQ(count<hero_object>(), 1);
  sit_at(302);
  ASSERT_EQ(count<herobench_object>(), 1);
  EXPECT_EQ(first<herobench_object>()->x, 302);
}

TEST_F(Fountain, TheWomanReadsHerNoteAndWalksAway) {
  start("park07");
  EXPECT_EQ(count<cloud_base>(), 0);
  ASSERT_TRUE(wait_for_prompt(370));
  press(Key::fire);
  EXPECT_EQ(first<womanfountain_object>()->frame, 1);
  EXPECT_EQ(first<womanfountain_object>()->y, 256);
  const char* note[] = {"I'VE  FOUND  A  NOTE  NEAR  THE  FOUNTAIN!", "IT  READS:  'GOOD  FORTUNE  COMES  TO  THOSE",
                        "WHO  TAKE  THE  TIME  TO  SIT  BACK  AND  ENJOY", "THE  SERENITY  OF  THEIR  SURROUNDINGS.'",
                        "SOUNDS  LIKE  GOOD  ADVICE!"};
  for (const char* text : note) {
    EXPECT_EQ(line(), text);
    press(Key::fire);
  }
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(first<womanfountain_object>()->hspeed, 2);
  steps_until([&] { return count<womanfountain_object>() == 0; });
  steps();
  EXPECT_EQ(state().boypark, 1);
}

TEST_F(Fountain, ARestOfFiveHundredStepsSendsTheWomanAwayUnread) {
  start("park07");
  sit_at(102);
  steps(498);
  EXPECT_EQ(count<block2_object>(), 1);
  steps(2);
  EXPECT_EQ(count<block2_object>(), 0);
  EXPECT_TRUE(first<womanfountain_object>()->shows("womanfountainwalk_sprite"));
}

// The coin comes 1000 steps into the rest (999 when the counter was made a step before he
// sat): from the spout on the side of his bench, drifting towards it.
TEST_F(Fountain, ThePatientSitterGetsOneCoinFromTheSpoutOnHisSide) {
  struct Case {
    double bench, spout, drift;
  };
  for (const Case c : {Case{102, 344, -2}, Case{702, 452, 2}}) {
    start("park07");
    sit_at(c.bench);
    const int waited = steps_until([&] { return count<coinfountain_object>() == 1; }, 1100);
    EXPECT_GE(waited, 998);
    EXPECT_LE(waited, 1000);
    const auto* coin = first<coinfountain_object>();
    EXPECT_EQ(coin->xstart, c.spout);
    EXPECT_EQ(coin->hspeed, c.drift);
    EXPECT_EQ(room()->fountaincoin, 1);
    steps(200);
    EXPECT_EQ(coin->hspeed, 0);  // it lies still
    // He collects it only once he stands.
    const double coins = state().coins;
    press(Key::fire);
    hero()->x = coin->x;
    steps(2);
    EXPECT_EQ(state().coins, coins + 1);
    // No second coin, even after a visit elsewhere.
    enter("park01");
    enter("park07");
    sit_at(c.bench);
    steps(1100);
    EXPECT_EQ(count<coinfountain_object>(), 0);
    EXPECT_EQ(count<fountaincounter_object>(), 0);
  }
}

TEST_F(Fountain, StandingUpBeforeTheThousandthStepGivesNothing) {
  start("park07");
  sit_at(102);
  steps(990);
  press(Key::fire);
  steps(20);
  EXPECT_EQ(count<coinfountain_object>(), 0);
  sit_at(102);
  steps(990);
  EXPECT_EQ(count<coinfountain_object>(), 0);
  steps(20);
  EXPECT_EQ(count<coinfountain_object>(), 1);
}

// Each spout throws twelve drops a step, carried by one object each: about thirty steps of
// them are in the air, sixty objects rather than seven hundred.
TEST_F(Fountain, TheFountainsDropsFallBackIntoThePondAndStayBounded) {
  start("park07");
  steps(100);
  const int throws = count<fountain_drop>();
  EXPECT_GE(throws, 2 * 28);
  EXPECT_LE(throws, 2 * 32);
  for (engine::Instance* i : world.all(engine::kind_id<fountain_drop>())) {
    const auto& spray = *static_cast<fountain_drop*>(i);
    const double way = spray.is<fountaindropleft_object>() ? -1 : 1;
    EXPECT_EQ(spray.x, way < 0 ? 344 : 452);
    for (int d = 0; d < fountain_drop::drops; ++d) {
      EXPECT_GE(spray.dropbelow[d], 0);
      EXPECT_LT(spray.dropbelow[d], 10);
      const double speed = spray.dropspeed[d];
      EXPECT_TRUE(speed >= 1 - 1e-9 && speed <= 2.8 + 1e-9) << speed;
      EXPECT_NEAR(std::fmod(speed * 5 + 1e-9, 1), 0, 1e-6) << speed;  // 1, 1.2 ... 2.8
      if (spray.in_air(d)) {
        EXPECT_LE(spray.drop_y(d), 224 + 9.3);  // at most one step's fall below the surface
      }
      EXPECT_NEAR((spray.drop_x(d) - spray.x) * way, speed * spray.fallsteps, 1e-9);
    }
  }
}

// A drop is drawn where a falling thing would be, step by step, until the step that finds
// it below the surface: from y 91 at the least, 29 steps of motion under a gravity of 0.3.
TEST_F(Fountain, ADropFallsLikeAThingUnderGravity) {
  start("park07");
  auto* spray = static_cast<fountain_drop*>(create("fountaindropright_object", 452, 91));
  for (int d = 0; d < fountain_drop::drops; ++d) spray->dropbelow[d] = 0, spray->dropspeed[d] = 2;
  double fy = 91, fvspeed = 0;
  int drawn = 0;
  while (count<fountain_drop>() > 0 && drawn < 100) {
    const engine::InstanceId id = spray->id();
    steps();
    if (!world.find(id)) break;
    fvspeed += 0.3;
    fy += fvspeed;
    if (!spray->in_air(0)) break;
    EXPECT_NEAR(spray->drop_y(0), fy, 1e-9);
    ++drawn;
  }
  EXPECT_EQ(drawn, 30);
}

// The spray's drops, the rest counter and the seated hero are all part of a saved game: a
// game loaded in the middle of a rest goes on exactly as the one saved.
TEST_F(Fountain, ASavedRestGoesOnAfterLoadingAsItWould) {
  start("park07");
  sit_at(102);
  steps(600);
  const std::string saved = world.save_state();
  steps(450);
  ASSERT_EQ(count<coinfountain_object>(), 1);
  const std::string later = world.save_state();
  ASSERT_TRUE(world.load_state(saved));
  steps();  // the load takes effect at the end of the step
  EXPECT_EQ(world.save_state(), saved);
  steps(450);
  EXPECT_EQ(world.save_state(), later);
}

// ---------------------------------------------------------------- the toy boat

TEST_F(Fountain, TheBoyJumpsOncePerArrivalOfHisBoat) {
  start("home03");
  state().everwon_log = 1;
  enter("park07");
  remove_woman_and_walk_round();
  ASSERT_EQ(count<parkboat_object>(), 1);
  ASSERT_EQ(count<parkboy_object>(), 1);
  auto* boat = first<parkboat_object>();
  auto* boy = first<parkboy_object>();
  EXPECT_EQ(boat->x, 473);  // made at 472, it sails on in the step it is made
  clear_sounds();
  const int arrive = steps_until([&] { return boat->hspeed == 0; }, 200);
  EXPECT_EQ(arrive, 100);  // at 572 after 99 moves, stopped by the next step
  EXPECT_TRUE(boy->shows("boyboatjumpleft_sprite"));
  steps_until([&] { return boat->shows("parkboatleft_sprite"); }, 30);
  EXPECT_EQ(times_played("jump_sound"), 1);
  // He lands where he jumped, waits, and runs to the far bank long before the boat.
  const int ran = steps_until([&] { return boy->shows("boyboatright_sprite"); }, 400);
  EXPECT_EQ(boy->x, 200);
  EXPECT_EQ(boy->y, 252);
  const int boat_on = steps_until([&] { return boat->hspeed == 0; }, 400);
  EXPECT_GT(boat_on, 100);
  EXPECT_LE(ran, 180);  // the jump, the wait and the run: 179 steps against the boat's 344
  EXPECT_TRUE(boy->shows("boyboatjumpright_sprite"));
  EXPECT_EQ(times_played("jump_sound"), 2);
  steps(40);
  EXPECT_TRUE(boat->shows("parkboatright_sprite"));
  EXPECT_EQ(times_played("jump_sound"), 2);
  EXPECT_GE(boy->y, 252 - 63 - 1);
}

}  // namespace
}  // namespace park_test
