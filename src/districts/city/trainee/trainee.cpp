// The dojo's trainee in city09: his arrival after a won dojo, his talk, and the show of
// kicks, leaps and dizziness that the talk's third line starts.
#include "districts/city/trainee/trainee.h"

#include "core/game_state.h"
#include "core/kinds.h"
#include "core/still_picture.h"
#include "core/var_names.h"

namespace coinville {

namespace {

constexpr walkin_gait trainee_gait{.speed = -2,
                                   .walk = "dojomanwalk_sprite",
                                   .stand = "dojomanstand_sprite",
                                   .leave_x = -100};
constexpr walkin_entry trainee_entry{.zone_x = 630, .person_x = 700, .person_y = 256,
                                     .hero_faces = "herostandright_sprite"};

// A rise of 12 px per step against a gravity of 0.65 is spent after about 18 steps, so 36 steps
// bring him back near the height he left. Each leap carries him 3 * 36 = 108 px to the right.
constexpr double leap_across = 3, leap_rise = -12, leap_gravity = 0.65, leap_steps = 36;
constexpr double landing_y = 260, standing_y = 256;
constexpr double ready_steps = 50, kick_steps = 12;
// Both limits are running totals of one counter: three high kicks, then low ones until the total
// is six.
constexpr double high_kicks = 3, all_kicks = 6;
// The dizzy and recovered waits both start at the second landing, so he stands up 4 steps after
// the dizziness ends.
constexpr double dizzy_steps = 86, recovered_steps = 90, stand_steps = 50, walk_back_steps = 106;
constexpr double after_show_talk = 4;

// The values index his timer array, and each handler sets the timer of the stage that follows.
enum ShowTimer {
  first_leap, first_landing, high_kick, hold_high, low_kick, hold_low, second_leap,
  second_landing, dizzy_done, stand_up, walk_back, show_over
};

// Rows with text are spoken, rows with a method run it. Row 3 starts the show, whose end sets talk
// to 4, so after_show_talk must match the row that follows the show.
const talk_lines trainee_lines = {
    {0, "I  AM  ON  MY  WAY  TO  THE  DOJO  TO  FIND  OUT"},
    {1, "IF  I  AM  FIT  TO  TRAIN  AS  A  NINJA!"},
    {2, "WANT  TO  SEE  WHAT  I  CAN  DO?  WATCH  THIS!"},
    {3, &city09control_object::start_show},
    {4, "HMM...  MY  TRAINING  IS  FAR  FROM  COMPLETE."},
    {5, &city09control_object::send_on},
};

}  // namespace

// ---------------------------------------------------------------- the street's controller

city09control_object::city09control_object() : with_street_traffic(trainee_entry) {}

void city09control_object::on_create() {
  dojoman = talk = talkarrow = 0;
  with_street_traffic::on_create();
}

void city09control_object::bind(engine::VarVisitor& v) {
  with_street_traffic::bind(v);
  v(NAMED(dojoman));
}

const talk_lines& city09control_object::lines() const { return trainee_lines; }

// He comes after a won dojo. The dojo's own flags are cleared in city10, the only way out
// of the dojo, before the hero can reach this street: the lasting record tells.
bool city09control_object::brings_on() {
  // dojoman is set before the yes is returned, so a later call answers no until on_create clears
  // it.
  if (dojoman != 0 || read(&control_object::everwon_dojo) != 1) return false;
  dojoman = 1;
  return true;
}

// The show: the hero gives way to his still figure until the trainee hands him back; the
// talk arrow stays in its place meanwhile.
void city09control_object::start_show() {
  talkarrow = 0;
  // The still figure takes the hero's place before he is destroyed, since his x and y are needed
  // for it. Without a hero the show still runs.
  if (hero_object* h = hero()) {
    create<cityherofreeze_object>(h->x, h->y);
    h->destroy();
  }
  each<dojoman_object>([](dojoman_object& d) { d.timer[first_leap] = 1; });
}

void city09control_object::send_on() { walk_on(); }

// ---------------------------------------------------------------- the trainee

dojoman_object::dojoman_object() : npc_walkin(trainee_gait) {}

void dojoman_object::on_create() {
  dojomanmoves = 0;
  npc_walkin::on_create();
}

void dojoman_object::bind(engine::VarVisitor& v) { v(NAMED(dojomanmoves)); }

// The speeds and gravity act until the landing timer fires; nothing here looks for the ground.
void dojoman_object::jump(int landing_timer) {
  play("jump_sound");
  set_sprite("dojomanjump_sprite");
  frame = 0;
  image_speed = 0.25;
  hspeed = leap_across;
  vspeed = leap_rise;
  gravity = leap_gravity;
  timer[landing_timer] = leap_steps;
}

void dojoman_object::kick(std::string_view picture, int hold_timer) {
  set_sprite(picture);
  frame = 0;
  image_speed = 0.25;
  play("letter_sound");
  timer[hold_timer] = kick_steps;
}

// Counts the kick just done and picks the next stage. In the high round counts 1 and 2 repeat the
// kick and 3 moves on to the low kicks; there 4 and 5 repeat and 6 starts the second leap. The
// counter must not be reset between the rounds.
void dojoman_object::hold_kick(int again_timer, double kicks, int then_timer) {
  frame = 0;
  image_speed = 0;
  dojomanmoves += 1;
  if (dojomanmoves < kicks) timer[again_timer] = kick_steps;
  else timer[then_timer] = kick_steps;
}

void dojoman_object::on_timer(int n) {
  // Sets the exact height, as the arc ends only near it, and clears gravity too, or he would start
  // to fall again.
  auto land = [&] {
    y = landing_y;
    hspeed = vspeed = gravity = 0;
  };
  switch (n) {
    case first_leap: jump(first_landing); return;
    case first_landing:
      land();
      show_still(*this, "dojoman_sprite");
      timer[high_kick] = ready_steps;
      return;
    case high_kick: kick("dojomankick_sprite", hold_high); return;
    case hold_high: hold_kick(high_kick, high_kicks, low_kick); return;
    case low_kick: kick("dojomankicklow_sprite", hold_low); return;
    case hold_low: hold_kick(low_kick, all_kicks, second_leap); return;
    case second_leap: jump(second_landing); return;
    case second_landing:
      land();
      set_sprite("dojomandizzy_sprite");
      frame = 0;
      image_speed = 0.25;
      play("hit_sound");
      timer[dizzy_done] = dizzy_steps;
      timer[stand_up] = recovered_steps;
      return;
    case dizzy_done: show_still(*this, "dojomankicklow_sprite"); return;
    case stand_up:
      y = standing_y;
      show_still(*this, "dojomanstand_sprite");
      timer[walk_back] = stand_steps;
      return;
    case walk_back:
      walk_on(0);
      timer[show_over] = walk_back_steps;
      return;
    case show_over: {
      stop();
      write(&city09control_object::talk, after_show_talk);
      engine::World& w = world();
      each<cityherofreeze_object>([&](cityherofreeze_object& still) {
        if (auto* hero = static_cast<hero_object*>(w.change_kind(still, engine::kind_id<hero_object>()))) {
          hero->freeze = 1;
          show_still(*hero, "herostandright_sprite");
        }
      });
      return;
    }
    default: return;
  }
}

// Other pictures reach their last frame as well, so only the dizzy one is held, on frame 2, until
// dizzy_done changes it.
void dojoman_object::on_animation_end() {
  if (shows("dojomandizzy_sprite")) show_still(*this, "dojomandizzy_sprite", 2);
}

// ---------------------------------------------------------------- the hero's stand-in

void cityherofreeze_object::on_create() { show_still(*this, "herostandright_sprite"); }

void define_trainee(engine::GameDef& def) {
  add_kinds<dojoman_object, cityherofreeze_object>(def.kinds);
  define_trainee_pictures(def);
}

}  // namespace coinville
