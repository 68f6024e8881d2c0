/*
 * Plays the park's encounters with its people headless: each test starts a room, places the hero,
 * steps the world and checks sprites, speeds, talk zones and saved state. A talk needs the hero in
 * the zone and then a press of fire, after which further presses turn the lines until he is free.
 * The dog owner's story spans rooms through state().manpark, which climbs from 1 to 5 as park04,
 * park03 and then park01 are visited in that order. Many step counts sit right at a change, so an
 * added step can break a test.
 */
#include "core/bus/bus.h"
#include "districts/park/controllers.h"
#include "park_fixture.h"

namespace park_test {
namespace {

using namespace coinville;
using engine::Key;

using People = Park;

// ---------------------------------------------------------------- the man who missed the bus

TEST_F(People, TheBusManStopsScratchesAndStrollsOffUnlessTheHeroTalks) {
  start("park01");
  ASSERT_EQ(count<busman_object>(), 1);
  auto* man = first<busman_object>();
  EXPECT_TRUE(man->shows("busmanrun_sprite"));
  // He still runs after 49 steps and the fiftieth swaps the sprite, so the two checks pin the
  // change to a single step.
  steps(49);
  EXPECT_EQ(man->hspeed, 6);
  steps();
  EXPECT_TRUE(man->shows("busmanstop_sprite"));
  steps(30);
  EXPECT_EQ(man->hspeed, 0);
  EXPECT_NEAR(man->x, 260, 10);
  ASSERT_EQ(count<block2_object>(), 1);
  // The zone lies 70 px to his right: stopped near 260, he can be spoken to around 330, which is
  // where the next test puts the hero.
  EXPECT_EQ(first<block2_object>()->x, man->x + 70);
  steps(50);
  EXPECT_TRUE(man->shows("busmanscratch_sprite"));
  steps(100);
  EXPECT_TRUE(man->shows("busmanwalk_sprite"));
  // The zone moves at his own walking speed of 2, so it stays beside him while he strolls off.
  EXPECT_EQ(first<block2_object>()->hspeed, 2);
  // Never spoken to, he leaves with his zone; the talk is lost and he is not sent again.
  steps_until([&] { return count<busman_object>() == 0; });
  EXPECT_EQ(count<block2_object>(), 0);
  enter("park02");
  enter("park01");
  steps(10);
  EXPECT_EQ(count<busman_object>(), 0);
  EXPECT_EQ(first<park01control_object>()->manbus, 1);
}

TEST_F(People, ATalkHoldsTheBusManUntilItsLastLine) {
  start("park01");
  ASSERT_TRUE(wait_for_prompt(330));
  steps(60);  // he scratches his head now
  press(Key::fire);
  auto* man = first<busman_object>();
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_TRUE(hero()->shows("herostandleft_sprite"));
  EXPECT_TRUE(man->shows("busmanstand_sprite"));
  // Left alone he walks off 100 steps into his scratching, so 400 steps would expose a timer still
  // running during the talk.
  steps(400);  // however long the talk lasts
  EXPECT_TRUE(man->shows("busmanstand_sprite"));
  EXPECT_EQ(man->hspeed, 0);
  EXPECT_EQ(count<talkarrow1_object>(), 1);
  // The press that opened the talk is not counted here; the sixth one after it frees the hero.
  EXPECT_EQ(talk_through(), 6);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_TRUE(man->shows("busmanwalk_sprite"));
  EXPECT_EQ(man->hspeed, 2);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
}

// ---------------------------------------------------------------- OSCAR and his owner

TEST_F(People, TheDogRunsOffInTheTalkAndTheChaseInTheBusStopNeverEnds) {
  start("park01");  // off the bus: the bus man comes running and stands there with his room
  steps(100);
  // The visit to park04 must come first: it sets manpark to 1, and park03 then brings the man and
  // his dog and sets 2.
  enter("park04");
  steps();
  EXPECT_EQ(state().manpark, 1);
  enter("park03");
  steps();
  EXPECT_EQ(state().manpark, 2);
  ASSERT_EQ(count<parkman_object>(), 1);
  ASSERT_EQ(count<parkdog_object>(), 1);
  EXPECT_EQ(first<parkdog_object>()->x, first<parkman_object>()->x - 140);
  ASSERT_TRUE(wait_for_prompt(200));
  press(Key::fire);
  EXPECT_TRUE(first<parkdog_object>()->shows("mazedogsit_sprite"));
  // With the opening press this makes twelve, and the twelfth brings the call that sends the dog
  // running.
  for (int i = 0; i < 11; ++i) press(Key::fire);
  EXPECT_EQ(line(), "OSCAR!  COME  BACK  HERE!");
  EXPECT_EQ(state().manpark, 3);
  EXPECT_EQ(first<parkdog_object>()->hspeed, -6);
  EXPECT_EQ(first<parkman_object>()->frame, 1);
  steps(10);
  EXPECT_EQ(first<parkman_object>()->frame, 2);  // his second call
  press(Key::fire);
  EXPECT_EQ(state().manpark, 4);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(first<parkman_object>()->hspeed, -6);
  steps(200);
  EXPECT_EQ(count<parkman_object>() + count<parkdog_object>(), 0);

  // The chase starts 200 steps after the first step in park01 without the bus man.
  enter("park01");
  steps();
  // The count holds at 4 as long as the bus man is still in park01; it moves to 5 only once he has
  // gone.
  EXPECT_EQ(state().manpark, 4);
  hero()->x = 700;
  steps_until([&] { return count<busman_object>() == 0; });
  steps();
  EXPECT_EQ(state().manpark, 5);
  steps(200);
  ASSERT_EQ(count<parkdog_object>(), 1);
  EXPECT_EQ(first<parkdog_object>()->hspeed, 6);
  steps(100);
  ASSERT_EQ(count<parkman_object>(), 1);
  // Dog and owner run at the same 6 px a step, so the gap between them never closes.
  EXPECT_EQ(first<parkman_object>()->hspeed, 6);
  // The dog is back from the right 300 steps after it left, heading left.
  steps_until([&] { return count<parkdog_object>() == 0; });
  const int back = steps_until([&] { return count<parkdog_object>() == 1; });
  EXPECT_EQ(back, 300);
  EXPECT_EQ(first<parkdog_object>()->hspeed, -6);
}

TEST_F(People, APressWithinTenStepsOfTheCallSendsTheManOffAtOnce) {
  start("park03");
  // Set by hand, this replaces the walk through park04 that the test above makes.
  state().manpark = 1;
  steps();
  ASSERT_TRUE(wait_for_prompt(200));
  press(Key::fire);
  for (int i = 0; i < 11; ++i) press(Key::fire);
  press(Key::fire);
  EXPECT_TRUE(first<parkman_object>()->shows("parkmanrunleft_sprite"));
  // Twelve steps go past the ten after which his second call would show, so that pending change
  // must not replace the running sprite.
  steps(12);
  EXPECT_TRUE(first<parkman_object>()->shows("parkmanrunleft_sprite"));
}

TEST_F(People, UntalkedToTheManAndHisDogWalkOnAndNothingFollows) {
  start("park03");
  state().manpark = 1;
  hero()->x = 700;
  steps(700);
  EXPECT_EQ(count<parkman_object>() + count<parkdog_object>() + count<block2_object>(), 0);
  // The talk is what raises the count to 3 and 4, so without it the story stays at 2.
  EXPECT_EQ(state().manpark, 2);
}

// ---------------------------------------------------------------- the picnic

TEST_F(People, AmySetsHerPiecesOfPieDownAndWalksBack) {
  start("home03");  // the won apple catching is long cleared here; its lasting record stays
  state().everwon_catch = 1;
  enter("park05");
  steps();
  EXPECT_EQ(state().applepie, 1);
  steps(49);
  EXPECT_EQ(count<womanpie_object>(), 0);
  steps();
  ASSERT_EQ(count<womanpie_object>(), 1);
  // Both conditions matter: the eighth piece may be down while she is still walking out to the
  // left, and she turns back only beyond -100.
  steps_until([&] { return count<piesmall_object>() == 8 && first<womanpie_object>()->x < -100; }, 2000);
  std::vector<double> xs;
  for (engine::Instance* piece : world.all(engine::kind_id<piesmall_object>())) {
    xs.push_back(piece->x);
    EXPECT_EQ(piece->y, 238);
  }
  // The comparison covers order as well as place: pieces are listed from right to left, in pairs
  // 32 px apart, such as 748 and 716.
  EXPECT_EQ(xs, (std::vector<double>{748, 716, 580, 548, 248, 216, 80, 48}));
  steps();
  ASSERT_EQ(count<block2_object>(), 1);
  EXPECT_TRUE(first<womanpie_object>()->shows("womancatchwalkright_sprite"));
  ASSERT_TRUE(wait_for_prompt(300));
  press(Key::fire);
  EXPECT_EQ(first<womanpie_object>()->hspeed, 0);
  EXPECT_EQ(line(), "THIS  PICNIC  IS  A  HUGE  SUCCESS!");
  EXPECT_EQ(talk_through(), 2);
  EXPECT_EQ(first<womanpie_object>()->hspeed, 2);
  // Later visits bring nothing new; the pieces stay.
  steps_until([&] { return count<womanpie_object>() == 0; });
  enter("park04");
  enter("park05");
  // On the first visit she came after 50 steps, so 100 are enough to show that she stays away.
  steps(100);
  EXPECT_EQ(count<womanpie_object>(), 0);
  EXPECT_EQ(count<piesmall_object>(), 8);
}

// ---------------------------------------------------------------- the farmer and the snails

TEST_F(People, TheFarmerTalksOnceAndTurnsBackToHisTractor) {
  start("park09");
  auto* farmer = first<farmer_object>();
  ASSERT_NE(farmer, nullptr);
  ASSERT_TRUE(wait_for_prompt(540));
  EXPECT_GE(hero()->x, 532);
  press(Key::fire);
  EXPECT_TRUE(farmer->shows("farmerturn_sprite"));
  steps(10);
  EXPECT_TRUE(farmer->shows("farmerright_sprite"));
  // Facing left he scratches after 200 steps, so 300 would reveal a cycle that ran on through the
  // talk.
  steps(300);  // his own cycle stands still meanwhile
  EXPECT_TRUE(farmer->shows("farmerright_sprite"));
  EXPECT_EQ(line(), "I'M  SORRY  FOR  BLOCKING  THE  ROAD!");
  EXPECT_EQ(talk_through(), 3);
  EXPECT_TRUE(farmer->shows("farmerturn_sprite"));
  steps(10);
  EXPECT_TRUE(farmer->shows("farmerleft_sprite"));
  steps(199);
  EXPECT_TRUE(farmer->shows("farmerleft_sprite"));
  steps();
  EXPECT_TRUE(farmer->shows("farmerscratch_sprite"));
  // No zone is left: fire beside him again does nothing.
  press(Key::fire);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(count<block2_object>(), 0);
}

TEST_F(People, TwoSnailsCreepToAndFroChangingHeightsAtTheEdges) {
  for (int seed = 0; seed < 6; ++seed) {
    // Seeding comes before start, so each pass places the snails from a different known seed.
    world.random().reseed(seed);
    start("park09");
    auto* near = first<snail1_object>();
    auto* far = first<snail2_object>();
    ASSERT_TRUE(near && far);
    EXPECT_EQ(near->y, 270);
    EXPECT_EQ(far->y, 266);
    // The inequality of the two tests acts as an exclusive or: 100 and 700 pass, 100 and 300 do
    // not.
    EXPECT_TRUE((near->x < 400) != (far->x < 400));  // opposite halves
    for (engine::Instance* snail : {static_cast<engine::Instance*>(near), static_cast<engine::Instance*>(far)})
      EXPECT_TRUE(snail->shows(snail->x < 400 ? "snailright_sprite" : "snailleft_sprite"));
  }
  // A snail leaving at the left comes back as the other kind, creeping right.
  auto* snail = first<snail1_object>();
  snail->x = -16;
  snail->set_sprite("snailleft_sprite");
  steps_until([&] { return count<snail1_object>() == 0; }, 100);
  // One is the far snail already there, the other the replacement, so the loop below looks through
  // both for the newcomer.
  ASSERT_EQ(count<snail2_object>(), 2);
  bool turned = false;
  for (engine::Instance* s : world.all(engine::kind_id<snail2_object>()))
    turned = turned || (s->x == -20 && s->y == 266 && s->shows("snailright_sprite"));
  EXPECT_TRUE(turned);
}

}  // namespace
}  // namespace park_test
