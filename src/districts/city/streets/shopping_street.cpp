// The shopping street: traffic, the supermarket's doors and shoppers, and the musician.
#include "districts/city/streets/shopping_street.h"

#include "core/game_state.h"
#include "core/kinds.h"
#include "core/scenery/radio.h"
#include "core/still_picture.h"
#include "core/text.h"
#include "core/town_melody.h"
#include "core/var_names.h"
#include "districts/city/streets/street_art.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Timers 1 to 3 are the shoppers' and must stay consecutive: on_timer starts n + 1 and shopper_for
// turns the timer's number into an index. Timer 0 is left to the traffic.
constexpr int first_shopper_timer = 1, last_shopper_timer = 3;
// The first shopper comes 50 to 550 steps after the room starts, each later one 500 to 1000 after
// the one before. The doors need about 132 steps for a round (16 opening, 100 held, 16 closing),
// so they are shut again before the next shopper.
constexpr double first_shopper_least = 50, next_shopper_least = 500, shopper_extra = 500;
constexpr double door_animation = 0.5, held_open = 100;
constexpr double shopper_speed = 1, step_aside = 20, walk_animation = 0.1, kerb_y = 240;
constexpr double gone_x = -100;
constexpr double note_beat = 50, note_spread_x = 30, note_low = 50, note_high = 80;
constexpr double musician_x = 560, musician_y = 256, zone_x = 500;

const talk_lines musician_lines = {
    {0, "WHAT  DO  YOU  THINK  OF  MY  TUNE?"},
    {1, "I  HEARD  IT  ON  THE  RADIO  ONE  DAY,"},
    {2, "AND  NOW  I  JUST  CAN'T  GET  IT  OUT  OF  MY  HEAD!"},
    {3, &city04control_object::end_musician_talk},
};

// Which shopper each of the three timers sends, by the pattern: the rotations of 1, 2, 3.
engine::KindId shopper_for(double pattern, int timer_number) {
  const engine::KindId shoppers[] = {engine::kind_id<supermarketperson1_object>(),
                                     engine::kind_id<supermarketperson2_object>(),
                                     engine::kind_id<supermarketperson3_object>()};
  // The pattern must be 1 to 3 by the time a shopper timer runs; the field's initial 0 would give
  // index -1 for timer 1. Pattern 2 starts at index 1, so timers 1, 2 and 3 send persons 2, 3 and
  // 1.
  const int first = engine::whole(pattern) - 1;
  return shoppers[(first + timer_number - first_shopper_timer) % 3];
}

}  // namespace

// ---------------------------------------------------------------- the controller

void city04control_object::on_create() {
  supermarketpattern = random().integer(1, 3);
  with_street_traffic::on_create();
  // Only the first shopper's timer is set here; each shopper sent starts the timer of the next.
  timer[first_shopper_timer] = first_shopper_least + random().real(shopper_extra);
}

// Timer 0 sends a car; timers 1 to 3 a shopper each, out of the opening doors.
void city04control_object::on_timer(int n) {
  with_street_traffic::on_timer(n);
  if (n < first_shopper_timer || n > last_shopper_timer) return;
  // The shopper is made while the doors are still shut and stands in the doorway until their
  // opening animation ends.
  world().create(shopper_for(supermarketpattern, n), supermarket_shopper::door_x,
                 supermarket_shopper::door_y);
  each<supermarketdoors_object>([](supermarketdoors_object& d) { d.open(); });
  // The chain stops after timer 3, so each kind of shopper comes once in a room.
  if (n < last_shopper_timer) timer[n + 1] = next_shopper_least + random().real(shopper_extra);
}

void city04control_object::on_step() {
  // Naming room_controller passes over any on_step override in the classes between, so the talk's
  // two steps are called here by hand.
  room_controller::on_step();
  start_talk_on_fire();
  keep_talk_arrow();
}

void city04control_object::on_draw(engine::Canvas& c) {
  draw_text(c, *this, 400, 122, "SUPERMARKET", engine::black, engine::Align::center);
  draw_talk(c);
}

void city04control_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(supermarketpattern));
}

const talk_lines& city04control_object::lines() const { return musician_lines; }

void city04control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herostandright_sprite");
  // Clears the notes already in the air; the musician makes no new ones while the hero's freeze is
  // 1.
  destroy_all<music_object>();
  each<musician_object>([](musician_object& m) {
    show_still(m, "musician_sprite");
    // Set after show_still, which leaves a picture at its own resting frame.
    m.frame = 2;
  });
}

void city04control_object::end_musician_talk() {
  end_talk(talk);
  // The tune's timer may have run out unanswered during the talk, so it has to be started again
  // here.
  each<musician_object>([](musician_object& m) { m.play_again(); });
}

// ---------------------------------------------------------------- the doors

void supermarketdoors_object::on_create() { show_still(*this, "supermarketdoorsopen_sprite"); }

void supermarketdoors_object::open() {
  // The shut doors already show this sprite's frame 0, so the movement starts without a jump. The
  // sprite also tells on_animation_end which way the doors were going.
  set_sprite("supermarketdoorsopen_sprite");
  frame = 0;
  image_speed = door_animation;
}

void supermarketdoors_object::on_timer(int n) {
  if (n != 0) return;
  set_sprite("supermarketdoorsclose_sprite");
  frame = 0;
  image_speed = door_animation;
}

// Fully open, the doors let out whoever waits in the doorway; closed, they rest.
void supermarketdoors_object::on_animation_end() {
  if (shows("supermarketdoorsopen_sprite")) {
    // The opening frames stop at 7/8 open, so the fully open picture is frame 0 of the closing
    // sprite. The shut picture below is likewise frame 0 of the opening one.
    show_still(*this, "supermarketdoorsclose_sprite");
    timer[0] = held_open;
    auto let_out = [this]<class Shopper>() {
      // A kind that has not come yet, or has already left, fails the first test; one walking along
      // the street fails waiting().
      if (exactly_one<Shopper>() && first<Shopper>()->waiting()) first<Shopper>()->step_out();
    };
    let_out.template operator()<supermarketperson1_object>();
    let_out.template operator()<supermarketperson2_object>();
    let_out.template operator()<supermarketperson3_object>();
  } else {
    show_still(*this, "supermarketdoorsopen_sprite");
  }
}

// ---------------------------------------------------------------- shoppers

void supermarket_shopper::on_create() { show_still(*this, stand_); }

// The standing sprite stays on while he comes down, so waiting() remains true until the kerb;
// on_step depends on that.
void supermarket_shopper::step_out() { vspeed = shopper_speed; }

void supermarket_shopper::on_step() {
  // From y 222 to 240 takes 18 steps. Changing to the walking sprite makes waiting() false, so the
  // step aside happens once although y stays at the kerb.
  if (waiting() && engine::near(y, kerb_y)) {
    vspeed = 0;
    x -= step_aside;
    set_sprite(walk_);
    frame = 0;
    image_speed = walk_animation;
    hspeed = -shopper_speed;
  }
  // Starting from x 380 he needs about 480 steps to pass -100, out of sight on the left.
  if (engine::below(x, gone_x)) destroy();
}

// ---------------------------------------------------------------- the musician

void musician_object::on_create() {
  set_sprite("musician_sprite");
  frame = 0;
  image_speed = 0.1;
  musicplay = 0;
  timer[notes_timer] = 10;
  timer[tune_timer] = town_melody::steps_per_note;
}

// Leaves the notes' timer alone, since that one keeps itself going through a talk.
void musician_object::play_again() {
  set_sprite("musician_sprite");
  frame = 0;
  image_speed = 0.1;
  musicplay = 0;
  timer[tune_timer] = town_melody::steps_per_note;
}

// A note falling due during a talk plays nothing and ends the tune until the talk is over.
void musician_object::on_timer(int n) {
  // This goes by the hero's freeze and not by the talk itself, so anything else that sets it to 1
  // silences the musician too.
  const bool listening = read(&hero_object::freeze) == 1;
  if (n == tune_timer) {
    if (listening) return;
    town_melody::play_next(*this, musicplay);
    timer[tune_timer] = town_melody::steps_per_note;
  } else if (n == notes_timer) {
    // A note appears up to 30 to either side of him and 50 to 80 above: for him at (560,256), x
    // 530 to 590 and y 176 to 206.
    if (!listening)
      create<music_object>(x - note_spread_x + random().real(2 * note_spread_x),
                           y - note_high + random().real(note_high - note_low));
    // Set again even when no note was made, unlike the tune's timer.
    timer[notes_timer] = note_beat;
  }
}

void musician_object::bind(engine::VarVisitor& v) { v(NAMED(musicplay)); }

void define_shopping_street(engine::GameDef& def) {
  def.kinds.add_group<supermarket_shopper>();
  add_kinds<city04control_object, supermarketdoors_object, supermarketperson1_object,
            supermarketperson2_object, supermarketperson3_object, musician_object>(def.kinds);
}

void lay_out_city04(engine::RoomDef& room) {
  // The old background is copied into the lambda before the new one replaces it, so the street is
  // painted first and the shop over it.
  room.background = [street = room.background](engine::Image& img) {
    if (street) street(img);
    street_art::paint_supermarket(img);
  };
  // The doors stand on the same point where the shoppers are made, which puts each shopper in the
  // doorway.
  room.place<supermarketdoors_object>(supermarket_shopper::door_x, supermarket_shopper::door_y);
  room.place<musician_object>(musician_x, musician_y);
  room.place<block2_object>(zone_x, 260);
}

}  // namespace coinville
