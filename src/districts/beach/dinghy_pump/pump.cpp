// The pump race: the walk to the pump, the strokes, the dinghy's stages and the gauge, the
// crab that comes for the dinghy once it is half full, the burst, and the walk back.
#include <algorithm>

#include "core/game_state.h"
#include "districts/beach/dinghy_pump/dinghy_pump.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double stroke_steps = 4;  // the handle stays down this long
constexpr double strokes_per_stage = 30, strokes_per_gauge_frame = 10;
constexpr double crab_stage = 2;    // the stage at which the crab sets off
constexpr double crab_start_x = -128, crab_start_y = 314, crab_walk = 1.2, crab_run = 4;
constexpr double crab_pinch_x = 483, pinch_steps = 30, pinch_lands_after_frame = 1.5;
constexpr double crab_gone_left_of = -200;
constexpr double gauge_x = 400, gauge_y = 380;
constexpr double piece_throw = -15, piece_gravity = 0.6, piece_gone_below = 600;
// 25 steps of walking, 100 px.
constexpr double walk_back_steps = 25;
constexpr double pump_depth = -2, crab_depth = -5, piece_depth = -6, gauge_depth = -900;

struct piece_place {
  double x, y;
};

// Pieces of the burst dinghy, from its left end to its right (kinds 1 to 6).
constexpr piece_place piece_places[] = {{450, 280}, {468, 278}, {480, 282},
                                        {488, 282}, {500, 278}, {518, 280}};

void show_dinghy_frame(const engine::Instance& by, double f) {
  by.each<rubberboat_object>([f](rubberboat_object& boat) { boat.frame = f; });
}

}  // namespace

// ---------------------------------------------------------------- the walk to the pump

heropumpstart_object::heropumpstart_object()
    : start_walker({.sideways = start_route::side::right,
                    .turn_x = pump_hero_x,
                    .stand_sprite = "heropump_sprite"}) {}

void heropumpstart_object::arrive() {
  pumpstart = 1;
  y = pump_hero_y;
  create<pumpintro_object>(0, 0);
}

void heropumpstart_object::bind(engine::VarVisitor& v) { v("pumpstart", pumpstart); }

// ---------------------------------------------------------------- the hero's strokes

void heropump_object::on_create() {
  set_sprite("heropump_sprite");
  frame = 0;
  image_speed = 0;
}

void heropump_object::on_key_pressed(engine::Key k) {
  if (k != engine::Key::down && k != engine::Key::fire) return;
  if (!engine::near(frame, 0)) return;
  frame = 1;
  play("pump_sound");
  timer[0] = stroke_steps;
}

void heropump_object::on_timer(int n) {
  if (n == 0) frame = 0;
}

// ---------------------------------------------------------------- the pump

pump_object::pump_object() { depth = pump_depth; }

void pump_object::on_create() {
  set_sprite("pump_sprite");
  image_speed = 0;
}

void pump_object::on_step() {
  // The old man's strokes only make the dinghy twitch.
  if (const oldman_object* man = first<oldman_object>(); man && man->shows("oldmanpump_sprite")) {
    if (bubble == 0 && engine::at_least(man->frame, 1)) {
      bubble = 1;
      play("pump_sound");
      each<rubberboat_object>([this](rubberboat_object& boat) { boat.frame = random().integer(0, 1); });
    }
    if (engine::below(man->frame, 1)) bubble = 0;
  }
  // The hero's count, once per stroke.
  if (exactly_one<heropump_object>()) {
    const double handle = first<heropump_object>()->frame;
    if (bubble == 0 && engine::at_least(handle, 1)) {
      bubble = 1;
      if (pumpcontrol_object* control = first<pumpcontrol_object>()) control->inflation += 1;
    }
    if (engine::below(handle, 1)) bubble = 0;
  }
}

void pump_object::bind(engine::VarVisitor& v) { v("bubble", bubble); }

// ---------------------------------------------------------------- the control

void pumpcontrol_object::on_create() {
  pumpend = inflation = pumpsound = crabattack = 0;
  create<pumpbar_object>(gauge_x, gauge_y);
}

void pumpcontrol_object::on_step() {
  if (exactly_one<heropump_object>()) show_stage();
  if (pumpend == 0 && engine::at_least(inflation, full)) win();
  if (pumpend == 0 && crabattack == 1) burst();
}

// The dinghy's stage, every step; each new stage is announced once.
void pumpcontrol_object::show_stage() {
  inflation = std::clamp(inflation, 0.0, full);
  const double stage = engine::whole(inflation / strokes_per_stage);
  show_dinghy_frame(*this, stage);
  if (stage >= 1 && engine::near(pumpsound, stage - 1)) {
    if (stage == crab_stage) create<crab_object>(crab_start_x, crab_start_y);
    play("boat_sound");
    pumpsound = stage;
  }
}

// Full: the dinghy stays, everything of the race goes but the banner and the walk back.
void pumpcontrol_object::win() {
  pumpend = 1;
  write(&control_object::pumpplay, 1);
  write(&control_object::gamepump, 1);
  create<pumpend_object>(0, 0);
  if (const heropump_object* pumper = first<heropump_object>())
    create<heropumpend_object>(pumper->x, pumper->y);
  destroy_all<heropump_object>();
  destroy_all<pumpbar_object>();
  destroy_all<pump_object>();
  destroy();
}

// Burst: the pieces fly; the gauge and this control stay until the banner is over.
void pumpcontrol_object::burst() {
  pumpend = 1;
  write(&control_object::pumpplay, 1);
  write(&control_object::gamepump, 2);
  play("crash_sound");
  create<rubberboatpiece1_object>(piece_places[0].x, piece_places[0].y);
  create<rubberboatpiece2_object>(piece_places[1].x, piece_places[1].y);
  create<rubberboatpiece3_object>(piece_places[2].x, piece_places[2].y);
  create<rubberboatpiece4_object>(piece_places[3].x, piece_places[3].y);
  create<rubberboatpiece5_object>(piece_places[4].x, piece_places[4].y);
  create<rubberboatpiece6_object>(piece_places[5].x, piece_places[5].y);
  create<pumpend_object>(0, 0);
  if (const heropump_object* pumper = first<heropump_object>())
    create<heropumpend_object>(pumper->x, pumper->y);
  destroy_all<heropump_object>();
  destroy_all<pump_object>();
  destroy_all<rubberboat_object>();
}

void pumpcontrol_object::bind(engine::VarVisitor& v) {
  v("inflation", inflation)("pumpsound", pumpsound)("pumpend", pumpend)("crabattack", crabattack);
}

// ---------------------------------------------------------------- the gauge

pumpbar_object::pumpbar_object() { depth = gauge_depth; }

void pumpbar_object::on_create() {
  set_sprite("pumpbar_sprite");
  frame = 0;
  image_speed = 0;
}

void pumpbar_object::on_step() {
  const double strokes = read(&pumpcontrol_object::inflation);
  frame = std::clamp(engine::whole(strokes / strokes_per_gauge_frame), 0, 12);
}

// ---------------------------------------------------------------- the crab

crab_object::crab_object() { depth = crab_depth; }

void crab_object::on_create() {
  crabpinch = crabexit = 0;
  set_sprite("crab_sprite");
  image_speed = 0.1;
  hspeed = crab_walk;
}

void crab_object::on_step() {
  if (engine::below(x, crab_gone_left_of)) {
    destroy();
    return;
  }
  const pumpcontrol_object* control = first<pumpcontrol_object>();
  const double inflation = control ? control->inflation : 0;
  const double pumpend = control ? control->pumpend : 0;
  if (engine::at_least(x, crab_pinch_x) && shows("crab_sprite") && engine::below(inflation, pumpcontrol_object::full) &&
      pumpend == 0 && crabpinch == 0) {
    crabpinch = 1;
    set_sprite("crabpinch_sprite");
    frame = 0;
    image_speed = 0.1;
    hspeed = 0;
    timer[0] = pinch_steps;
  }
  if (shows("crabpinch_sprite") && engine::above(frame, pinch_lands_after_frame))
    write(&pumpcontrol_object::crabattack, 1);
  if (read(&control_object::gamepump) == 1 && crabexit == 0) {
    crabexit = 1;
    scuttle_off();
  }
}

void crab_object::on_timer(int n) {
  if (n == 0) scuttle_off();
}

void crab_object::scuttle_off() {
  set_sprite("crab_sprite");
  image_speed = 0.25;
  hspeed = -crab_run;
}

void crab_object::bind(engine::VarVisitor& v) { v("crabpinch", crabpinch)("crabexit", crabexit); }

// ---------------------------------------------------------------- the burst

void rubberboat_piece::on_create() {
  depth = piece_depth;
  set_sprite(picture_);
  image_speed = 0.25;
  hspeed = drift_;
  vspeed = piece_throw;
  gravity = piece_gravity;
}

void rubberboat_piece::on_step() {
  if (engine::above(y, piece_gone_below)) destroy();
}

// ---------------------------------------------------------------- result and walk back

void pumpend_object::finish() {
  each<heropumpend_object>([](heropumpend_object& walker) { walker.walk_back(); });
  destroy_all<pumpcontrol_object>();
  destroy_all<pumpbar_object>();
  destroy();
}

void heropumpend_object::on_create() { stand("herostandright_sprite"); }

void heropumpend_object::walk_back() {
  walk(heading::left);
  frame = 0;
  timer[0] = walk_back_steps;
}

// The hero stands 100 px left of the pump, facing the old man, and the result lines begin.
void heropumpend_object::on_timer(int n) {
  if (n == 0) hand_back(x, y, "herostandleft_sprite");
}

}  // namespace coinville
