// The controller of park02 and the bench man's dialogue: his offer of the animal count, the
// launch, the question after the count and the result lines, the retry after a wrong number,
// his coin after a right one, and the animals that roam the room from then on.
#include "core/coins.h"
#include "core/game_state.h"
#include "core/var_names.h"
#include "districts/park/animal_count/animal_count.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double declined_talk = 11;  // where a later talk starts after a NO
constexpr double lost_talk = 17;      // where a later talk starts after a wrong count
constexpr double won_talk = 19;       // where every talk starts after the coin
constexpr double offer_question = 7, retry_question = 20;
constexpr double first_roaming_wait = 1000;
constexpr double settle_wait = 50, settle_animation = 0.15, dozing_frame = 6;

const talk_if offer = var_is(&control_object::spotplay, 0);
const talk_if counted = var_is(&control_object::spotplay, 1);
const talk_if right = counted && var_is(&control_object::gamespot, 1);
const talk_if wrong = counted && var_is(&control_object::gamespot, 2);
const talk_if not_launched = var_is(&park02control_object::spotherocreate, 0);

const talk_lines bench_man_lines = {
    // The offer.
    {0, offer, "ZZZZZZZZ...HUH?"},
    {1, offer, "OH,  HELLO  THERE!"},
    {2, offer, "SORRY,  I  MUST  HAVE  DOZED  OFF  FOR  A  MOMENT."},
    {3, offer, "I  COULD  SIT  ON  THIS  BENCH  ALL  DAY  LONG."},
    {4, offer, "IT'S  SO  MUCH  FUN  TO  ENJOY  THE  VIEW  AND"},
    {5, offer, "TO  COUNT  ALL  THE  ANIMALS  THAT  PASS  BY!"},
    {6, offer, "WOULD  YOU  LIKE  TO  GIVE  IT  A  TRY?"},
    {7, offer, yes_no_prompt},
    {8, offer && answered(1), "WONDERFUL!  LET'S  BEGIN  THEN!"},
    {9, offer && answered(1), "SIT  DOWN  ON  THE  BENCH  OVER  THERE  AND"},
    {10, offer && answered(1), "COUNT  EVERY  ANIMAL  THAT  PASSES  BY."},
    {11, offer && answered(1), "GOOD  LUCK!"},
    {12, offer && answered(1) && not_launched, &park02control_object::launch_count},
    {8, offer && answered(2), "PERHAPS  SOME  OTHER  TIME  THEN."},
    {9, offer && answered(2), "JUST  TELL  ME  IF  YOU  CHANGE  YOUR  MIND."},
    {10, offer && answered(2), &park02control_object::decline},
    {11, offer && answered(0), "ZZZZZZZZ...HUH?"},
    {12, offer, "OH,  IT'S  YOU  AGAIN!"},
    {13, offer, "WOULD  YOU  LIKE  TO  COUNT  THE  ANIMALS  NOW?"},
    // The result talk: at 13 the counting control shows the number being chosen, and the
    // lines from 14 on wait for its result.
    {12, counted, "SO,  HOW  MANY  ANIMALS  DID  YOU  COUNT?"},
    {14, right, "NICE  JOB!"},
    {15, right, "THAT  WAS  ENOUGH  EXCITEMENT  FOR  ONE  DAY."},
    {16, right, "I  THINK  I'M  GOING  TO  TAKE  A  NAP  NOW."},
    {17, right, "GOODBYE,  AND  THANK  YOU  FOR  THE  COMPANY!"},
    {18, right, &park02control_object::reward},
    {19, right, "ZZZZZZZZ..."},
    {20, right, &park02control_object::doze_off},
    {14, wrong, "TOO  BAD!"},
    {15, wrong, "BETTER  LUCK  NEXT  TIME!"},
    {16, wrong, &park02control_object::end_after_loss},
    {17, wrong, "ZZZZZZZZ...HUH?"},
    {18, wrong, "OH,  IT'S  YOU  AGAIN!"},
    {19, wrong, "WOULD  YOU  LIKE  TO  GIVE  IT  ANOTHER  TRY?"},
    {20, wrong, yes_no_prompt},
    {21, wrong && answered(2), "PERHAPS  SOME  OTHER  TIME  THEN."},
    {22, wrong && answered(2), "JUST  TELL  ME  IF  YOU  CHANGE  YOUR  MIND."},
    {23, wrong, &park02control_object::end_after_loss},
};

}  // namespace

const talk_lines& park02control_object::lines() const { return bench_man_lines; }

void park02control_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(spotherocreate))(NAMED(animalcreate));
}

void park02control_object::on_create() { make_talk_zone(*this, bench_man_zone_x); }

void park02control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandleft_sprite");
}

void park02control_object::on_step() {
  talk_controller::on_step();
  if (read(&control_object::gamespot) == 1 && read(&control_object::animal) == 0) {
    write(&control_object::animal, 1);
    timer[roaming_timer] = first_roaming_wait;
  }
}

// While the counting control judges the number and shows its banner, fire is its own. The
// question after a NO leads straight back to YES and NO; a YES to the retry erases the wrong
// result and goes on as a YES to the offer.
void park02control_object::on_key_pressed(engine::Key k) {
  if (k != engine::Key::fire || question_pending()) return;
  if (exactly_one<spotcontrol_object>() && talk > guess_talk) return;
  if (read(&control_object::spotplay) == 0 && engine::near(talk, guess_talk)) {
    talk = offer_question;
    play("talk_sound");
    return;
  }
  if (engine::near(talk, offer_question)) take_answer();
  if (engine::near(talk, retry_question) && read(&control_object::gamespot) == 2) {
    const arrow_object* pointer = first<arrow_object>();
    const bool yes = pointer && engine::near(pointer->x, arrow_object::yes_x);
    take_answer();
    if (yes) {
      write(&control_object::spotplay, 0);
      write(&control_object::gamespot, 0);
      talk = offer_question;
    }
  }
  if (!in_talk()) return;
  if (!engine::near(talk, guess_talk)) play("talk_sound");
  talk += 1;
}

void park02control_object::end_with_zone(double next_talk) {
  end_talk(next_talk);
  make_talk_zone(*this, bench_man_zone_x);
}

void park02control_object::decline() {
  end_with_zone(declined_talk);
  answer = 0;
  select = 0;
}

void park02control_object::launch_count() {
  spotherocreate = 1;
  destroy_all<talkarrow1_object>();
  launch<spotherointro_object>(talk);
}

void park02control_object::end_after_loss() {
  end_with_zone(lost_talk);
  spotherocreate = 0;
  answer = 0;
  select = 0;
}

void park02control_object::reward() {
  end_with_zone(won_talk);
  if (const manspot_object* man = first<manspot_object>()) create<coin_object>(man->x, man->y);
}

void park02control_object::doze_off() { end_with_zone(won_talk); }

// ---------------------------------------------------------------- roaming

void park02control_object::on_timer(int n) {
  if (n == roaming_timer) send_roaming_animal();
}

// One of the six kinds that walk, swim or fly low, from either side (`animalcreate` 1 to 6 in
// the order of parade::animal).
void park02control_object::send_roaming_animal() {
  animalcreate = random().integer(1, 6);
  const double x = random().chance(0.5) ? -100 : 900;
  parade::send(*this, parade::animal(int(animalcreate) - 1), x);
}

// ---------------------------------------------------------------- the man

void manspot_object::on_create() {
  set_sprite("manspotsit_sprite");
  frame = 0;
  image_speed = 0;
  timer[settle_timer] = settle_wait;
}

void manspot_object::on_timer(int n) {
  if (n == settle_timer) image_speed = settle_animation;
}

void manspot_object::on_animation_end() {
  frame = dozing_frame;
  image_speed = 0;
}

void place_bench_man(engine::RoomDef& room, double bench_x) {
  room.place<manspot_object>(bench_x, count_seat_y);  // seated as the hero is on his bench
}

}  // namespace coinville
