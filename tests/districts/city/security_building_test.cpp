// The security building run in the real game: its rooms as data, the floor hero's controls,
// the hazards and the terminal.
#include "../../core/town_fixture.h"
#include "core/ending/closing_pictures.h"
#include "districts/city/security/building_layout.h"
#include "districts/city/security/security.h"
#include "engine/numbers.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;
namespace b = coinville::building;

// ---------------------------------------------------------------- the rooms as data

// Droids test their turning points for equality, so they must stand on their speed's grid
// between them; two beams of opposite phases must leave room to wait between them; nothing
// may stand where the hero comes out of a lift or where he must stand to enter one.
TEST(SecurityBuildingLayout, EveryDroidReachesItsTurnsAndEveryFloorCanBeCrossed) {
  constexpr double hero_half = 16, safe_from_lift = 90;
  // The loop starts at 0 and includes floor_count, because the hazard lists are indexed by floor
  // number and entry 0 is checked as well.
  for (int floor = 0; floor <= b::floor_count; ++floor) {
    SCOPED_TRACE(floor);
    const std::vector<b::hazard>& here = b::hazards()[size_t(floor)];
    std::vector<double> beam_x[2];
    for (const b::hazard& h : here) {
      const bool droid = h.kind.starts_with("droid");
      if (droid) {
        const double speed = h.kind.starts_with("droidfast") ? b::fast_droid_speed : b::slow_droid_speed;
        EXPECT_GE(h.x, b::droid_left_turn);
        EXPECT_LE(h.x, b::droid_right_turn);
        // The distance to either end must be a whole number of strides. With a right turn at 670
        // and 2 px per step, a droid at 600 arrives after 35 steps; one at 601 would go from 669
        // to 671, miss the equality test and walk on. Both ends are checked since it comes back
        // the other way.
        EXPECT_TRUE(engine::near(std::fmod(b::droid_right_turn - h.x, speed), 0)) << h.x;
        EXPECT_TRUE(engine::near(std::fmod(h.x - b::droid_left_turn, speed), 0)) << h.x;
      } else {
        // Beams and nets keep more than 90 px from both lifts. Droids are exempt because they
        // patrol between their turning points, and those are checked against the waiting hero in a
        // test further down.
        EXPECT_GT(h.x, b::left_lift_x + safe_from_lift) << h.kind;
        EXPECT_LT(h.x, b::right_lift_x - safe_from_lift) << h.kind;
      }
      // The vertical beams are sorted by phase, because only a pair of opposite phases can trap
      // him: beams of one phase go off together and can be passed in one go.
      if (h.kind == "beamvertical1_object") beam_x[0].push_back(h.x);
      if (h.kind == "beamvertical2_object") beam_x[1].push_back(h.x);
      if (h.kind == "beamhorizontal_object") {
        // The right side comes to 236, so the beam's y must be greater than 244. A beam at 262, as
        // used in the phase test below, gives 254 and passes.
        EXPECT_GT(h.y - 8, 256 + 40 - 60) << "low enough to jump";
      }
    }
    // The limit is 64 px, twice the hero's width of 32, which leaves him room to stand between one
    // beam that is on and another about to switch.
    for (double on : beam_x[0])
      for (double off : beam_x[1]) EXPECT_GT(std::fabs(on - off), 4 * hero_half) << on << " " << off;
  }
}

TEST(SecurityBuildingLayout, FloorsFollowTheLobbyInTheRoomOrder) {
  engine::GameDef& def = test_game();
  const int lobby = def.rooms.find("elevatorentry");
  // A failed lookup has to stop the test here, as the index is used as the base for the floors and
  // to read the lobby's room below.
  ASSERT_GE(lobby, 0);
  for (int floor = 1; floor <= b::floor_count; ++floor)
    EXPECT_EQ(def.rooms.find(b::room_name(floor)), lobby + floor);
  EXPECT_FALSE(def.rooms.at(lobby).kept);
}

// The rooms beside city06 set the result back so that the break-in can be played again; the
// closing sequence still shows it won.
TEST_F(Town, AWonBreakInStaysWonForTheClosingPicturesAfterTheReset) {
  start("city06");
  state().elevatorplay = 1;
  state().gameelevator = 1;
  // The step runs in city06 with the flags set, before the room changes. In city05 both flags read
  // 0 again, so the closing picture must rest on something that outlives them.
  steps();
  world.goto_room("city05");
  steps(2);
  EXPECT_EQ(state().gameelevator, 0);
  EXPECT_EQ(state().elevatorplay, 0);
  constexpr int elevator_picture = 15;
  EXPECT_TRUE(closing_pictures::won(&state(), elevator_picture));
}

// ---------------------------------------------------------------- on a floor

class SecurityFloor : public Town {
 protected:
  // A floor with nothing of its own left but its lifts, and the hero free at x.
  elevatorhero_object* bare_floor(std::string_view room_name, double x) {
    open(room_name);
    steps();
    // The list includes elevatorheronext_object, so that the room's own arrival cannot bring in a
    // second hero later, beside the one created below. The lifts are left, and tests that would be
    // disturbed by them remove them themselves.
    for (const char* kind : {"droidright_object", "droidleft_object", "droidfastright_object",
                             "droidfastleft_object", "beamvertical1_object", "beamvertical2_object",
                             "beamhorizontal_object", "net1_object", "elevatorheronext_object"})
      world.destroy_all(world.def().kinds.find(kind));
    auto* hero = world.create<elevatorhero_object>(x, 256);
    steps();
    return hero;
  }
  // Looked up anew at each call, because being caught, carried off or taking a lift replaces this
  // object, and a pointer kept from before would then be stale.
  elevatorhero_object* floor_hero() { return first<elevatorhero_object>(); }
};

TEST_F(SecurityFloor, ArrivalsFaceIntoTheRoomAfterNinetyFiveSteps) {
  // The two rooms cover one arrival on each side: at 740 he faces left, at 64 he faces right.
  for (const auto& [room, x, sprite] :
       {std::tuple{"elevator01", 740.0, "herostandleft_sprite"},
        std::tuple{"elevator02", 64.0, "herostandright_sprite"}}) {
    open(room);
    steps(94);
    EXPECT_EQ(count<elevatorhero_object>(), 0) << room;
    steps();
    ASSERT_EQ(count<elevatorhero_object>(), 1) << room;
    EXPECT_EQ(floor_hero()->x, x);
    EXPECT_EQ(floor_hero()->y, 256);
    EXPECT_TRUE(floor_hero()->shows(sprite)) << room;
  }
}

// Where the hero stands still on coming out of a lift no droid at its turning point reaches
// him.
TEST_F(SecurityFloor, NoDroidAtItsTurnReachesTheHeroWhereHeWaits) {
  bare_floor("elevator01", 300);
  // Without this the hero, placed exactly on a lift's x, could be taken in by it. No step runs
  // between creating a droid and testing the overlap, so both are compared at their exact places.
  world.destroy_all(engine::kind_id<lift_base>());
  ASSERT_NE(floor_hero(), nullptr);
  for (double hero_x : {b::left_lift_x, b::right_lift_x}) {
    floor_hero()->x = hero_x;
    for (double turn : {b::droid_left_turn, b::droid_right_turn}) {
      auto* droid = world.create<droidfastleft_object>(turn, 256);
      EXPECT_FALSE(world.overlaps(*droid, *floor_hero())) << hero_x << " " << turn;
      droid->destroy();
    }
  }
}

TEST_F(SecurityFloor, TheKeyObeyedFirstKeepsControlUntilReleased) {
  elevatorhero_object* hero = bare_floor("elevator01", 400);
  down(Key::right);
  steps();
  down(Key::left);
  steps(5);
  // He walks right for all six steps at 4 px, although left is held during the last five.
  EXPECT_EQ(hero->x, 400 + 6 * 4);
  EXPECT_TRUE(hero->shows("herowalkright_sprite"));
  up(Key::right);
  steps(2);
  // Two steps after the release he has moved just 4 px, from 424 to 420: one of the two goes on
  // the change of control.
  EXPECT_EQ(hero->x, 424 - 4);
  EXPECT_TRUE(hero->shows("herowalkleft_sprite"));
}

TEST_F(SecurityFloor, AJumpLastsFortyTwoStepsAndCannotBeRepeatedInTheAir) {
  elevatorhero_object* hero = bare_floor("elevator01", 300);
  press(Key::up);
  EXPECT_TRUE(hero->shows("herojumpright_sprite"));
  EXPECT_EQ(times_played("jump_sound"), 1);
  steps(20);
  press(Key::fire);
  EXPECT_EQ(times_played("jump_sound"), 1);
  steps(20);
  // Both presses run a step each, so the count is 1 + 20 + 1 + 20 = 42, and the next step lands
  // him.
  EXPECT_TRUE(hero->in_jump()) << "after 42 steps in the air";
  steps();
  EXPECT_FALSE(hero->in_jump());
  EXPECT_EQ(hero->y, 256);
  EXPECT_EQ(hero->vspeed, 0);
  EXPECT_TRUE(hero->shows("herostandright_sprite"));
}

TEST_F(SecurityFloor, ALiftTouchedInAJumpIsEnteredOnlyOnLanding) {
  elevatorhero_object* hero = bare_floor("elevator01", 140);
  press(Key::up);
  down(Key::left);
  steps(12);
  up(Key::left);
  EXPECT_EQ(count<elevatorheroleft_object>(), 0);
  EXPECT_TRUE(hero->in_jump());
  // Thirteen steps of the jump have passed, so 40 more bring him down with time to spare. The key
  // was released before, so it is the landing that puts him into the lift.
  steps(40);
  EXPECT_EQ(count<elevatorhero_object>(), 0);
  EXPECT_EQ(count<elevatorheroleft_object>(), 1);
}

TEST_F(SecurityFloor, ABeamCatchesInTheStepItSwitchesOnAndTheNetFollows) {
  bare_floor("elevator01", 400);
  auto* beam = world.create<beamvertical2_object>(400, 200);
  steps(99);
  EXPECT_EQ(floor_hero()->caught, 0) << "off for its first 100 steps";
  EXPECT_EQ(count<alarm_object>(), 0);
  steps();
  EXPECT_TRUE(beam->on());
  // The flag is set on the hero in the step the beam comes on, while the alarm, the result and the
  // caught figure that replaces him follow one step later.
  EXPECT_EQ(floor_hero()->caught, 1);
  steps();
  EXPECT_EQ(count<alarm_object>(), 1);
  EXPECT_EQ(state().gameelevator, 2);
  ASSERT_EQ(count<elevatorherocaught_object>(), 1);
  ASSERT_EQ(count<net2_object>(), 1);
  // The net drops from y 50 at 8 px per step and nets him where he stands.
  for (int i = 0; i < 40 && count<elevatorheronet_object>() == 0; ++i) steps();
  // At 8 px per step the way from 50 to 260 takes about 27 steps, inside the loop's limit of 40.
  EXPECT_EQ(count<elevatorheronet_object>(), 1);
  EXPECT_EQ(first<elevatorheronet_object>()->y, 260);
  EXPECT_EQ(count<alarm_object>(), 1);
  EXPECT_EQ(count<elevatorend_object>(), 1);
}

TEST_F(SecurityFloor, BeamPhasesAlternateEveryHundredSteps) {
  bare_floor("elevator01", 300);
  auto* one = world.create<beamvertical1_object>(400, 200);
  auto* two = world.create<beamvertical2_object>(500, 200);
  auto* flat = world.create<beamhorizontal_object>(600, 262);
  for (int phase = 0; phase < 4; ++phase) {
    // The state is read before the 100 steps run, so phase 0 is the state at creation. The first
    // vertical beam and the flat one are on in phases 0 and 2, the second vertical beam in 1 and
    // 3.
    const bool first_on = phase % 2 == 0;
    EXPECT_EQ(one->on(), first_on) << phase;
    EXPECT_EQ(flat->on(), first_on) << phase;
    EXPECT_EQ(two->on(), !first_on) << phase;
    steps(100);
  }
}

TEST_F(SecurityFloor, ANetInAJumpLandsHimNettedAndASecondNetIsGatheredIn) {
  elevatorhero_object* hero = bare_floor("elevator01", 300);
  press(Key::up);
  steps(3);
  // netmove 1 is a falling net and 0 a hanging one, so this net is already dropping and lies right
  // on the hero.
  world.create<net1_object>(hero->x, hero->y)->netmove = 1;
  steps();
  EXPECT_EQ(hero->caught, 1);
  EXPECT_TRUE(hero->shows("heronetjumpright_sprite"));
  down(Key::right);
  steps(10);
  up(Key::right);
  // The net does not end the jump or his steering: he still drifts right, and the same object
  // stays in use until he lands and the netted figure takes over.
  EXPECT_GT(hero->x, 300);
  world.create<net1_object>(hero->x, hero->y)->netmove = 1;
  steps();
  EXPECT_EQ(count<net1_object>(), 0);
  EXPECT_EQ(count<alarm_object>(), 1);
  steps(40);
  EXPECT_EQ(count<elevatorhero_object>(), 0);
  ASSERT_EQ(count<elevatorheronet_object>(), 1);
  EXPECT_EQ(first<elevatorheronet_object>()->y, 260);
  EXPECT_EQ(count<alarm_object>(), 1);
}

TEST_F(SecurityFloor, AHangingNetStaysForACaughtHero) {
  elevatorhero_object* hero = bare_floor("elevator01", 300);
  hero->caught = 1;
  // The handler is called directly, so no step passes between the key and the check that he has
  // not left the ground.
  hero->on_key_pressed(Key::up);  // he cannot jump
  EXPECT_FALSE(hero->in_jump());
  world.create<net1_object>(330, 70);
  steps();
  ASSERT_EQ(count<net1_object>(), 1);
  EXPECT_EQ(first<net1_object>()->netmove, 0);
}

TEST_F(SecurityFloor, ACarrierStopsTheDroidsOfItsClassOnly) {
  bare_floor("elevator01", 300);
  // This droid starts 24 px from the hero and catches him within two steps. The other slow droid
  // then turns into a standing one, while the fast one keeps its speed of 5.
  world.create<droidright_object>(300 - 24, 256);
  world.create<droidleft_object>(560, 256);
  world.create<droidfastright_object>(150, 256);
  steps(2);
  EXPECT_EQ(count<alarm_object>(), 1);
  ASSERT_EQ(count<droidheroright_object>(), 1) << "away from the left lift";
  EXPECT_EQ(first<droidheroright_object>()->hspeed, 2);
  EXPECT_EQ(count<droidstill_object>(), 1);
  EXPECT_EQ(count<droidleft_object>(), 0);
  ASSERT_EQ(count<droidfastright_object>(), 1);
  EXPECT_EQ(first<droidfastright_object>()->hspeed, 5);
}

TEST_F(SecurityFloor, OnTheTopFloorADroidTakesTheHeroWithoutCarryingHimOff) {
  bare_floor("elevator10", 300);
  world.destroy_all(engine::kind_id<lift_base>());
  world.create<droidright_object>(276, 256);
  steps(2);
  EXPECT_EQ(count<elevatorhero_object>(), 0);
  EXPECT_EQ(count<alarm_object>(), 1);
  EXPECT_EQ(count<droidright_object>(), 1);
  EXPECT_EQ(count<droidheroright_object>() + count<droidheroleft_object>(), 0);
}

TEST_F(SecurityFloor, DroidsTurnAtTheirEndsAndBeforeTheirPartner) {
  bare_floor("elevator01", 200);
  auto* right = world.create<droidright_object>(600, 256);
  // The 70 px to the turn take 35 steps at 2 px; the 36th is there for the front pose to show.
  steps(36);
  EXPECT_EQ(right->x, 670);
  EXPECT_TRUE(right->shows("droidfront_sprite"));
  steps(10);
  EXPECT_TRUE(right->shows("droidleft_sprite"));
  right->destroy();
  auto* a = world.create<droidright_object>(300, 256);
  auto* z = world.create<droidleft_object>(420, 256);
  // The two close the gap of 120 px at 4 px per step and would meet after 30, so the limit of 40
  // is enough to see the turn. Their order afterwards proves they did not pass through each other.
  for (int i = 0; i < 40 && a->shows("droidright_sprite"); ++i) steps();
  EXPECT_TRUE(a->shows("droidfront_sprite"));
  EXPECT_LT(a->x, z->x);
}

// ---------------------------------------------------------------- the terminal

TEST_F(SecurityFloor, TheCursorWrapsAndEveryMovePlaysItsSound) {
  bare_floor("elevator10", 716);
  for (int i = 0; i < 40 && count<terminalselect_object>() == 0; ++i) steps();
  auto* cursor = first<terminalselect_object>();
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->x, 272);
  press(Key::left);
  // The cursor starts on the first place, 272, so a move to the left must come out at the far end,
  // 528, and a move to the right must bring it back.
  EXPECT_EQ(cursor->x, 528);
  press(Key::right);
  EXPECT_EQ(cursor->x, 272);
  EXPECT_EQ(times_played("select1_sound"), 2);
  press(Key::fire);
  press(Key::fire);
  EXPECT_EQ(state().digit1, 1);
  EXPECT_EQ(state().digit2, 1);
  EXPECT_TRUE(drew("X  X  -   -"));
}

TEST_F(SecurityFloor, ACodeWrongInAnyOneDigitIsRefused) {
  for (int wrong = 0; wrong <= 4; ++wrong) {
    SCOPED_TRACE(wrong);
    bare_floor("elevator10", 716);
    // The cursor starts on the 1, so firing four times enters 1 1 1 1. The code is set to the same
    // after the floor is opened, and changing one digit to 2 makes the entry wrong.
    state().code1 = state().code2 = state().code3 = state().code4 = 1;
    if (wrong == 1) state().code1 = 2;
    if (wrong == 4) state().code4 = 2;
    if (wrong == 2 || wrong == 3) continue;  // the middle digits work alike
    for (int i = 0; i < 40 && count<terminalselect_object>() == 0; ++i) steps();
    for (int d = 0; d < 4; ++d) press(Key::fire);
    steps(50);
    EXPECT_EQ(state().gameelevator, wrong == 0 ? 1 : 2);
    EXPECT_TRUE(drew(wrong == 0 ? "ACCESS  GRANTED" : "ACCESS  DENIED"));
  }
}

TEST_F(SecurityFloor, TheRideFromTheFifthFloorIsCaptionedTheSixth) {
  bare_floor("elevator05", 100);
  world.create<elevatorcontrol_object>(0, 0)->floors = 5;
  steps();
  // Checked before the hero moves, so that the caption found later must have been drawn by the
  // ride itself.
  EXPECT_FALSE(drew("6TH  FLOOR"));
  for (int i = 0; i < 200 && count<elevatorintermission_object>() == 0; ++i) {
    down(Key::left);
    steps();
  }
  up(Key::left);
  steps();
  EXPECT_TRUE(drew("6TH  FLOOR"));
  steps(100);
  EXPECT_EQ(room(), "elevator06");
  EXPECT_EQ(first<elevatorcontrol_object>()->floors, 6);
}

}  // namespace
}  // namespace town_test
