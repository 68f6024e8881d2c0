/*
 * Plays the park's animal count from the bench man's offer through the parade to the guess, the
 * result and a retry, then checks the parade's odds and the animals' movements by themselves. The
 * helpers build on one another: start_talk, accept_from_start and wait_for_return lead to the
 * question, and answer and wait_for_result finish the count. The man's talk number marks the place
 * in the conversation, while the control object holds the true count and the guess. Several Parade
 * tests create animals directly, so that one behaviour can be watched without a whole count.
 */
#include <cmath>
#include <map>
#include <set>

#include "core/coins.h"
#include "core/ending/closing_pictures.h"
#include "districts/park/animal_count/animal_count.h"
#include "districts/park/animals/animals.h"
#include "park_fixture.h"

namespace park_test {
namespace {

using namespace coinville;
using engine::Key;

// A won count is expected to show the frame after it, 17, and a lost one
// closing_pictures::not_won_frame.
constexpr int count_picture = 16;  // the closing picture of the animal count

// The helpers press fixed numbers of keys, so a line added to or removed from the man's talk
// shifts the later presses onto the wrong line or answer.
class AnimalCount : public Park {
 protected:
  // Dereferences the lookup directly, so it may be called only while the man exists, that is in
  // park02.
  park02control_object& man() { return *first<park02control_object>(); }
  // Null before the parade is set up and again once the result is settled; the tests wait on both
  // changes, so they need the pointer rather than a reference.
  spotcontrol_object* control() { return first<spotcontrol_object>(); }

  // With n at 0 nothing is pressed, which answer() relies on when the wanted number is already
  // showing.
  void press_times(Key k, int n) {
    for (int i = 0; i < n; ++i) press(k);
  }
  // The hero at the man's talk zone presses fire.
  void start_talk() {
    // The hero is put in the zone by hand, so a step has to run there before fire is pressed. A
    // freeze of 1 confirms that the talk has taken hold of him.
    hero()->x = bench_man_zone_x;
    steps();
    press(Key::fire);
    ASSERT_EQ(hero()->freeze, 1);
  }
  // From the first line of an offer, through the question to the launch.
  void accept_from_start() {
    press_times(Key::fire, 7);  // to the question
    press(Key::fire);           // YES, where the pointer starts
    press_times(Key::fire, 4);  // to the launch
  }
  // Steps until the hero stands before the man again.
  void wait_for_return() {
    // The hero object is gone from the launch until the walk back ends, so its return marks the
    // end of the parade. Call this only after the launch, while there is no hero.
    steps_until([&] { return hero() != nullptr; }, 3000);
    ASSERT_NE(hero(), nullptr);
  }
  // A whole count: the offer accepted, the parade watched, the hero back at the question.
  void play_count() {
    // On return the man is asking for the number and the control still exists, which answer()
    // needs.
    start("park02");
    start_talk();
    accept_from_start();
    wait_for_return();
  }
  // From the question: Right or Left to `number`, then fire confirms it.
  void answer(double number) {
    // The guess ignores Left and Right until this press. It starts at 10, so for 13 the loop
    // presses Right three times and for 8 it presses Left twice. The path never wraps round, as it
    // goes straight from one number to the other.
    press(Key::fire);  // the question gives way to the guess
    const double from = control()->heroguess;
    press_times(number > from ? Key::right : Key::left, int(std::abs(number - from)));
    press(Key::fire);
  }
  void wait_for_result() {
    // The control goes away when the result banner is over. The one step after it lets the tests
    // see the man's next line, and it also takes one off any timer started by then.
    steps_until([&] { return control() == nullptr; }, 200);
    steps();
  }
};

// Follows both branches of the offer: NO leaves the man at talk 11, from which a shorter greeting
// joins the first offer again at its YES or NO, talk 7.
TEST_F(AnimalCount, ANoEndsTheOfferAndTheNextTalkLeadsBackToTheQuestion) {
  start("park02");
  start_talk();
  EXPECT_EQ(line(), "ZZZZZZZZ...HUH?");
  EXPECT_EQ(hero()->sprite_name(), "herostandleft_sprite");
  press_times(Key::fire, 6);
  EXPECT_EQ(line(), "WOULD  YOU  LIKE  TO  GIVE  IT  A  TRY?");
  press(Key::fire);
  EXPECT_EQ(count<arrow_object>(), 1);
  press(Key::right);
  press(Key::fire);
  EXPECT_EQ(man().answer, 2);
  press_times(Key::fire, 2);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(man().talk, 11);
  EXPECT_EQ(man().answer, 0);
  EXPECT_EQ(man().select, 0);
  // The talk zone has to be back in its place, or the second start_talk below would find nothing
  // to fire at.
  ASSERT_EQ(count<block2_object>(), 1);
  EXPECT_EQ(first<block2_object>()->x, bench_man_zone_x);
  EXPECT_EQ(count<talkarrow1_object>(), 0);

  start_talk();
  EXPECT_EQ(line(), "ZZZZZZZZ...HUH?");
  press(Key::fire);
  EXPECT_EQ(line(), "OH,  IT'S  YOU  AGAIN!");
  press(Key::fire);
  EXPECT_EQ(line(), "WOULD  YOU  LIKE  TO  COUNT  THE  ANIMALS  NOW?");
  clear_sounds();
  press(Key::fire);
  EXPECT_EQ(man().talk, 7);
  EXPECT_EQ(times_played("talk_sound"), 1);
  steps();
  EXPECT_TRUE(drew("YES"));
  EXPECT_EQ(count<arrow_object>(), 1);
  // A YES now launches the count, once.
  press(Key::fire);
  press_times(Key::fire, 4);
  EXPECT_EQ(count<spotherointro_object>(), 1);
  EXPECT_EQ(count<hero_object>(), 0);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  EXPECT_EQ(man().spotherocreate, 1);
  // The launch has set spotherocreate to 1; thirty more steps show that no second walking hero is
  // made while it stays so.
  steps(30);
  EXPECT_EQ(count<spotherointro_object>(), 1);
}

TEST_F(AnimalCount, TheHeroSitsWatchesTheTimeRunOutAndWalksBackToTheQuestion) {
  start("park02");
  start_talk();
  accept_from_start();
  steps_until([&] { return count<spothero_object>() == 1; }, 200);
  EXPECT_EQ(first<spothero_object>()->x, count_seat_x);
  EXPECT_EQ(first<spothero_object>()->y, count_seat_y);
  // Sitting down does not yet start the play; spotplay turns 1 only with the control, which comes
  // later.
  EXPECT_EQ(state().spotplay, 0);
  steps_until([&] { return control() != nullptr; }, 200);
  EXPECT_EQ(state().spotplay, 1);
  EXPECT_EQ(man().talk, 12);

  // "GET  READY": nothing for 4 steps, then red and yellow in turn, for 150 steps.
  std::vector<int> colours;  // blue-green-red, 0 for none
  // One reading a step: three blanks, four reds, four yellows, then red again. A missing banner is
  // noted as 0, so the blank steps can be compared in the same list.
  for (int i = 0; i < 12; ++i) {
    steps();
    const engine::DrawRecord* banner = drawn("GET  READY");
    colours.push_back(banner ? banner->color : 0);
  }
  // Red is the lowest byte, so 255 is pure red, and 65535 is 255 + 255 * 256, red and green
  // together, which gives yellow.
  constexpr int red = 255, yellow = 65535;
  const std::vector<int> expected = {0,      0,      0,      red,    red,    red,
                                     red,    yellow, yellow, yellow, yellow, red};
  EXPECT_EQ(colours, expected);
  steps_until([&] { return count<spotpattern_object>() == 1; }, 200);
  // The time falls by 5 a step. 5995 is 1199 * 5, so after 1198 more steps 5 is left, and the step
  // after that brings it to 0.
  EXPECT_EQ(first<spotpattern_object>()->spottime, 5995);
  ASSERT_EQ(count<spotbar_object>(), 1);
  EXPECT_FALSE(drew("GET  READY"));
  EXPECT_TRUE(drew("TIME"));

  // 1200 steps after the parade began the time is up: the bar shows 59, then 60.
  steps(1198);
  EXPECT_EQ(count<spotheroend_object>(), 0);
  steps();
  EXPECT_EQ(first<spotpattern_object>()->spottime, 0);
  EXPECT_EQ(first<spotbar_object>()->frame, 59);
  EXPECT_EQ(count<spothero_object>(), 0);
  ASSERT_EQ(count<spotheroend_object>(), 1);
  steps();
  EXPECT_EQ(first<spotbar_object>()->frame, 60);

  wait_for_return();
  EXPECT_EQ(count<spotbar_object>(), 0);
  EXPECT_EQ(count<spotpattern_object>(), 0);
  EXPECT_EQ(hero()->x, 602);
  EXPECT_EQ(hero()->y, 256);
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_EQ(hero()->sprite_name(), "herostandleft_sprite");
  steps();
  EXPECT_EQ(line(), "SO,  HOW  MANY  ANIMALS  DID  YOU  COUNT?");
  EXPECT_EQ(count<talkarrow1_object>(), 1);
}

// The range closes on itself: nine presses of Left take 10 to 1, one more gives 20, and Right from
// 20 gives 1 again. Each of these moves plays the select sound once.
TEST_F(AnimalCount, TheGuessRunsFromOneToTwentyAndRoundAgain) {
  play_count();
  press(Key::right);  // not yet at the guess
  EXPECT_EQ(control()->heroguess, 10);
  clear_sounds();
  press(Key::fire);
  EXPECT_EQ(man().talk, 13);
  EXPECT_EQ(times_played("talk_sound"), 1);
  steps();
  EXPECT_TRUE(drawn("10") && drawn("10")->y == 362);
  EXPECT_EQ(count<arrows_object>(), 1);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  press_times(Key::left, 9);
  EXPECT_EQ(control()->heroguess, 1);
  clear_sounds();
  press(Key::left);
  EXPECT_EQ(control()->heroguess, 20);
  EXPECT_EQ(times_played("select1_sound"), 1);
  press(Key::right);
  EXPECT_EQ(control()->heroguess, 1);
  EXPECT_EQ(times_played("select1_sound"), 2);
  // The confirming press plays no talk sound.
  clear_sounds();
  // Confirming takes the arrows away and sets endgame, but the control stays for the banner.
  press(Key::fire);
  EXPECT_EQ(times_played("talk_sound"), 0);
  EXPECT_EQ(count<arrows_object>(), 0);
  EXPECT_EQ(control()->endgame, 1);
}

TEST_F(AnimalCount, ARightNumberWinsOneCoinAndTheAnimalsRoamFromThen) {
  play_count();
  // The true count is read from the control, as the parade is random; its limits are those the
  // odds test below works out.
  const double seen = control()->animalcount;
  EXPECT_GE(seen, 8);
  EXPECT_LE(seen, 15);
  answer(seen);
  EXPECT_EQ(control()->spotresult, 1);
  steps();
  ASSERT_TRUE(drawn("CHALLENGE  COMPLETED"));
  EXPECT_EQ(drawn("CHALLENGE  COMPLETED")->color, 255);
  // Fire during the banner changes nothing; the man shows nothing and has no arrow.
  press_times(Key::fire, 3);
  EXPECT_EQ(man().talk, 14);
  EXPECT_EQ(line(), "");
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  // The result is held back until the banner is over, so gamespot is still 0 here although
  // spotresult is already 1.
  EXPECT_EQ(state().gamespot, 0);
  wait_for_result();
  EXPECT_EQ(state().gamespot, 1);
  EXPECT_EQ(state().animal, 1);
  // The roaming timer is set to 1000 when the control goes, and the last step of wait_for_result
  // has taken one off.
  EXPECT_EQ(man().timer[park02control_object::roaming_timer], 1000 - 1);
  EXPECT_EQ(line(), "NICE  JOB!");
  EXPECT_EQ(count<talkarrow1_object>(), 1);
  EXPECT_EQ(closing_pictures::frame_of(&state(), count_picture), count_picture + 1);

  talk_through();
  EXPECT_EQ(man().talk, 19);
  EXPECT_EQ(count<coin_object>(), 1);
  EXPECT_EQ(count<block2_object>(), 1);
  // The coin falls in front of the bench man, never behind his legs.
  const std::string sleeper = first<manspot_object>()->sprite_name();
  for (int i = 0; i < 60; ++i) {
    steps();
    std::vector<std::string> order;
    // The records are in drawing order, so a later name covers an earlier one. The coin has to
    // come after the sleeper; if the sleeper were not drawn at all, find would give the end of the
    // list and the check would fail too.
    for (const engine::DrawRecord& r : world.canvas().records()) order.push_back(r.name);
    const auto coin = std::ranges::find(order, "coin_sprite");
    ASSERT_NE(coin, order.end()) << i;
    ASSERT_LT(std::ranges::find(order, sleeper), coin) << i;
  }
  // Every later talk is one drowsy line, and no second coin falls.
  for (int i = 0; i < 2; ++i) {
    start_talk();
    EXPECT_EQ(line(), "ZZZZZZZZ...");
    // One line takes one press to talk through, and the hero is free again for the next round.
    EXPECT_EQ(talk_through(), 1);
  }
  EXPECT_EQ(count<coin_object>(), 1);
}

TEST_F(AnimalCount, AWrongNumberLosesAndARetryStartsAFreshCount) {
  play_count();
  // One more than the truth is always wrong, but 20 has no number above it in the guess, so 1 is
  // taken there: a count of 12 gives 13, a count of 20 gives 1.
  const double wrong = control()->animalcount == 20 ? 1 : control()->animalcount + 1;
  answer(wrong);
  steps();
  EXPECT_TRUE(drew("CHALLENGE  FAILED"));
  wait_for_result();
  EXPECT_EQ(state().gamespot, 2);
  EXPECT_EQ(line(), "TOO  BAD!");
  press(Key::fire);
  EXPECT_EQ(line(), "BETTER  LUCK  NEXT  TIME!");
  press_times(Key::fire, 1);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(man().talk, 17);
  // Back from 1, so that the retry below can launch the hero again.
  EXPECT_EQ(man().spotherocreate, 0);
  EXPECT_EQ(count<coin_object>(), 0);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  EXPECT_EQ(closing_pictures::frame_of(&state(), count_picture), closing_pictures::not_won_frame);

  // NO to the retry: two lines and back to 17.
  start_talk();
  EXPECT_EQ(line(), "ZZZZZZZZ...HUH?");
  press_times(Key::fire, 2);
  EXPECT_EQ(line(), "WOULD  YOU  LIKE  TO  GIVE  IT  ANOTHER  TRY?");
  press(Key::fire);
  EXPECT_EQ(count<arrow_object>(), 1);
  press(Key::right);
  press(Key::fire);
  EXPECT_EQ(man().talk, 21);
  EXPECT_EQ(state().gamespot, 2);
  press_times(Key::fire, 2);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(man().talk, 17);

  // YES to the retry erases the wrong result and runs the offer's YES to a new launch.
  start_talk();
  press_times(Key::fire, 3);
  press(Key::fire);
  // The retry clears gamespot from 2 to 0 and goes on at talk 8, the same place a first YES leads
  // to; from there the usual four presses reach the launch.
  EXPECT_EQ(state().gamespot, 0);
  EXPECT_EQ(state().spotplay, 0);
  EXPECT_EQ(man().talk, 8);
  EXPECT_EQ(line(), "WONDERFUL!  LET'S  BEGIN  THEN!");
  press_times(Key::fire, 4);
  EXPECT_EQ(count<spotherointro_object>(), 1);
  steps_until([&] { return control() != nullptr; }, 300);
  // The new control carries nothing over from the lost count: the guess is 10 again and the
  // animals are counted from 0.
  EXPECT_EQ(control()->heroguess, 10);
  EXPECT_EQ(control()->animalcount, 0);
  // The loss stays on record although gamespot was cleared, and the won picture at the end shows
  // that it does not stand in the way of a later win.
  EXPECT_EQ(state().everlost_spot, 1);
  wait_for_return();
  EXPECT_EQ(state().gamespot, 0);
  steps();
  EXPECT_EQ(line(), "SO,  HOW  MANY  ANIMALS  DID  YOU  COUNT?");
  EXPECT_EQ(count<talkarrow1_object>(), 1);
  answer(control()->animalcount);
  wait_for_result();
  EXPECT_EQ(state().gamespot, 1);
  EXPECT_EQ(line(), "NICE  JOB!");
  EXPECT_EQ(closing_pictures::frame_of(&state(), count_picture), count_picture + 1);
}

// ---------------------------------------------------------------- the parade

TEST(AnimalParade, EveryPatternSendsEightToFifteenAnimalsWithTheseOddsAndOnePigeonAndHorseAtMost) {
  // Per pattern, the 768 equally likely draws of the seven varieties and the two flocks.
  const std::map<int, int> expected = {{8, 8},    {9, 48},   {10, 128}, {11, 200},
                                       {12, 200}, {13, 128}, {14, 48},  {15, 8}};
  // 128 sets of varieties, 3 sizes of the first flock and 2 of the second make 128 * 3 * 2 = 768
  // draws, and each pattern must give the same table of totals.
  for (int pattern = 1; pattern <= 4; ++pattern) {
    std::map<int, int> totals;
    for (int varieties = 0; varieties < 128; ++varieties)
      for (int first_flock = 1; first_flock <= 3; ++first_flock)
        for (int second_flock = 2; second_flock <= 3; ++second_flock) {
          int total = 0, pigeons = 0, horses = 0, v = 0;
          for (int moment = 0; moment < parade::moments; ++moment) {
            // Moment 3 draws no variety of its own and keeps that of moment 2, so the moments
            // after it use the bit one lower. With varieties at 5, binary 101, moments 0 to 4 get
            // 2, 1, 2, 2, 1.
            if (moment != 3) v = (varieties >> (moment < 3 ? moment : moment - 1) & 1) + 1;
            // Only moments 1 and 5 send a flock; the first has one to three birds and the second
            // two or three.
            const int flock = moment == 1 ? first_flock : moment == 5 ? second_flock : 0;
            total += parade::animals_at(moment, pattern, v, flock);
            pigeons += parade::animals_at(moment, pattern, v, flock, parade::animal::pigeon);
            horses += parade::animals_at(moment, pattern, v, flock, parade::animal::horse);
          }
          ++totals[total];
          EXPECT_LE(pigeons, 1);
          EXPECT_LE(horses, 1);
        }
    // Comparing whole maps also catches a total outside 8 to 15, which would appear as an extra
    // key.
    EXPECT_EQ(totals, expected) << "pattern " << pattern;
  }
}

// Adds to the count's helpers a way to watch which animals really cross the screen, apart from the
// number the control keeps.
class Parade : public AnimalCount {
 protected:
  struct Seen {
    std::string kind;
    bool from_left;
  };
  // Runs a count to the hero's return and notes every animal of it as it first shows up.
  std::vector<Seen> watch_count(int seed) {
    // The seed is set after the room opens but before its first step, so a seed gives the same
    // parade each time, whatever was drawn earlier.
    open("park02");
    world.random().reseed(uint64_t(seed));
    steps();
    start_talk();
    accept_from_start();
    std::vector<Seen> seen;
    std::set<engine::InstanceId> known;
    while (!hero()) {
      steps();
      for (engine::Instance* a : world.all(engine::kind_id<spot_animal>())) {
        // An animal is in the room for many steps, but insert reports true only for an id not met
        // before, so it is noted once.
        if (!known.insert(a->id()).second) continue;
        // A pigeon is judged by the half of the screen it first shows in, with 400 as the middle.
        // For the other kinds the direction tells: one moving right has come from the left.
        const bool left = a->is<spotpigeon_object>() ? a->x < 400 : a->hspeed > 0;
        seen.push_back({a->kind_name(), left});
      }
    }
    return seen;
  }
};

TEST_F(Parade, EachKindComesFromOneSideAndEveryAnimalCountsOnce) {
  for (int seed : {1, 2, 3, 4}) {
    const std::vector<Seen> seen = watch_count(seed);
    ASSERT_GE(seen.size(), 8u);
    ASSERT_LE(seen.size(), 15u);
    // The control is still there at the question, so its number can be held against the animals
    // actually seen.
    EXPECT_EQ(control()->animalcount, double(seen.size()));
    std::map<std::string, std::set<bool>> sides;
    for (const Seen& s : seen) sides[s.kind].insert(s.from_left);
    for (const auto& [kind, from] : sides) EXPECT_EQ(from.size(), 1u) << kind;
  }
}

TEST_F(Parade, AFlockOfThreeFromTheLeftKeepsItsPlaces) {
  start("park02");
  create("spotcontrol_object", 0, 0);
  auto* pattern = static_cast<spotpattern_object*>(create("spotpattern_object", 0, 0));
  for (int tries = 0; tries < 50; ++tries) {
    // The flock's size is drawn at random, so the draw is repeated until it is three. Animals and
    // count are cleared before each try, or birds of an earlier try would be mixed into the places
    // and the total.
    world.destroy_all(engine::kind_id<spot_animal>());
    control()->animalcount = 0;
    pattern->birdchoice = 1;
    pattern->on_timer(1);
    if (pattern->birdamount == 3) break;
  }
  ASSERT_EQ(pattern->birdamount, 3);
  std::vector<double> xs, ys;
  for (engine::Instance* b : world.all(engine::kind_id<spotbird_object>())) {
    xs.push_back(b->x);
    ys.push_back(b->y);
  }
  // The birds follow the leader at 70 and 120 px, in the order they were made.
  EXPECT_EQ(xs, (std::vector<double>{-100, -170, -220}));
  for (double y : ys) EXPECT_TRUE(y >= 60 && y < 100) << y;
  EXPECT_EQ(control()->animalcount, count<spot_animal>());
}

TEST_F(Parade, ADucksRippleStaysWithItsOwnDuck) {
  start("park02");
  create("spotcontrol_object", 0, 0);
  auto* from_left = create("spotduck_object", -100, 334);
  auto* from_right = create("spotduck_object", 900, 334);
  EXPECT_EQ(control()->animalcount, 2);  // the ripples count nothing
  steps(140);  // before the control's parade begins
  std::vector<double> ripples;
  for (engine::Instance* r : world.all(engine::kind_id<duckwater_object>()))
    ripples.push_back(r->x);
  // A ripple trails 4 px behind its duck: to the left of the one swimming right, to the right of
  // the one swimming left. Two ducks at once show that neither ripple follows the other's duck.
  EXPECT_EQ(ripples, (std::vector<double>{from_left->x - 4, from_right->x + 4}));
}

TEST_F(Parade, TheHorseHaltsOnceAndThePigeonRestsOnTheBirdBath) {
  start("park02");
  auto* horse = create("spothorse_object", -100, 222);
  const int trot = steps_until([&] { return horse->hspeed == 0; }, 400);
  EXPECT_TRUE(trot >= 100 && trot < 300) << trot;
  EXPECT_EQ(horse->sprite_name(), "horsestandright_sprite");
  const int halt = steps_until([&] { return horse->hspeed != 0; }, 700);
  EXPECT_TRUE(halt >= 200 && halt < 600) << halt;
  EXPECT_EQ(horse->sprite_name(), "horserunright_sprite");
  // It trots on out of the room without a second halt.
  steps_until([&] { return count<spothorse_object>() == 0 || horse->hspeed == 0; }, 1000);
  // The wait above also ends on a second halt, and then the horse would still be counted here.
  EXPECT_EQ(count<spothorse_object>(), 0);

  // The butterfly rises and falls on its way, turning every 20 steps.
  auto* butterfly = create("spotbutterfly_object", -100, 200);
  EXPECT_NEAR(butterfly->direction(), 45, 1e-6);
  EXPECT_NEAR(butterfly->speed(), 3, 1e-6);
  steps(20);
  // Direction 45 climbs and 315 falls by the same slope, so 20 steps of each bring it back to its
  // starting height of 200.
  EXPECT_NEAR(butterfly->direction(), 315, 1e-6);
  steps(20);
  EXPECT_NEAR(butterfly->direction(), 45, 1e-6);
  EXPECT_NEAR(butterfly->y, 200, 1e-6);

  auto* pigeon = static_cast<spotpigeon_object*>(create("spotpigeon_object", 798, 0));
  EXPECT_EQ(pigeon->sprite_name(), "pigeonflyleft_sprite");
  // It comes down from the top right, about 400 px to the left and 215 px down. The few pixels
  // allowed on the height leave room for the landing, which falls on a whole step.
  steps_until([&] { return pigeon->fly == 1; }, 300);
  EXPECT_LE(pigeon->x, 398);
  EXPECT_NEAR(pigeon->y, 215, 4);
  EXPECT_EQ(pigeon->sprite_name(), "pigeonstandleft_sprite");
  const int rest = steps_until([&] { return pigeon->speed() > 0; }, 600);
  EXPECT_TRUE(rest >= 100 && rest < 500) << rest;
  EXPECT_NEAR(pigeon->direction(), 135, 1e-6);
  EXPECT_NEAR(pigeon->speed(), 6, 1e-6);
}

TEST_F(Parade, RoamersCallTheNextOnlyWhileTheRoamingRuns) {
  start("park02");
  create("spotdog_object", 1010, 280);
  // The dog starts beyond the right edge and is gone within these steps, so what its leaving does
  // to the man's timer can be read at once.
  steps(5);
  EXPECT_EQ(count<spotdog_object>(), 0);
  EXPECT_EQ(man().timer[park02control_object::roaming_timer], 0);
  state().animal = 1;
  create("spotdog_object", 1010, 280);
  steps(5);
  const double wait = man().timer[park02control_object::roaming_timer];
  // The lower bound is 95 because up to five steps may already have run off the timer when it is
  // read.
  EXPECT_TRUE(wait >= 95 && wait < 300) << wait;
  // Birds and pigeons never call a roamer.
  man().timer[park02control_object::roaming_timer] = 0;
  create("spotbird_object", 1110, 80);
  create("spotpigeon_object", 1010, 0);
  steps(5);
  EXPECT_EQ(count<spot_animal>(), 0);
  EXPECT_EQ(man().timer[park02control_object::roaming_timer], 0);
  // The man sends only the six low kinds, each at its height, counting nothing.
  const std::map<std::string, double> heights = {
      {"spotduck_object", 334}, {"spotfish_object", 340},  {"spotsmallfish_object", 252},
      {"spotdog_object", 280},  {"spothorse_object", 222}};
  // The kind is drawn at random, so 120 sendings are made for all six to turn up. Each starts from
  // an empty room, so the first animal found is the one just sent.
  std::set<std::string> sent;
  for (int i = 0; i < 120; ++i) {
    world.destroy_all(engine::kind_id<spot_animal>());
    man().on_timer(park02control_object::roaming_timer);
    engine::Instance* a = world.first(engine::kind_id<spot_animal>());
    ASSERT_NE(a, nullptr);
    sent.insert(a->kind_name());
    EXPECT_TRUE(a->x == -100 || a->x == 900);
    // The butterfly has a range of heights and is therefore not in the table. For a kind that is
    // missing there, such as a bird, at() throws, which fails the test as well.
    if (a->is<spotbutterfly_object>()) EXPECT_TRUE(a->y >= 150 && a->y < 250);
    else EXPECT_EQ(a->y, heights.at(a->kind_name())) << a->kind_name();
  }
  EXPECT_EQ(sent.size(), 6u);
}

}  // namespace
}  // namespace park_test
