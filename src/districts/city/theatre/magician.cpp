// The magician's walk-on and his script: each firing of timer 0 takes one row of the table,
// changes his picture, gives its cue and waits.
#include <array>

#include "core/game_state.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/city/theatre/magic_show.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

enum class cue {
  none,
  sparkle,
  bird,
  first_flower,
  applause,
  trick,          // steps forward into his vanishing trick
  hat_and_box,    // only his hat is left; the first crate falls
  cabinets,       // the cabinets unfold over the crates
  into_cabinets,  // hat, wand and magician in their cabinets
  open_hat,
  open_wand,
  open_magician,
  step_down,
  stop,
  finish,
};

struct script_row {
  const char* picture;  // null: keeps the picture
  double frame;
  double animation;  // 0: still
  const char* sound;  // or null
  cue what;
  double wait;       // steps to the next row; 0 for the last
};

constexpr const char* body = "magician_sprite";
constexpr const char* bow = "magicianbow_sprite";

// The show, from his arrival at the middle of the stage.
constexpr std::array<script_row, 37> script = {{
    {body, 1, 0.1, nullptr, cue::none, 30},  // a greeting
    {body, 4, 0, nullptr, cue::none, 50},
    {body, 5, 0.2, "boat_sound", cue::none, 35},  // takes off his hat
    {body, 11, 0, nullptr, cue::none, 50},
    {body, 12, 0, nullptr, cue::none, 10},  // three taps of the wand on the hat
    {body, 13, 0, "magic1_sound", cue::sparkle, 20},
    {body, 12, 0, nullptr, cue::none, 10},
    {body, 13, 0, "magic2_sound", cue::sparkle, 20},
    {body, 12, 0, nullptr, cue::none, 10},
    {body, 13, 0, "magic3_sound", cue::sparkle, 50},
    {nullptr, 0, 0, "bird1_sound", cue::bird, 40},  // three birds fly out
    {nullptr, 0, 0, nullptr, cue::bird, 40},
    {nullptr, 0, 0, nullptr, cue::bird, 200},  // with an applause
    {body, 12, 0, nullptr, cue::none, 10},  // three taps again
    {body, 13, 0, "magic1_sound", cue::sparkle, 20},
    {body, 12, 0, nullptr, cue::none, 10},
    {body, 13, 0, "magic2_sound", cue::sparkle, 20},
    {body, 12, 0, nullptr, cue::none, 10},
    {body, 13, 0, "magic3_sound", cue::sparkle, 50},
    {nullptr, 0, 0, nullptr, cue::first_flower, 80},  // the flowers
    {nullptr, 0, 0, nullptr, cue::applause, 200},
    {body, 14, 0.25, "magicboxclose_sound", cue::none, 40},  // puts his hat back on, swirls
    {body, 23, 0.1, nullptr, cue::none, 30},
    {body, 26, 0, nullptr, cue::none, 50},
    {"magiciantrick_sprite", 0, 0.25, nullptr, cue::trick, 72},  // and vanishes
    {"magicianhat_sprite", 0, 0, nullptr, cue::hat_and_box, 200},
    {nullptr, 0, 0, "magicboxclose_sound", cue::cabinets, 100},
    {"magicianbox_sprite", 0, 0, nullptr, cue::into_cabinets, 100},
    {nullptr, 0, 0, "magicboxopen_sound", cue::open_hat, 150},
    {nullptr, 0, 0, "magicboxopen_sound", cue::open_wand, 150},
    {nullptr, 0, 0, "magicboxopen_sound", cue::open_magician, 50},
    {nullptr, 0, 0, nullptr, cue::applause, 200},
    {bow, 0, 0.25, nullptr, cue::step_down, 9},  // out of his cabinet, bowing
    {bow, 3, 0, nullptr, cue::stop, 50},
    {bow, 4, 0.1, nullptr, cue::none, 60},
    {bow, 9, 0, nullptr, cue::applause, 200},
    {nullptr, 0, 0, nullptr, cue::finish, 0},
}};

constexpr double walk_speed = 2, arrive_x = 400, stand_x = 388, stand_y = 192;
constexpr double first_wait = 100;
constexpr double trick_dx = 12, trick_dy = 2;
// The trick's sound comes 8 steps after the step that starts it.
constexpr double trick_sound_after = 8;
constexpr double bow_speed = 2;
constexpr double cabinet_x[] = {206, 406, 606};
constexpr double hat_y = 186, wand_y = 210;
// Where each bird leaves the hat, from his position.
constexpr double bird_dx[] = {-28, -29, -28}, bird_dy[] = {1, 2, 1};

}  // namespace

void magician_object::on_create() {
  magicmove = 0;
  set_sprite("magicianwalkleft_sprite");
  frame = 0;
  image_speed = 0.25;
  hspeed = -walk_speed;
}

void magician_object::on_step() {
  const bool stepping = shows("magicianwalkleft_sprite") || shows("magiciantrick_sprite") || shows(bow);
  if (stepping && image_speed != 0 && engine::near(frame, 1)) play("footstep1_sound");
  if (!shows("magicianwalkleft_sprite") || hspeed == 0 || !engine::at_most(x, arrive_x)) return;
  x = stand_x;
  y = stand_y;
  hspeed = 0;
  show_still(*this, body);
  timer[0] = first_wait;
}

void magician_object::on_timer(int n) {
  if (n == 1) play("magictrick_sound");
  if (n != 0 || magicmove >= script_steps) return;
  const script_row& row = script[size_t(magicmove)];
  magicmove += 1;  // the birds read the step they belong to
  if (row.picture) {
    set_sprite(row.picture);
    frame = row.frame;
    image_speed = row.animation;
  }
  if (row.sound) play(row.sound);
  switch (row.what) {
    case cue::none:
      break;
    case cue::sparkle:
      sparkle();
      break;
    case cue::bird: {
      const size_t k = size_t(magicmove) - 11;
      create<magicbird_object>(x + bird_dx[k], y + bird_dy[k]);
      if (k == 2) create<magicapplause_object>(magicapplause_object::at_x, magicapplause_object::at_y);
      break;
    }
    case cue::first_flower:
      create<magicflower_object>(magicflower_object::first_x, magicflower_object::first_y);
      break;
    case cue::applause:
      create<magicapplause_object>(magicapplause_object::at_x, magicapplause_object::at_y);
      break;
    case cue::trick:
      x += trick_dx;
      y += trick_dy;
      timer[1] = trick_sound_after;
      break;
    case cue::hat_and_box:
      depth = 0;
      create<magicbox_object>(400, -114);
      break;
    case cue::cabinets:
      create<magicdoor1_object>(cabinet_x[0], magic_cabinet::at_y);
      create<magicdoor2_object>(cabinet_x[1], magic_cabinet::at_y);
      create<magicdoor3_object>(cabinet_x[2], magic_cabinet::at_y);
      break;
    case cue::into_cabinets:
      into_cabinets();
      break;
    case cue::open_hat:
      open_cabinet(0);
      break;
    case cue::open_wand:
      open_cabinet(1);
      break;
    case cue::open_magician:
      open_cabinet(2);
      break;
    case cue::step_down:
      vspeed = bow_speed;
      break;
    case cue::stop:
      vspeed = 0;
      break;
    case cue::finish:
      each<magicherostart_object>([](magicherostart_object& seated) {
        seated.world().change_kind(seated, engine::kind_id<magicherofinish_object>());
      });
      break;
  }
  if (row.wait > 0) timer[0] = row.wait;
}

void magician_object::sparkle() const {
  const double r = random().real(50), q = random().real(20);
  create<magicsparkle_object>(x + 10 + r, y - 70 + q);
}

void magician_object::into_cabinets() {
  const cabinet_order order = cabinets_of(read(&control_object::magicdoor));
  create<magicianhat_object>(cabinet_x[order.hat - 1], hat_y);
  create<magicianwand_object>(cabinet_x[order.wand - 1], wand_y);
  x = cabinet_x[order.magician - 1];
  y = magic_cabinet::at_y;
  depth = -10;
}

void magician_object::open_cabinet(int which) const {
  const cabinet_order order = cabinets_of(read(&control_object::magicdoor));
  const int number = which == 0 ? order.hat : which == 1 ? order.wand : order.magician;
  for (engine::Instance* i : world().all(engine::kind_id<magic_cabinet>())) {
    auto* cabinet = static_cast<magic_cabinet*>(i);
    if (cabinet->number() == number) cabinet->open();
  }
}

void magician_object::bind(engine::VarVisitor& v) { v(NAMED(magicmove)); }

}  // namespace coinville
