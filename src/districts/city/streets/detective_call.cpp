// The detective's arrival, the ringing, the call's ten lines and the hero's hiding place.
#include "districts/city/streets/detective_call.h"

#include "core/game_state.h"
#include "core/hero.h"
#include "core/kinds.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/city/streets/street_art.h"
#include "engine/numbers.h"

namespace coinville {

using engine::Key;

namespace {

// The detective sets out 300 steps into the room and covers the 254 units from -100 to 154 at 2 a
// step, so he reaches his booth about 127 steps later.
constexpr double detective_after = 300, detective_start_x = -100, gone_x = -100;
constexpr double walk_speed = 2, walk_animation = 0.25;
constexpr double hero_booth_x = 648, booth_y = 232, detective_booth_x = 124;
// The gaps between rings alternate: with the first ring at step 0, the next come at 40, 120, 160
// and 240. A shake lasts 30 steps, less than the shorter gap, so timer 2 stills the booth before
// the next ring is due.
constexpr double first_pair = 40, next_pair = 80;
constexpr double shake_steps = 30, shake_animation = 0.25;

const talk_lines call_lines = {
    {0, "HELLO?  THIS  IS  DETECTIVE  MACDOUGAL  SPEAKING!"},
    {1, "WORD  HAS  REACHED  ME  THAT"},
    {2, "FIVE  SECRET  COINS  ARE  HIDDEN"},
    {3, "SOMEWHERE  AROUND  THIS  TOWN!"},
    {4, "SADLY,  I  HAVEN'T  FOUND  THE  TIME"},
    {5, "TO  SEARCH  FOR  THEM  MYSELF..."},
    {6, "THIS  TOWN  IS  FULL  OF  DIVERSIONS!"},
    {7, "I  HAVE  NO  RESULTS,  SO  I'M  HANDING"},
    {8, "THE  CASE  OVER  TO  YOU!"},
    {9, "KEEP  YOUR  EYES  OPEN  FOR  THEM!"},
    {10, &city11control_object::end_call},
};

}  // namespace

// ---------------------------------------------------------------- the controller

void city11control_object::on_create() {
  with_street_traffic::on_create();
  timer[detective_timer] = detective_after;
}

void city11control_object::on_timer(int n) {
  // The base class gets every timer number first, since both levels share one timer array;
  // detective_timer must stay a slot that the base does not use.
  with_street_traffic::on_timer(n);
  if (n == detective_timer) create<detective_object>(detective_start_x, 256);
}

const talk_lines& city11control_object::lines() const { return call_lines; }

bool city11control_object::in_talk() const {
  // The second test keeps out a hero frozen before the phone rings, or after end_call has moved
  // phonecall on to 2.
  return talk_controller::in_talk() && read(&phoneboothdetective_object::phonecall) == 1;
}

void city11control_object::end_call() {
  end_talk(talk);
  if (hero_object* h = hero()) {
    show_still(*h, "herostandleft_sprite");
    h->x -= 2;
    h->y = 256;
  }
  // With phonecall at 2 the booth can neither begin a call (that needs 0) nor ring again (that
  // needs 1), even if one of its timers is still running.
  each<phoneboothdetective_object>([](phoneboothdetective_object& booth) {
    booth.phonecall = 2;
    booth.frame = 0;
  });
  each<phonebooth_object>([](phonebooth_object& booth) { show_still(booth, "phonebooth_sprite"); });
  create<detective_object>(detective_object::booth_x, 256);
}

// ---------------------------------------------------------------- the detective

void detective_object::on_create() {
  // The starting place picks the direction: at -100 he arrives, walking right; at booth_x, 154,
  // where end_call puts him, he leaves to the left.
  const bool rightward = x < 0;
  set_sprite(rightward ? "detectivewalkright_sprite" : "detectivewalkleft_sprite");
  image_speed = walk_animation;
  hspeed = rightward ? walk_speed : -walk_speed;
}

void detective_object::on_step() {
  if (engine::near(frame, 1)) play("footstep1_sound");
  // The test of hspeed matters because the leaving detective starts exactly at booth_x: without it
  // he would vanish at once and set the booth to frame 1 again.
  if (hspeed > 0 && engine::at_least(x, booth_x)) {
    each<phoneboothdetective_object>([](phoneboothdetective_object& booth) { booth.frame = 1; });
    return destroy();
  }
  // The arriving detective starts at gone_x itself, which is not below it, so he survives his
  // first step.
  if (engine::below(x, gone_x)) destroy();
}

// ---------------------------------------------------------------- the detective's booth

void phoneboothdetective_object::on_create() {
  phonecall = 0;
  show_still(*this, "phoneboothdetective_sprite");
}

bool phoneboothdetective_object::may_ring() const {
  const hero_object* hero = first<hero_object>();
  // exactly_one comes first so that the pointer is only followed when there is a hero.
  return exactly_one<hero_object>() && hero->freeze == 0 && phonecall == 1;
}

void phoneboothdetective_object::on_step() {
  const hero_object* hero = first<hero_object>();
  // Frame 1, set by the arriving detective, is the signal to call. While no hero is about, or he
  // is frozen, phonecall stays 0 and the first ring waits.
  if (exactly_one<hero_object>() && hero->freeze == 0 && engine::near(frame, 1) && phonecall == 0) {
    phonecall = 1;
    ring();
    timer[0] = first_pair;
  }
  // Answered: the ringing stops for good.
  if (hero && hero->freeze == 1 && phonecall == 1) {
    stop("phonering_sound");
    each<phonebooth_object>([](phonebooth_object& booth) { show_still(booth, "phonebooth_sprite"); });
  }
}

void phoneboothdetective_object::ring() {
  play("phonering_sound");
  each<phonebooth_object>([](phonebooth_object& booth) {
    booth.set_sprite("phonebooth_sprite");
    booth.frame = 1;
    booth.image_speed = shake_animation;
  });
  timer[2] = shake_steps;
}

void phoneboothdetective_object::on_timer(int n) {
  // A timer that runs out while ringing is not allowed is not set again, which ends the chain of
  // timers 0 and 1 once the hero has answered.
  if (!may_ring()) return;
  if (n == 0) {
    ring();
    timer[1] = next_pair;
  } else if (n == 1) {
    ring();
    timer[0] = first_pair;
  } else if (n == 2) {
    each<phonebooth_object>([](phonebooth_object& booth) { show_still(booth, "phonebooth_sprite"); });
  }
}

void phoneboothdetective_object::bind(engine::VarVisitor& v) { v(NAMED(phonecall)); }

// ---------------------------------------------------------------- the hero's booth

void phonebooth_object::on_create() { show_still(*this, "phonebooth_sprite"); }

void phonebooth_object::on_step() {
  const hero_object* hero = first<hero_object>();
  const bool at_booth = hero && hero->freeze == 0 && world().overlaps(*this, *hero);
  // Written on every step, 0 as well as 1, so the mark is cleared as soon as the hero steps away,
  // freezes or is gone.
  write(&control_object::interactitem, at_booth ? 1 : 0);
}

// Out of hiding. The new hero takes no part in this press: he cannot hide again at once.
void phonebooth_object::on_key_pressed(Key k) {
  if (k != Key::fire || exists<hero_object>()) return;
  show_still(*this, "phonebooth_sprite");
  hero_object* hero = create<hero_object>(x - 2, 256);
  show_still(*hero, "herostandleft_sprite");
}

void define_detective_call(engine::GameDef& def) {
  add_kinds<city11control_object, detective_object, phoneboothdetective_object, phonebooth_object>(def.kinds);
}

void lay_out_city11(engine::RoomDef& room) {
  room.place<phoneboothdetective_object>(detective_booth_x, booth_y);
  room.place<phonebooth_object>(hero_booth_x, booth_y);
}

}  // namespace coinville
