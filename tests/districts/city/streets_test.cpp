// The city's streets run in the real game: the traffic, the bus stop's couple and pigeon,
// the theatre-goers, the shopping street, the lantern puzzle, the road site and the
// detective's call.
#include "../../core/town_fixture.h"
#include "core/bus/bus.h"
#include "core/coins.h"
#include "core/scenery/radio.h"
#include "districts/city/controllers.h"
#include "engine/numbers.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;

// Plays the city's streets in the game itself: a test enters a room, sets the hero's x by hand,
// lets the world step and presses fire, then reads live instances, drawn text and played sounds.
// The hero is placed and a step run before fire, because the prompt and the talk answer to where
// he stood in the last step. Waits of uncertain length go through run_until with a limit, while
// fixed timings are stepped exactly. The detective's tests add a helper that first brings the
// booth to ringing.
class CityStreet : public Town {
 protected:
  void fire() { press(Key::fire); }
  // Checks before it steps, so a condition that already holds costs no step, and gives up with
  // false after limit steps.
  template <class Done>
  bool run_until(Done done, int limit = 3000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      steps();
    }
    return done();
  }
};

// ---------------------------------------------------------------- traffic

TEST_F(CityStreet, EveryTrafficStreetStartsWithACarInEitherHalfAndKeepsThemComing) {
  for (const char* name : {"city02", "city04", "city09", "city10", "city11"}) {
    SCOPED_TRACE(name);
    open(name);
    std::vector<minicar_object*> cars;
    // The list holds base pointers already filtered by kind, which is what makes the downcast
    // valid.
    for (engine::Instance* c : world.all(engine::kind_id<minicar_object>()))
      cars.push_back(static_cast<minicar_object*>(c));
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_LT(cars[0]->x, 400);
    EXPECT_GT(cars[1]->x, 400);
    const double colour = cars[0]->carcolour;
    EXPECT_EQ(cars[0]->frame, colour);
    // A new car within 120 steps, each driving 6 px per step and gone below x -50.
    int made = 0;
    for (int i = 0; i < 600; ++i) {
      // A rise in the count marks a new car. One made in the step in which another goes leaves the
      // count level and is not counted, so made is a lower bound.
      const int before = count<minicar_object>();
      steps();
      if (count<minicar_object>() > before) ++made;
    }
    EXPECT_GE(made, 5);
    for (engine::Instance* c : world.all(engine::kind_id<minicar_object>())) {
      EXPECT_EQ(c->hspeed, -6);
      // A car at exactly -50 is not yet below the limit and may take one more 6 px step to -56.
      EXPECT_GE(c->x, -50 - 6);
    }
  }
}

TEST_F(CityStreet, CarsDriveOnThroughATalk) {
  start("city04");
  hero()->freeze = 1;
  minicar_object* car = first<minicar_object>();
  const double x = car->x;
  steps(5);
  EXPECT_EQ(car->x, x - 30);
}

// ---------------------------------------------------------------- city01

TEST_F(CityStreet, TheCoupleTalkOnceAndLeaveAfterAThousandSteps) {
  start("city01");
  hero()->x = 320;
  steps();
  ASSERT_TRUE(drew("PRESS  E  TO  TALK"));
  fire();
  EXPECT_TRUE(drew("WE'RE  TRYING  TO  CHOOSE  AN  OUTING  FOR  TODAY."));
  EXPECT_TRUE(hero()->shows("herostandleft_sprite"));
  EXPECT_TRUE(first<cityman_object>()->shows("citymanturn_sprite"));
  steps(10);
  EXPECT_EQ(first<cityman_object>()->frame, 1) << "turned to the hero";
  // The first press opened the talk with its first line; four more run it to the end and free the
  // hero.
  for (int i = 0; i < 4; ++i) fire();
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(first<city01control_object>()->sitemen, 1);
  EXPECT_EQ(count<block2_object>(), 0);
  // Still seated until the controller has run a thousand steps; then one leaves and the
  // other follows 25 steps after turning.
  ASSERT_TRUE(run_until([&] { return first<city01control_object>()->citypeoplemove != 0; }, 1100));
  EXPECT_GT(first<city01control_object>()->citycounter, 1000);
  // Either of the two may be first to go, so the later checks follow citypeoplemove: 1 is the man,
  // who walks left; otherwise the woman goes first, to the right.
  const bool man_left = first<city01control_object>()->citypeoplemove == 1;
  EXPECT_EQ(first<cityman_object>()->hspeed, man_left ? -2 : 0);
  ASSERT_TRUE(run_until([&] { return first<citywoman_object>()->hspeed != 0 && first<cityman_object>()->hspeed != 0; }, 60));
  EXPECT_EQ(first<citywoman_object>()->hspeed, man_left ? -2 : 2);
  // 600 steps at 2 px make 1200 px, enough to take both out of the street.
  steps(600);
  EXPECT_EQ(count<cityman_object>() + count<citywoman_object>(), 0);
}

TEST_F(CityStreet, TheCoupleStaySeatedThroughATalkAndLeaveRightAfterIt) {
  start("city01");
  // From 995 the counter needs a handful of steps to pass 1000, so it does so during the talk
  // below, and the talk alone keeps the couple seated.
  first<city01control_object>()->citycounter = 995;
  hero()->x = 320;
  steps();
  fire();
  steps(20);
  EXPECT_EQ(first<city01control_object>()->citypeoplemove, 0);
  for (int i = 0; i < 4; ++i) fire();
  steps();
  EXPECT_NE(first<city01control_object>()->citypeoplemove, 0);
}

TEST_F(CityStreet, ThePigeonPerchesOverTheSignAndFliesFromTheBus) {
  start("city01");
  ASSERT_EQ(count<pigeoncity_object>(), 1);
  ASSERT_TRUE(run_until([&] { return first<pigeoncity_object>()->shows("pigeonstandleft_sprite"); }, 100));
  EXPECT_EQ(first<pigeoncity_object>()->x, 652);
  EXPECT_EQ(first<pigeoncity_object>()->y, 132);
  world.destroy_all(engine::kind_id<bus_object>());
  world.create<bus_object>(bus_object::start_x, bus_object::start_y);
  ASSERT_TRUE(run_until([&] { return first<pigeoncity_object>()->shows("pigeonflyright_sprite"); }, 200));
  EXPECT_GT(first<bus_object>()->x, 300);
  steps(100);
  EXPECT_EQ(count<pigeoncity_object>(), 0) << "no new pigeon while the bus is there";
}

// ---------------------------------------------------------------- city02

TEST_F(CityStreet, TheTheatreGoersComeOnceAfterTheTheatresStreet) {
  start("city02");
  EXPECT_EQ(count<theatre_goer>(), 0);
  EXPECT_EQ(count<city_walker>(), 8);
  // 1 asks for the theatre-goers; the street turns it to 2 as it makes them, which keeps them from
  // being made again.
  state().theatreappear = 1;
  steps();
  EXPECT_EQ(state().theatreappear, 2);
  ASSERT_EQ(count<theatre_goer>(), 3);
  ASSERT_EQ(count<block2_object>(), 1);
  EXPECT_EQ(first<block2_object>()->hspeed, 2) << "the zone travels ahead of the woman";
  // A hero standing still is in the moving zone for 20 or 21 steps.
  hero()->x = 300;
  int inside = 0;
  // The zone passes the hero at 2 px a step, so 20 or 21 steps stand for 40 to 42 px of overlap.
  for (int i = 0; i < 300; ++i) {
    steps();
    if (state().interact == 1) ++inside;
  }
  EXPECT_GE(inside, 20);
  EXPECT_LE(inside, 21);
}

TEST_F(CityStreet, TheTheatreGoersTalkFourLinesBeforeTheShowAndTwoAfter) {
  for (double magicplay : {0.0, 1.0}) {
    SCOPED_TRACE(magicplay);
    start("city02");
    state().magicplay = magicplay;
    state().theatreappear = 1;
    steps();
    ASSERT_TRUE(run_until([&] { return state().interact == 1; }, 300));
    fire();
    EXPECT_TRUE(drew("HAVE  YOU  BEEN  TO  THE  THEATRE  YET?"));
    EXPECT_EQ(first<theatrewoman_object>()->hspeed, 0);
    // Presses after the first line until the talk ends: with magicplay 0 the show is still ahead
    // and the talk is the longer one.
    const int lines = magicplay == 0 ? 4 : 2;
    for (int i = 0; i < lines; ++i) fire();
    EXPECT_EQ(hero()->freeze, 0);
    EXPECT_EQ(first<theatrewoman_object>()->hspeed, 2);
    EXPECT_EQ(first<theatreman_object>()->frame, 2);
  }
}

TEST_F(CityStreet, WalkersTurnBeyondBothEdges) {
  start("city02");
  citypeople1_object* w = first<citypeople1_object>();
  w->x = -201;
  w->hspeed = -1;
  steps();
  EXPECT_EQ(w->hspeed, 1);
  EXPECT_TRUE(w->shows("citypeopleright1_sprite"));
  // The turn left hspeed at 1, so the same walker is already heading out when put beyond the right
  // edge.
  w->x = 1001;
  steps();
  EXPECT_EQ(w->hspeed, -1);
}

// ---------------------------------------------------------------- city04

TEST_F(CityStreet, EachShopperComesOutOnceWhenTheDoorsAreOpen) {
  start("city04");
  // Holds a kind's name once however many steps its shopper is in view, so the size is the number
  // of different shoppers met.
  std::vector<std::string> seen;
  for (int i = 0; i < 3000; ++i) {
    for (engine::Instance* p : world.all(engine::kind_id<supermarket_shopper>()))
      if (std::find(seen.begin(), seen.end(), p->kind_name()) == seen.end()) seen.push_back(p->kind_name());
    steps();
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(first<supermarketdoors_object>()->shows("supermarketdoorsopen_sprite"));
}

TEST_F(CityStreet, AShopperWaitsInTheDoorwayUntilTheDoorsAreOpen) {
  start("city04");
  // A timer of 1 runs out in the next step, which brings a shopper before the doors have had time
  // to open.
  first<city04control_object>()->timer[1] = 1;
  steps();
  supermarket_shopper* s = first<supermarket_shopper>();
  ASSERT_NE(s, nullptr);
  steps(10);
  EXPECT_EQ(s->y, 222);
  ASSERT_TRUE(run_until([&] { return s->y > 222; }, 40));
  // He walks down from 222 to 240 first. The step that gives him a speed also moves him: 400 to
  // 380, then 379.
  ASSERT_TRUE(run_until([&] { return s->hspeed != 0; }, 40));
  EXPECT_EQ(s->y, 240);
  EXPECT_EQ(s->x, 400 - 20 - 1) << "20 px aside, then walking";
}

TEST_F(CityStreet, TheMusicianStopsForATalkAndStartsHisTuneAgain) {
  start("city04");
  steps(30);
  EXPECT_GE(times_played("music1_sound"), 1);
  hero()->x = 500;
  steps();
  fire();
  EXPECT_EQ(count<music_object>(), 0);
  EXPECT_TRUE(drew("WHAT  DO  YOU  THINK  OF  MY  TUNE?"));
  world.mixer().clear_played();
  // 100 steps are five times the 20-step wait for the first note, so silence here shows that the
  // talk holds the tune.
  steps(100);
  EXPECT_EQ(count<music_object>(), 0);
  for (int i = 0; i < 3; ++i) fire();
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(first<musician_object>()->musicplay, 0);
  steps(19);
  EXPECT_EQ(times_played("music1_sound"), 0);
  steps();
  EXPECT_EQ(times_played("music1_sound"), 1) << "the first note, 20 steps after the talk";
}

// ---------------------------------------------------------------- city05

TEST_F(CityStreet, EnteredFromTheRightTheLanternPuzzleBeginsAtOnce) {
  start("city05");
  EXPECT_EQ(count<lanternlight_object>(), 0) << "at x 400";
  hero()->x = 800;
  steps();
  EXPECT_EQ(state().lantern, 1);
  ASSERT_EQ(count<lanternlight_object>(), 1);
  EXPECT_EQ(first<lanternlight_object>()->x, 308);
}

TEST_F(CityStreet, TheLanternsInTheirOrderOpenTheManholeAndItsCoverComesBack) {
  start("city05");
  hero()->x = 700;
  steps();
  // The lanterns' x in the order the puzzle asks for. The first glow is there from the start;
  // touching each of the first three lights the next, and touching the fourth adds none, so four
  // are lit.
  for (double lantern : {308.0, 676.0, 124.0, 492.0}) {
    hero()->x = lantern;
    steps();
  }
  EXPECT_EQ(count<lanternlight_object>(), 4);
  manholecover_object* cover = first<manholecover_object>();
  const double home = cover->x;
  steps(23);
  ASSERT_EQ(count<coinlantern_object>(), 1);
  EXPECT_LT(cover->x, home);
  hero()->x = 100;  // away from the coin
  // 23 + 80 = 103 steps since the fourth lantern, just past the 100 at which the glows go out.
  steps(80);
  EXPECT_EQ(cover->x, home);
  EXPECT_EQ(cover->hspeed, 0);
  EXPECT_EQ(count<lanternlight_object>(), 0) << "100 steps after the fourth";
  steps(100);
  EXPECT_NEAR(first<coinlantern_object>()->y, 277, 2);
  EXPECT_EQ(first<coinlantern_object>()->vspeed, 0);
}

TEST_F(CityStreet, ATouchedGlowTouchedAgainDoesNothing) {
  start("city05");
  hero()->x = 700;
  steps();
  hero()->x = 308;
  // The first step's touch lights the second glow; the other four steps on the same spot must add
  // nothing.
  steps(5);
  EXPECT_EQ(count<lanternlight_object>(), 2);
}

// ---------------------------------------------------------------- city07

TEST_F(CityStreet, TheRoadWorkerSpeaksOnceAndTheWallHolds) {
  start("city07");
  hero()->x = 320;
  steps();
  fire();
  EXPECT_TRUE(drew("SORRY,  THE  ROAD  IS  CLOSED  FOR  NOW:"));
  fire();
  EXPECT_TRUE(drew("WE'RE  STILL  WORKING  ON  IT!"));
  fire();
  EXPECT_EQ(hero()->freeze, 0);
  steps();
  EXPECT_FALSE(drew("PRESS  E  TO  TALK"));
  down(Key::right);
  // 200 steps of holding Right press him against the wall; he has to end short of 344.
  steps(200);
  up(Key::right);
  EXPECT_LT(hero()->x, 344);
}

TEST_F(CityStreet, OneSiteManWorksAtATimeAndTheDrillerRestsHisDrill) {
  start("city07");
  int both = 0, drill_while_looking = 0;
  bool was_looking = false;
  for (int i = 0; i < 3000; ++i) {
    // Cleared in each pass so that times_played tells of this step alone.
    world.mixer().clear_played();
    steps();
    const bool small = first<sitemansmall_object>()->image_speed > 0;
    const bool tall = first<sitemantall_object>()->image_speed > 0;
    if (small && tall) ++both;
    const bool looking = first<sitemandrill_object>()->shows("sitemandrilllook_sprite");
    // was_looking leaves out the step in which he turns to look, as the drill may still have
    // started in it.
    if (looking && was_looking && times_played("drill_sound") > 0) ++drill_while_looking;
    was_looking = looking;
  }
  EXPECT_EQ(both, 0);
  EXPECT_EQ(drill_while_looking, 0);
}

// Sounds started every few steps replace their own oldest copy: together they leave most of
// the mixer's voices free.
TEST_F(CityStreet, SoundsRepeatedEveryFewStepsKeepToAFewVoices) {
  engine::SoundBank& sounds = world.def().sounds;
  int most = 0;
  for (const char* name : {"drill_sound", "footstep1_sound", "footstep2_sound", "phonering_sound"})
    most += sounds.max_copies(sounds.find(name));
  EXPECT_LE(sounds.max_copies(sounds.find("drill_sound")), 2);
  EXPECT_LT(most, engine::Mixer::max_voices / 2);
}

// ---------------------------------------------------------------- city11

class DetectiveCall : public CityStreet {
 protected:
  // Waits with the hero at 600, away from the booth, until phonecall is 1. The limit of 500 lies
  // above the 428 steps the call takes. It returns void because ASSERT_TRUE needs that.
  void until_ringing() {
    start("city11");
    hero()->x = 600;
    ASSERT_TRUE(run_until([&] { return first<phoneboothdetective_object>()->phonecall == 1; }, 500));
  }
  phonebooth_object* booth() { return first<phonebooth_object>(); }
};

TEST_F(DetectiveCall, TheDetectiveReachesHisBoothAfter427StepsAndRings) {
  start("city11");
  hero()->x = 600;
  steps(425);
  EXPECT_EQ(first<phoneboothdetective_object>()->frame, 0);
  steps(2);
  EXPECT_EQ(first<phoneboothdetective_object>()->frame, 1);
  steps();
  EXPECT_EQ(first<phoneboothdetective_object>()->phonecall, 1);
  EXPECT_EQ(times_played("phonering_sound"), 1);
}

TEST_F(DetectiveCall, FireAtTheRingingBoothAnswersAndTheTenLinesRun) {
  until_ringing();
  hero()->x = booth()->x;
  steps();
  EXPECT_TRUE(drew("PRESS  E  TO  INTERACT"));
  fire();
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_EQ(hero()->x, 646);
  steps();
  EXPECT_TRUE(drew("HELLO?  THIS  IS  DETECTIVE  MACDOUGAL  SPEAKING!"));
  // Nine presses go from the first line to the tenth; the tenth press ends the call.
  for (int i = 0; i < 9; ++i) fire();
  EXPECT_TRUE(drew("KEEP  YOUR  EYES  OPEN  FOR  THEM!"));
  fire();
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(hero()->x, 644);
  EXPECT_EQ(hero()->y, 256);
  EXPECT_EQ(first<phoneboothdetective_object>()->phonecall, 2);
  EXPECT_EQ(count<detective_object>(), 1);
  world.mixer().clear_played();
  steps(400);
  EXPECT_EQ(times_played("phonering_sound"), 0) << "the booth never rings again";
}

TEST_F(DetectiveCall, HidingBeforeTheCallHoldsItAndSteppingOutNeverHidesAgainAtOnce) {
  start("city11");
  hero()->x = booth()->x;
  steps();
  fire();
  EXPECT_EQ(count<hero_object>(), 0);
  EXPECT_TRUE(booth()->shows("herophonebooth_sprite"));
  // Longer than the 428 steps after which the phone would otherwise ring. There is no hero now, so
  // hero() must not be read until he is out.
  steps(500);
  EXPECT_EQ(first<phoneboothdetective_object>()->phonecall, 0) << "no call while he hides";
  fire();
  ASSERT_EQ(count<hero_object>(), 1);
  EXPECT_EQ(hero()->x, booth()->x - 2);
  // Three steps are enough for the held call to come through, and for the same press to hide him
  // again if it still could.
  steps(3);
  EXPECT_EQ(count<hero_object>(), 1) << "the press that let him out does not hide him";
  EXPECT_EQ(first<phoneboothdetective_object>()->phonecall, 1);
}

}  // namespace
}  // namespace town_test
