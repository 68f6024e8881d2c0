// The bus stop square: the couple's chat, their one talk with the hero, their walk-off, and
// the pigeon over the stop's sign.
#include "districts/city/streets/bus_stop_square.h"

#include "core/bus/bus.h"
#include "core/game_state.h"
#include "core/kinds.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/city/streets/street_art.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Timers 0 to 3 carry the chat; 4 and 5 only finish the man's turn towards the hero and back.
constexpr int chat_timers = 4, turn_to_hero_timer = 4, turn_back_timer = 5;
constexpr double pause_steps = 50, turn_steps = 10, follow_steps = 15;
constexpr double leave_after = 1000, leaver_depth = -19;
constexpr double talk_animation = 0.1, walk_animation = 0.25, walk_speed = 2;
constexpr double gone_left = -100, gone_right = 900;
constexpr double man_x = 206, woman_x = 246, seat_y = 256, zone_x = 320;
constexpr double pigeon_start_x = 1000, pigeon_start_y = -216, perch_x = 652, perch_y = 132;
// The landing test sits 2 pixels right of the perch, and the pigeon is then snapped onto the exact
// spot.
constexpr double perch_test_x = 654, pigeon_speed = 6, pigeon_gone_x = 1000, bus_past_x = 300;

// 80, 120 or 160 steps of talk.
double turn_length(const engine::Instance& by) { return 40.0 * by.random().integer(2, 4); }

const talk_lines couple_lines = {
    {0, "WE'RE  TRYING  TO  CHOOSE  AN  OUTING  FOR  TODAY."},
    {1, "THE  SHOW  AT  THE  THEATRE  IS  ONE  IDEA..."},
    {2, "BUT  THERE'S  ALSO  THE  DOJO  DOWN  THE  STREET,"},
    {3, "AND  WE'D  LOVE  TO  SEE  IT  FOR  OURSELVES!"},
    {4, &city01control_object::end_couple_talk},
};

}  // namespace

// ---------------------------------------------------------------- the controller

void city01control_object::on_create() {
  // In citypeoplemove 0 means both are still seated, 1 that the man left first and 2 that the
  // woman did.
  citycounter = 0;
  citypeoplemove = 0;
  sitemen = random().integer(1, 2);  // the couple, placed after the controller, read it
  timer[0] = turn_length(*this);
}

void city01control_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(citycounter))(NAMED(citypeoplemove))(NAMED(sitemen));
}

const talk_lines& city01control_object::lines() const { return couple_lines; }

bool city01control_object::chat_goes_on() const { return citypeoplemove == 0 && !in_talk(); }

// The flag names who speaks now, not who began the chat, and the answering turn uses it too. The
// other one is not silenced here; the chat timers do that beforehand.
void city01control_object::opener_talks(bool woman_opens) {
  if (woman_opens) each<citywoman_object>([](city_couple& p) { p.talk_on(); });
  else each<cityman_object>([](city_couple& p) { p.talk_on(); });
}

// The word passes back and forth with a pause between; a turn that falls due during a talk
// or after the walk-off ends the chat.
void city01control_object::on_timer(int n) {
  // The cycle is 0 end of the opener's turn, 1 answer, 2 end of the answer, 3 opener again. With
  // sitemen 1 the woman opens, timer 1 gives the man the word and timer 3 returns it to her.
  if (n < chat_timers) {
    // Returning without loading another timer is what breaks the chain; end_couple_talk starts it
    // again.
    if (!chat_goes_on()) return;
    if (n == 0 || n == 2) {
      each<city_couple>([](city_couple& p) { p.fall_silent(); });
      timer[n + 1] = pause_steps;
    } else if (n == 1) {
      opener_talks(sitemen != 1);
      timer[2] = turn_length(*this);
    } else {
      opener_talks(sitemen == 1);
      timer[0] = turn_length(*this);
    }
    return;
  }
  // Once someone has left, a late turn timer must not replace the man's walking picture.
  if (citypeoplemove != 0) return;
  each<cityman_object>([n](cityman_object& man) {
    if (n == turn_to_hero_timer) man.frame = 1;
    if (n == turn_back_timer) show_still(man, "cityman_sprite");
  });
}

void city01control_object::on_step() {
  room_controller::on_step();
  // A pigeon scared off by the bus is not replaced until both it and the bus are gone.
  if (!exists<pigeoncity_object>() && !exists<bus_object>() && exactly_one<hero_object>())
    create<pigeoncity_object>(pigeon_start_x, pigeon_start_y);
  citycounter += 1;
  // The counter keeps rising past 1000, so a walk-off refused on one step is tried again on the
  // next, until citypeoplemove is set.
  if (citycounter > leave_after && citypeoplemove == 0) walk_off();
  start_talk_on_fire();
  keep_talk_arrow();
}

// One of them gets up; watched by the hero, the other notices a little later by the follow
// rule; with no one to watch, the leaver walks in front and the other stops at once.
void city01control_object::walk_off() {
  const bool unseen = !exists<hero_object>();
  // With a hero in the room the walk-off waits until there is exactly one and his freeze is 0.
  if (!unseen && !(exactly_one<hero_object>() && hero()->freeze == 0)) return;
  destroy_all<block2_object>();
  citypeoplemove = random().integer(1, 2);
  const bool man_leaves = citypeoplemove == 1;
  each<city_couple>([&](city_couple& p) {
    // Comparing the two flags picks the leaver in both cases: when man_leaves is false, the woman
    // gives false == false and is the one to go.
    const bool leaver = p.is<cityman_object>() == man_leaves;
    if (leaver) {
      if (unseen) p.depth = leaver_depth;
      // The man goes left and the woman right, so neither crosses the other's seat. A seated
      // partner is not told: its own on_step sees the walking picture and follows.
      p.leave(man_leaves ? -1 : 1);
    } else if (unseen) {
      p.fall_silent();
    }
  });
}

void city01control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herostandleft_sprite");
  each<cityman_object>([](cityman_object& man) { show_still(man, "citymanturn_sprite"); });
  each<citywoman_object>([](citywoman_object& woman) { woman.fall_silent(); });
  // The man shows the first frame of his turn for 10 steps, then timer 4 moves him to frame 1.
  timer[turn_to_hero_timer] = turn_steps;
}

void city01control_object::end_couple_talk() {
  end_talk(talk);
  // If one of them has already left, the talk closes without reseating anyone or restarting the
  // chat.
  if (citypeoplemove != 0) return;
  each<cityman_object>([](cityman_object& man) { show_still(man, "citymanturn_sprite"); });
  // This must match the woman being given the word on the next line. Were sitemen left at 2, timer
  // 1 would hand her the answering turn as well.
  sitemen = 1;
  opener_talks(true);
  timer[0] = turn_length(*this);
  timer[turn_back_timer] = turn_steps;
}

// ---------------------------------------------------------------- the couple

cityman_object::cityman_object()
    : city_couple({"cityman_sprite", "citymanturn_sprite", "citymanwalkleft_sprite",
                   "citymanwalkright_sprite", "footstep1_sound"},
                  +1) {}
// The last argument is the direction in which each follows the other: the woman goes left after
// the man, and he goes right after her.
citywoman_object::citywoman_object()
    : city_couple({"citywoman_sprite", "citywomanturn_sprite", "citywomanwalkleft_sprite",
                   "citywomanwalkright_sprite", "footstep2_sound"},
                  -1) {}

const city_couple* cityman_object::partner() const { return first<citywoman_object>(); }
const city_couple* citywoman_object::partner() const { return first<cityman_object>(); }
void cityman_object::bind(engine::VarVisitor& v) { v("manturn", turned); }
void citywoman_object::bind(engine::VarVisitor& v) { v("womanturn", turned); }

// Made with the room, after its controller: the opener of the chat starts talking.
void city_couple::on_create() {
  fall_silent();
  turned = 0;
  const double opener = read(&city01control_object::sitemen);
  // An opener of 1 picks the woman and 2 the man; with 0 both stay silent.
  if (opener != 0 && (opener == 1) == is<citywoman_object>()) talk_on();
}

void city_couple::talk_on() {
  set_sprite(pictures_.seated);
  frame = 0;
  image_speed = talk_animation;
}

void city_couple::fall_silent() { show_still(*this, pictures_.seated); }

void city_couple::leave(int direction) {
  set_sprite(direction < 0 ? pictures_.walk_left : pictures_.walk_right);
  frame = 0;
  image_speed = walk_animation;
  hspeed = direction * walk_speed;
}

void city_couple::on_step() {
  // The walk advances 0.25 of a frame per step, so it lands on frame 1 once per cycle and gives
  // one footstep each time.
  if ((shows(pictures_.walk_left) || shows(pictures_.walk_right)) && engine::near(frame, 1))
    play(pictures_.footstep);
  const city_couple* other = partner();
  const bool one_partner = is<cityman_object>() ? exactly_one<citywoman_object>()
                                                : exactly_one<cityman_object>();
  // The partner must be walking this one's follow direction and already be ahead. For the man at
  // 206 and the woman at 246 walking right, (246 - 206) * 1 = 40, so he follows. The turned flag
  // lets this start only once, or timer 0 would be reloaded on every step.
  if (one_partner && other && turned == 0 &&
      other->shows(follows_ < 0 ? other->pictures_.walk_left : other->pictures_.walk_right) &&
      (other->x - x) * follows_ > 0) {
    turned = 1;
    // A turn picture already showing is kept, since setting it again could restart it.
    if (!shows(pictures_.turn)) show_still(*this, pictures_.turn);
    timer[0] = turn_steps;
  }
  if (engine::below(x, gone_left) || engine::above(x, gone_right)) destroy();
}

// Following takes two stages: 10 steps on the first turn frame, 15 on the second, then the walk,
// 25 steps after noticing.
void city_couple::on_timer(int n) {
  if (n == 0) {
    frame = 1;
    timer[1] = follow_steps;
  } else if (n == 1) {
    leave(follows_);
  }
}

// ---------------------------------------------------------------- the pigeon

void pigeoncity_object::on_create() {
  // One placed inside the 800-pixel room starts perched; the controller's, created at x 1000,
  // flies in.
  if (x < 800) return show_still(*this, "pigeonstandleft_sprite");
  set_sprite("pigeonflyleft_sprite");
  image_speed = 0.25;
  // Down-left at 45 degrees covers equal distances across and down: from (1000, -216), 348 pixels
  // each way ends at (652, 132), the perch itself. Start, angle and perch must change together.
  set_motion(225, pigeon_speed);
}

void pigeoncity_object::on_step() {
  if (shows("pigeonflyleft_sprite") && engine::below(x, perch_test_x)) {
    set_motion(0, 0);
    x = perch_x;
    y = perch_y;
    show_still(*this, "pigeonstandleft_sprite");
  } else if (shows("pigeonstandleft_sprite") && exactly_one<bus_object>() &&
             engine::above(first<bus_object>()->x, bus_past_x)) {
    set_sprite("pigeonflyright_sprite");
    image_speed = 0.25;
    set_motion(45, pigeon_speed);
  }
  // The test is strict, so a pigeon just created at x 1000 is not removed before it sets off.
  if (engine::above(x, pigeon_gone_x)) destroy();
}

void define_bus_stop_square(engine::GameDef& def) {
  def.kinds.add_group<city_couple>();
  add_kinds<city01control_object, cityman_object, citywoman_object, pigeoncity_object>(def.kinds);
}

void lay_out_city01(engine::RoomDef& room) {
  // The earlier background is copied into the lambda before the assignment replaces it, so the
  // street is painted first and the bench over it. Calling room.background from inside would call
  // this same painter again.
  room.background = [street = room.background](engine::Image& img) {
    if (street) street(img);
    street_art::paint_bench(img, man_x - 30, woman_x + 30);
  };
  room.place<cityman_object>(man_x, seat_y);
  room.place<citywoman_object>(woman_x, seat_y);
  room.place<block2_object>(zone_x, 260);
}

}  // namespace coinville
