// The theatre in the real game: the queue and the billboard of city03, the ticket seller's
// offer, the magic show in its hall, and the quiz with its lamps, verdict and coins.
#include <string>
#include <tuple>
#include <vector>

#include "../../core/town_fixture.h"
#include "core/coins.h"
#include "districts/carnival/strength_tester/strength_tester.h"
#include "districts/city/theatre/magic_show.h"
#include "districts/city/theatre/theatre.h"
#include "districts/city/theatre/theatre_queue.h"
#include "engine/numbers.h"

namespace town_test {
namespace {

using namespace coinville;
using engine::Key;

// Drives the theatre from queue to quiz: the street room city03, the show in the room magic, and
// the way back. Two values carry the story along: the street's control object counts the talk
// upward as fire is pressed, and magicplay in the game state tells whether the show is past. The
// seller talks only while her zone, a block2_object, exists, and it comes after the queue has
// gone. The helpers skip stages by writing this state directly once the room has started. The hero
// is destroyed and made anew between stages, so he is looked up again rather than kept.
class Theatre : public Town {
 protected:
  void fire() { press(Key::fire); }
  void fire(int n) {
    for (int i = 0; i < n; ++i) fire();
  }
  // Returns the steps taken until done held: 0 if it held already, limit if the last step brought
  // it about, -1 if it never did. Tests check timings by this number, so done is asked before each
  // step.
  template <class Done>
  int run_until(Done done, int limit = 5000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return i;
      steps();
    }
    return done() ? limit : -1;
  }
  // Needs city03 to be the open room, since the result of first is dereferenced as it comes.
  city03control_object& host() { return *first<city03control_object>(); }

  // city03 without its queue, the seller's zone open and the hero at it.
  void at_open_window() {
    start("city03");
    world.destroy_all(engine::kind_id<theatre_queuer>());
    // The joining woman has to go as well, since she would turn into a queuer at x 212.
    world.destroy_all(engine::kind_id<womancity_object>());
    // Made by hand, as the room brings the zone only after its queue; the step after placing the
    // hero lets it notice him.
    world.create<block2_object>(theatre_street::zone_x, 260);
    hero()->x = theatre_street::zone_x;
    steps();
  }
  // city03 as the hero finds it coming out of the show, with the show's results given.
  void back_from_show(double bird, double door, double blue, double red) {
    at_open_window();
    // Talk 10 with answer 1 is where accepting the ticket leaves the street, and magicplay 1 marks
    // the show as past. The four results are what the quiz compares the guesses with.
    host().answer = 1;
    host().talk = 10;
    host().select = 1;
    state().magicplay = 1;
    state().magicbird = bird;
    state().magicdoor = door;
    state().magicflowerblue = blue;
    state().magicflowerred = red;
    world.destroy_all(engine::kind_id<block2_object>());
    // With no hero in this state the room stages his walk out of the theatre, which ends in a new
    // hero. The state above is written first, because the room goes by it in the next step.
    hero()->destroy();
    ASSERT_GE(run_until([&] { return hero() != nullptr; }, 200), 0);
  }
  // Presses from a question's line to its choice, sets it with Right presses, and confirms.
  void answer_with_rights(int rights) {
    for (int i = 0; i < rights; ++i) press(Key::right);
    fire();
  }
  // The whole quiz from the first line after the show: three answers set by Right presses.
  void take_quiz(int bird_rights, int flower_rights, int cabinet_rights) {
    // Talk runs from 10 to 19, the confirmation makes 20, three presses 23, the next confirmation
    // 24, four presses 28, and the last confirmation 29.
    fire(9);  // to the first choice, 19
    answer_with_rights(bird_rights);
    fire(3);  // to 23
    answer_with_rights(flower_rights);
    fire(4);  // to 28
    answer_with_rights(cabinet_rights);
  }
};

// ---------------------------------------------------------------- the queue

TEST_F(Theatre, TheSellerTalksOnlyFiftyStepsAfterTheLastQueuerHasLeftTheWindow) {
  start("city03");
  hero()->x = theatre_street::window_x;
  // -1 until the last queuer walks off. step counts the world's steps and must stay exact, as the
  // 50 is taken from the difference.
  int left_window = -1, step = 0;
  while (count<block2_object>() == 0 && step < 4000) {
    womanline2_object* last = first<womanline2_object>();
    // stopcount 0 with a speed means she has used her last stop and is moving on, which tells
    // leaving the window from walking up to it.
    if (left_window < 0 && last && last->stopcount == 0 && last->hspeed != 0) left_window = step;
    EXPECT_FALSE(drew("PRESS  E  TO  TALK"));
    if (step % 97 == 0) {
      fire();
      EXPECT_EQ(hero()->freeze, 0) << "fire starts nothing before the zone, step " << step;
      // The press itself runs a step, which has to be counted too.
      ++step;
    }
    steps();
    ++step;
  }
  ASSERT_GT(left_window, 0);
  EXPECT_EQ(step - left_window, 50);
  EXPECT_EQ(first<block2_object>()->x, theatre_street::zone_x);
  EXPECT_EQ(count<womancity_object>(), 0);
  steps();
  EXPECT_TRUE(drew("PRESS  E  TO  TALK"));
  // Her idle cycle starts 200 steps after her last wave.
  auto* seller = first<womanticket_object>();
  // 50 steps from her leaving to the zone and one for the prompt are 51, so 149 more complete the
  // 200.
  EXPECT_EQ(run_until([&] { return seller->image_speed != 0; }) + 51, 200);
}

TEST_F(Theatre, EachLeaverWavesTheSellerOffAndVanishesAsAShadowAtTheDoorway) {
  start("city03");
  womanline1_object* first_in_line = first<womanline1_object>();
  ASSERT_NE(first_in_line, nullptr);
  steps(398);
  EXPECT_EQ(first_in_line->hspeed, 0);
  steps();
  EXPECT_EQ(first_in_line->hspeed, 2);
  EXPECT_EQ(first<womanticket_object>()->frame, 3);
  steps(50);
  EXPECT_EQ(first<womanticket_object>()->frame, 0) << "the wave lasts 50 steps";
  // 57 steps to the door (114 px), 48 up to the doorway, then 50 as a shadow.
  steps(57 + 48 - 50);
  EXPECT_EQ(count<womanline1_object>(), 0);
  auto* shadow = first<womanlineshadow1_object>();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->y, theatre_street::doorway_y);
  EXPECT_TRUE(shadow->shows("womanlineshadow1_sprite")) << "a silhouette, not a blank";
  const double shadow_x = shadow->x;
  steps(10);
  EXPECT_EQ(shadow->x, shadow_x + 20) << "it walks on into the doorway";
  steps(40);
  EXPECT_EQ(count<womanlineshadow1_object>(), 0);
}

TEST_F(Theatre, TheJoiningWomanJoinsOnlyOnTheTheatreStreet) {
  start("city03");
  womancity_object* woman = first<womancity_object>();
  ASSERT_NE(woman, nullptr);
  // No womancity_object left means she has been exchanged for a queuer, who still has three stops
  // ahead of her.
  ASSERT_GE(run_until([&] { return count<womancity_object>() == 0; }), 0);
  ASSERT_EQ(count<womanline2_object>(), 1);
  EXPECT_EQ(first<womanline2_object>()->x, 212);
  EXPECT_EQ(first<womanline2_object>()->stopcount, 3);

  start("city02");
  auto* passer = world.create<womancity_object>(100, 256);
  // The id outlives the instance: find gives null once she is gone, while the pointer could no
  // longer be read.
  const engine::InstanceId id = passer->id();
  steps(200);
  EXPECT_EQ(passer->x, 500) << "walks past 212";
  // 100 + 401 x 2 = 902, the first x above 900 on her even grid; she is taken away in the step
  // after.
  steps(201);
  EXPECT_NE(world.find(id), nullptr) << "at x 902";
  steps();
  EXPECT_EQ(world.find(id), nullptr) << "gone beyond x 900";
  EXPECT_EQ(count<womanline2_object>(), 0);
}

// A stop is taken only on its exact x, and only by one who still has it ahead.
TEST_F(Theatre, AQueuerStopsOnlyWhereHisStopcountSays) {
  at_open_window();
  // Start x, stopcount and expected stop. From 240 at 2 px a step, 272 is 16 steps away; with
  // stopcount 2 it is passed by and 332 is taken instead. From 271 the way leads straight to 273
  // and never touches an even stop.
  for (const auto& [x, stopcount, stops_at] :
       {std::tuple{240.0, 3.0, 272.0}, std::tuple{240.0, 2.0, 332.0}, std::tuple{240.0, 1.0, 402.0},
        std::tuple{271.0, 3.0, -1.0}}) {
    auto* q = world.create<manline3_object>(x, 256);
    q->stopcount = stopcount;
    const int took = run_until([&] { return q->hspeed == 0; }, 200);
    if (stops_at < 0) {
      EXPECT_EQ(took, -1) << "off the even grid he walks past every stop";
    } else {
      EXPECT_EQ(q->x, stops_at) << stopcount;
      EXPECT_EQ(q->stopcount, stopcount - 1);
    }
    q->destroy();
  }
}

// ---------------------------------------------------------------- the billboard

TEST_F(Theatre, BillboardRunsItsPanelsInOrderAndDropsTheShowsOnesOnceItIsPast) {
  start("city03");
  const std::vector<std::string> names = {"billboardtext1_object", "billboardtext2_object",
                                          "billboardtext3_object", "billboardtext4_object",
                                          "billboardtext5_object"};
  auto panel = [&] {
    for (size_t k = 0; k < names.size(); ++k)
      if (world.count(world.def().kinds.find(names[k])) == 1) return int(k + 1);
    return 0;
  };
  std::vector<int> order{panel()};
  // Entry k is how long panel order[k] ran. Entry 0 is not checked below, as the watching begins
  // with that panel already up.
  std::vector<int> lengths;
  int since = 0;
  while (order.size() < 9) {
    steps();
    ++since;
    ASSERT_EQ(world.count(engine::kind_id<billboard_panel>()), 1);
    if (panel() != order.back()) {
      order.push_back(panel());
      lengths.push_back(since);
      since = 0;
    }
    // Six entries mean the second round has reached panel 5. Setting magicplay now must let that
    // panel finish and leave 2 and 5 out from the next round on.
    if (order.size() == 6) state().magicplay = 1;  // declined while panel 5 runs
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 1, 5, 3, 4, 1}));
  EXPECT_EQ(lengths[1], 804);
  EXPECT_EQ(lengths[2], 1128);
  EXPECT_EQ(lengths[3], 1101);
  EXPECT_EQ(lengths[5], 816);
  EXPECT_EQ(state().billboard, 1);
  // The ninth entry was panel 1; the choice after it shows whether 2 or 5 is still taken.
  ASSERT_GE(run_until([&] { return panel() != 1; }), 0);
  EXPECT_EQ(panel(), 3) << "after the show only 1, 3, 4";
}

// The game font's advance is 9 px: each panel's text has left the face when it ends.
TEST_F(Theatre, EveryPanelsTextScrollsOffTheFaceBeforeThePanelEnds) {
  start("city03");
  for (engine::Instance* made : {static_cast<engine::Instance*>(world.create<billboardtext1_object>(0, 0)),
                                 static_cast<engine::Instance*>(world.create<billboardtext2_object>(0, 0)),
                                 static_cast<engine::Instance*>(world.create<billboardtext3_object>(0, 0)),
                                 static_cast<engine::Instance*>(world.create<billboardtext4_object>(0, 0)),
                                 static_cast<engine::Instance*>(world.create<billboardtext5_object>(0, 0))}) {
    auto* panel = static_cast<billboard_panel*>(made);
    // A text of 100 characters is 900 px long, so its left end must finish at least 900 px left of
    // the face's left edge.
    EXPECT_LE(panel->end_x() + 9 * double(panel->text().size()), billboard_panel::face_left) << panel->text();
  }
}

TEST_F(Theatre, BillboardBulbsChangeTheirPatternEveryFiveHundredSteps) {
  start("city03");
  auto* bulbs = first<billboardpattern_object>();
  const std::pair<const char*, double> phases[] = {
      {"billboardpattern2_sprite", 0.05}, {"billboardpattern3_sprite", 0.25},
      {"billboardpattern2_sprite", 0.05}, {"billboardpattern1_sprite", 0.2},
      {"billboardpattern2_sprite", 0.05}};
  // With the room's first step these make 499, one short of the first change.
  steps(498);  // the room's first step has passed
  EXPECT_TRUE(bulbs->shows("billboardpattern1_sprite"));
  for (const auto& [phase, animation] : phases) {
    steps();
    EXPECT_TRUE(bulbs->shows(phase)) << phase;
    EXPECT_DOUBLE_EQ(bulbs->frame, animation) << "from frame 0, one step animated";
    steps(499);
  }
}

// ---------------------------------------------------------------- the offer

TEST_F(Theatre, YesSendsTheHeroIntoTheTheatreAndTheShow) {
  at_open_window();
  fire();
  ASSERT_EQ(hero()->freeze, 1);
  EXPECT_TRUE(hero()->shows("herowalkup_sprite"));
  EXPECT_TRUE(drew("WELL,  WELL!  LUCK  IS  ON  YOUR  SIDE  TODAY!"));
  fire(4);
  ASSERT_EQ(count<arrow_object>(), 1);
  EXPECT_TRUE(drew("YES") && drew("NO"));
  fire();  // the pointer starts on YES
  EXPECT_EQ(host().answer, 1);
  EXPECT_EQ(host().talk, 5);
  // Choosing YES left talk at 5; five presses take it to 10, the value back_from_show sets.
  fire(5);
  EXPECT_EQ(host().talk, 10);
  EXPECT_EQ(count<hero_object>(), 0);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  EXPECT_EQ(first<womanticket_object>()->frame, 1);
  auto* walker = first<heromagicstart_object>();
  ASSERT_NE(walker, nullptr);
  // The check of first comes before walker is read, as the pointer is of no use once he is gone.
  ASSERT_GE(run_until([&] { return first<heromagicstart_object>() && walker->vspeed != 0; }, 100), 0);
  EXPECT_GE(walker->x, theatre_street::door_x);
  EXPECT_EQ(run_until([&] { return count<heroshadow_object>() == 1; }, 100), 24);
  EXPECT_EQ(run_until([&] { return room() == "magic"; }, 100), 25);
  EXPECT_EQ(state().magicplay, 0) << "recorded when the show starts";
}

TEST_F(Theatre, NoLetsAManBuyTheTicketAndTheSellerThenSaysItIsSoldOut) {
  at_open_window();
  fire(5);
  press(Key::right);
  fire();
  EXPECT_EQ(host().answer, 2);
  EXPECT_TRUE(drew("NO  PROBLEM!  HAVE  A  NICE  DAY!"));
  fire();
  EXPECT_EQ(hero()->freeze, 0) << "free at once";
  EXPECT_TRUE(hero()->shows("herostandright_sprite"));
  // Declining also sets magicplay to 1, so from here the show counts as past just as if he had
  // seen it.
  EXPECT_EQ(state().magicplay, 1);
  EXPECT_EQ(host().talk, 7);
  auto* man = first<manline3_object>();
  ASSERT_NE(man, nullptr);
  EXPECT_EQ(man->x, -100) << "made in the drawing, he moves from the next step";
  // From -100 to the window at 402 are 502 px, 251 steps of 2.
  EXPECT_EQ(run_until([&] { return man->x == theatre_street::window_x; }), 251);
  // He is on the stop's x now, but halts in the following step without moving on.
  steps();
  EXPECT_EQ(man->hspeed, 0);
  EXPECT_EQ(man->x, theatre_street::window_x);
  EXPECT_TRUE(man->shows("manlinewalkup3_sprite"));
  EXPECT_EQ(run_until([&] { return count<block2_object>() == 1; }), 450);
  EXPECT_EQ(first<womanticket_object>()->frame, 0) << "he gives her no wave";
  fire();
  EXPECT_TRUE(drew("I'M  SORRY,  THE  SHOW  IS  SOLD  OUT  NOW."));
  fire(2);
  EXPECT_EQ(hero()->freeze, 0);
  EXPECT_EQ(host().talk, 9);
  EXPECT_EQ(first<womanticket_object>()->timer[womanticket_object::idle_timer], 200);
  steps(10);
  fire();
  EXPECT_EQ(hero()->freeze, 0) << "no zone is left";
}

// ---------------------------------------------------------------- the show

class MagicShow : public Theatre {
 protected:
  struct Seen {
    std::vector<std::string> birds;
    std::vector<int> openings;  // cabinet numbers in the order they opened
    std::vector<double> box_y;  // where the crates rest, in landing order
    std::vector<int> box_landings;  // steps after the first crate's drop
    // wilt_steps counts the different steps in which a flower was seen wilting, so 1 means they
    // wilt together. first_flower_to_wilt is the number of steps from the first flower to that
    // moment.
    int applause = 0, wilt_steps = 0, first_flower_to_wilt = 0;
    double flower_total = 0;
  };
  // The whole show with these birds and cabinets, Left pressed now and then.
  Seen watch(double bird, double door) {
    open("magic");
    // Written once the room is open and before its first step, so the show plays these.
    state().magicbird = bird;
    state().magicdoor = door;
    Seen seen;
    std::vector<engine::InstanceId> birds;
    std::vector<int> wilting_steps;
    int first_flower = -1, crates_dropped = -1, landed = 0;
    for (int step = 0; step < 6000 && room() == "magic"; ++step) {
      // Either branch runs one step, so step stays a true clock; the Left presses must not disturb
      // the show.
      if (step % 7 == 3) press(Key::left);
      else steps();
      // Birds are told apart by id, so one in view for many steps is listed once, in order of
      // appearance.
      for (engine::Instance* i : world.all(engine::kind_id<magicbird_object>()))
        if (std::find(birds.begin(), birds.end(), i->id()) == birds.end()) {
          birds.push_back(i->id());
          seen.birds.push_back(i->sprite_name());
        }
      const magician_object* m = first<magician_object>();
      const bool revealing = m && m->magicmove > 28;  // the script has started opening them
      for (engine::Instance* i : world.all(engine::kind_id<magic_cabinet>())) {
        auto* c = static_cast<magic_cabinet*>(i);
        if (!revealing) break;
        const bool listed = std::find(seen.openings.begin(), seen.openings.end(), c->number()) != seen.openings.end();
        if (!listed && engine::at_least(c->frame, magic_cabinet::opening_frame)) seen.openings.push_back(c->number());
      }
      // A flower at this frame marks the step; comparing with the last entry records it once when
      // several flowers are there together.
      for (engine::Instance* i : world.all(engine::kind_id<magicflower_object>()))
        if (engine::near(i->frame, 10.25) && (wilting_steps.empty() || wilting_steps.back() != step))
          wilting_steps.push_back(step);
      if (first_flower < 0 && count<magicflower_object>() > 0) first_flower = step;
      if (crates_dropped < 0 && count<magicbox_object>() > 0) crates_dropped = step;
      // A crate with vspeed 0 rests. A rise in their number is a landing, timed from the step in
      // which the first crate appeared.
      int resting = 0;
      for (engine::Instance* i : world.all(engine::kind_id<magicbox_object>())) resting += i->vspeed == 0;
      if (resting > landed) seen.box_landings.push_back(step - crates_dropped);
      landed = resting;
      // By move 37 the crates have landed; the empty check takes their heights once.
      if (first<magician_object>() && first<magician_object>()->magicmove == 37 && seen.box_y.empty())
        for (engine::Instance* i : world.all(engine::kind_id<magicbox_object>())) seen.box_y.push_back(i->y);
    }
    seen.applause = times_played("applause_sound");
    seen.flower_total = state().magicflowerblue + state().magicflowerred;
    seen.wilt_steps = int(wilting_steps.size());
    if (!wilting_steps.empty()) seen.first_flower_to_wilt = wilting_steps[0] - first_flower;
    return seen;
  }
};

TEST_F(MagicShow, TheShowPlaysTheGameStatesBirdsAndCabinetsAndLeadsBackToTheStreet) {
  Seen seen = watch(6, 4);
  EXPECT_EQ(room(), "city03");
  EXPECT_EQ(state().magicplay, 1);
  EXPECT_EQ(seen.birds, (std::vector<std::string>{"magicbirdpurple_sprite", "magicbirdred_sprite",
                                                  "magicbirdyellow_sprite"}));
  EXPECT_EQ(seen.openings, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(seen.applause, 5);
  EXPECT_EQ(seen.flower_total, 7);
  EXPECT_EQ(seen.wilt_steps, 1) << "all seven wilt in the same step";
  EXPECT_EQ(seen.first_flower_to_wilt, 280);
  EXPECT_EQ(seen.box_y, (std::vector<double>{186, 180, 180})) << "middle, left, right";
  EXPECT_EQ(seen.box_landings, (std::vector<int>{50, 100, 150}));
}

// Every arrangement opens the magician's cabinet last; the other two have shut again 50
// steps later, his stays open.
TEST_F(MagicShow, EveryArrangementOpensInItsOrderAndOnlyTheMagiciansCabinetStaysOpen) {
  // Indexed by door - 1: arrangement 4 gives cabinet 1, whose x is then cabinet_x[0] = 206.
  const int magicians_cabinet[] = {3, 2, 3, 1, 2, 1};
  const double cabinet_x[] = {206, 406, 606};
  for (int door = 1; door <= 6; ++door) {
    SCOPED_TRACE(door);
    open("magic");
    state().magicdoor = door;
    // At move 32 the arrangement has played out, so the cabinets can be compared in their final
    // state.
    ASSERT_GE(run_until([&] { return first<magician_object>() && first<magician_object>()->magicmove == 32; }), 0);
    const int his = magicians_cabinet[door - 1];
    for (engine::Instance* i : world.all(engine::kind_id<magic_cabinet>())) {
      auto* c = static_cast<magic_cabinet*>(i);
      EXPECT_EQ(c->dooranimation, 1) << c->number();
      EXPECT_EQ(c->frame, c->number() == his ? 0 : magic_cabinet::closed_frame) << c->number();
    }
    EXPECT_EQ(first<magician_object>()->x, cabinet_x[his - 1]);
  }
}

TEST_F(MagicShow, TheHeroSitsDownTheBannerRunsAndTheMagicianArrivesCentreStage) {
  open("magic");
  EXPECT_EQ(run_until([&] { return count<magicintro_object>() == 1; }, 200), 91);
  auto* seated = first<magicherostart_object>();
  EXPECT_EQ(seated->x, 352);
  EXPECT_EQ(seated->y, 292);
  EXPECT_EQ(seated->magicstart, 1);
  EXPECT_EQ(state().magicplay, 0);
  EXPECT_EQ(run_until([&] { return count<magician_object>() == 1; }, 200), 150);
  EXPECT_EQ(state().magicplay, 1);
  EXPECT_EQ(count<magicintro_object>(), 0);
  magician_object* m = first<magician_object>();
  EXPECT_EQ(run_until([&] { return m->hspeed == 0; }, 400), 250);
  EXPECT_EQ(m->x, 388);
  EXPECT_EQ(m->y, 192);
  EXPECT_TRUE(m->shows("magician_sprite"));
}

// ---------------------------------------------------------------- the quiz

TEST_F(Theatre, TheHeroComesBackOutToTheWindowFrozenForTheQuiz) {
  at_open_window();
  host().answer = 1;
  host().talk = 10;
  state().magicplay = 1;
  // The same stage as in back_from_show, but without its wait, so that the shadow and the walk out
  // can be watched.
  hero()->destroy();
  steps();
  ASSERT_EQ(count<heroshadowend_object>(), 1);
  EXPECT_EQ(count<magicquestionscontrol_object>(), 1);
  EXPECT_EQ(count<hammerpoint1_object>() + count<hammerpoint2_object>() + count<hammerpoint3_object>(), 3);
  EXPECT_EQ(run_until([&] { return count<heromagicend_object>() == 1; }, 100), 25);
  EXPECT_EQ(first<heromagicend_object>()->x, theatre_street::door_x);
  ASSERT_GE(run_until([&] { return hero() != nullptr; }, 100), 0);
  EXPECT_EQ(hero()->x, 402);
  EXPECT_EQ(hero()->y, 256);
  EXPECT_EQ(hero()->freeze, 1);
  EXPECT_TRUE(hero()->shows("herowalkup_sprite"));
  steps();
  EXPECT_TRUE(drew("WELCOME  BACK!  I  HOPE  YOU  ENJOYED  THE  SHOW!"));
  EXPECT_EQ(count<heroshadowend_object>(), 0) << "the return is made once";
  EXPECT_EQ(count<magicquestionscontrol_object>(), 1);
}

// Right and Left wrap round each choice; the count reaches 0 only with Left.
TEST_F(Theatre, ChoicesWrapRoundAtTheirEnds) {
  back_from_show(1, 1, 3, 4);
  auto* quiz = first<magicquestionscontrol_object>();
  fire(9);
  ASSERT_EQ(host().talk, 19);
  // The guess starts at 1: Left wraps to 6, Right goes back to 1, and another makes 2, whose text
  // is checked next.
  for (auto [key, after] : std::vector<std::pair<Key, double>>{{Key::left, 6}, {Key::right, 1}, {Key::right, 2}}) {
    press(key);
    EXPECT_EQ(quiz->birdguess, after);
  }
  EXPECT_TRUE(drew("BLUE,  GREEN,  RED"));
  EXPECT_EQ(count<arrowsbirds_object>(), 1);
  EXPECT_EQ(count<talkarrow1_object>(), 0);
  fire(4);
  ASSERT_EQ(host().talk, 23);
  // 0 lies outside the ring that Right runs through: Left goes 1, 0, 9, while Right goes from 9 or
  // from 0 to 1.
  for (auto [key, after] : std::vector<std::pair<Key, double>>{
           {Key::left, 0}, {Key::left, 9}, {Key::right, 1}, {Key::left, 0}, {Key::right, 1}, {Key::left, 0}}) {
    press(key);
    EXPECT_EQ(quiz->flowerguess, after);
  }
  for (int i = 0; i < 9; ++i) press(Key::right);
  EXPECT_EQ(quiz->flowerguess, 9);
  press(Key::right);
  EXPECT_EQ(quiz->flowerguess, 1) << "Right on 9 gives 1";
  fire(5);
  ASSERT_EQ(host().talk, 28);
  press(Key::left);
  EXPECT_EQ(quiz->magicboxguess, 6);
  EXPECT_TRUE(drew("3,  2,  1"));
  press(Key::right);
  EXPECT_EQ(quiz->magicboxguess, 1);
  // 3 presses on the birds, 6 + 9 + 1 on the flowers and 2 on the cabinets are 21.
  EXPECT_EQ(times_played("select1_sound"), 21) << "every press, also where it wraps";
}

TEST_F(Theatre, LeftAndRightDoNothingAwayFromTheQuestions) {
  back_from_show(1, 1, 3, 4);
  auto* quiz = first<magicquestionscontrol_object>();
  // Talk 10 to 18 are the lines before the first question at 19.
  for (int talk = 10; talk < 19; ++talk) {
    press(Key::right);
    // Two Lefts against one Right, so the guesses could not come back to 1 by cancelling out.
    press(Key::left);
    press(Key::left);
    EXPECT_EQ(times_played("select1_sound"), 0);
    fire();
  }
  EXPECT_EQ(quiz->birdguess, 1);
  EXPECT_EQ(quiz->flowerguess, 1);
  EXPECT_EQ(quiz->magicboxguess, 1);
}

// The verdict and the coins by the number of right answers.
TEST_F(Theatre, TheQuizPaysOneCoinPerRightAnswer) {
  // The Right presses for the three questions, then what they lead to. Guesses start at 1, so 1, 0
  // and 3 presses give birds 2, flowers 1 and cabinets 4: two right, one wrong. straight counts
  // coin_object, drifting the left and right kinds together.
  struct Case {
    int bird_rights, flower_rights, cabinet_rights;
    double points, gamemagic;
    const char* banner;
    int straight, drifting;
  };
  // The show ran birds 2, cabinets 4, with 3 blue and 4 red flowers.
  const Case cases[] = {
      {0, 0, 0, 0, 2, "CHALLENGE  FAILED", 0, 0},
      {1, 0, 0, 1, 1, "CHALLENGE  COMPLETED", 1, 0},
      {1, 0, 3, 2, 1, "CHALLENGE  COMPLETED", 0, 2},
      {1, 2, 3, 3, 1, "CHALLENGE  COMPLETED", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    back_from_show(2, 4, 3, 4);
    host().flowercolour = 1;  // blue: 3 grew, one Right from 1 makes 2, two make 3
    take_quiz(c.bird_rights, c.flower_rights, c.cabinet_rights);
    auto* quiz = first<magicquestionscontrol_object>();
    EXPECT_EQ(quiz->blueflowerselect, 1);
    EXPECT_EQ(quiz->questionpoints, c.points);
    EXPECT_EQ(host().talk, 29);
    EXPECT_EQ(state().gamemagic, c.gamemagic);
    EXPECT_EQ(count<hero_object>(), 0);
    EXPECT_EQ(count<heromagicfinish_object>(), 1);
    steps();
    EXPECT_TRUE(drew(c.banner));
    // Presses during the banner change nothing.
    const std::string third_lamp = first<hammerpoint3_object>()->sprite_name();
    fire(3);
    EXPECT_EQ(quiz->questionpoints, c.points);
    EXPECT_EQ(first<hammerpoint3_object>()->sprite_name(), third_lamp);
    EXPECT_EQ(host().talk, 29);
    // The hero's return marks the end of the banner; talk has then moved on to 30 without a press.
    ASSERT_GE(run_until([&] { return hero() != nullptr; }, 200), 0);
    EXPECT_EQ(host().talk, 30);
    EXPECT_EQ(count<hammerpoint1_object>(), 0);
    EXPECT_EQ(hero()->freeze, 1);
    // Three presses close the talk; the last one frees him, and the quiz control is gone by then.
    fire(3);
    EXPECT_EQ(host().talk, 33);
    EXPECT_EQ(hero()->freeze, 0);
    EXPECT_EQ(hero()->x, 400);
    EXPECT_EQ(count<magicquestionscontrol_object>(), 0);
    // One point gives a straight coin, two give the drifting pair, three give both.
    EXPECT_EQ(count<coin_object>(), c.straight);
    EXPECT_EQ(count<coinmagicleft_object>() + count<coinmagicright_object>(), c.drifting);
    hero()->x = 100;  // out of the coins' way
    steps(300);
    if (c.drifting > 0) {
      EXPECT_LT(first<coinmagicleft_object>()->x, theatre_street::seller_x - 100);
      EXPECT_GT(first<coinmagicright_object>()->x, theatre_street::seller_x + 100);
      EXPECT_EQ(first<coinmagicleft_object>()->hspeed, 0) << "settled";
    }
    EXPECT_EQ(count<block2_object>(), 0) << "no second talk";
  }
}

TEST_F(Theatre, EachLampLightsWhenItsQuestionIsScored) {
  back_from_show(1, 1, 0, 0);
  host().flowercolour = 2;  // no red flower: 0, reached with one Left, is right
  fire(9);
  press(Key::right);
  fire();  // birds wrong
  EXPECT_TRUE(first<hammerpoint1_object>()->shows("hammerpointred_sprite"));
  EXPECT_TRUE(first<hammerpoint2_object>()->shows("hammerpoint_sprite"));
  EXPECT_EQ(count<arrowsbirds_object>(), 0);
  EXPECT_EQ(count<talkarrow1_object>(), 1);
  EXPECT_EQ(times_played("sadface_sound"), 1);
  fire(3);
  // From 1 to 0, which matches the count of red flowers.
  press(Key::left);
  fire();  // count right
  EXPECT_EQ(first<magicquestionscontrol_object>()->redflowerselect, 1);
  EXPECT_TRUE(first<hammerpoint2_object>()->shows("hammerpointgreen_sprite"));
  EXPECT_TRUE(first<hammerpoint1_object>()->shows("hammerpointred_sprite"));
  EXPECT_EQ(times_played("happyface_sound"), 1);
  EXPECT_EQ(first<magicquestionscontrol_object>()->questionpoints, 1);
}

}  // namespace
}  // namespace town_test
