// The descent: the metres counted down to the bottom, the arrival there, the schedule of
// bats and lizards that come up the shaft, and the shaft's wall scrolling past.
#include "core/game_state.h"
#include "core/talk.h"
#include "core/text.h"
#include "districts/beach/volcano_dive/volcano_dive.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

// Drives the dive from two counters advanced in divecontrol_object's step: one takes off a metre
// every 12 steps, the other counts up to the next creature. pick_next chooses kind and layout and
// shortens the wait as the dive goes on. Reaching 0 metres records the win and replaces the hero,
// while a hit stops both counters and the wall. The wall scrolls on its own, each piece making the
// one that follows it.
constexpr double steps_per_metre = 12;
// Ten metres take 120 steps, while a creature climbing straight up at 5 px per step needs 100 to
// get from y 450 to -50.
constexpr double creatures_stop_at = 10;  // metres: the last stretch is free of new ones
constexpr double creature_due = 100, spawn_y = 450;
constexpr double hardest = 55, harder_by = 5, creatures_per_rise = 2;
constexpr double longest_run = 3;
constexpr double distance_x = 360, unit_x = 428, text_y = 362;

constexpr double wall_speed = 4, wall_link_y = 200, next_wall_y = 560, wall_gone_above = -500;
constexpr double wall_depth = 50;

// Where each kind comes up, in layout 1 and layout 2 (mirrored about x 400).
struct creature_place {
  double layout1_x, layout2_x;
};
// Indexed by kind less one, so the order must match the switch in make_creature. Each pair adds up
// to 800, as in 476 and 324.
constexpr creature_place places[] = {{476, 324}, {292, 508}, {350, 450}, {508, 292}};

bool hero_hit(const engine::Instance& by) {
  return by.exists<diveherowaveright_object>() || by.exists<diveherowaveleft_object>();
}

bool is_bat(double kind) { return kind == 1 || kind == 3; }

}  // namespace

divecontrol_object::divecontrol_object() { depth = text_depth; }

void divecontrol_object::on_step() {
  count_metre();
  // A hit destroys the hero, so a lost dive cannot also be won. arrive destroys him too, which
  // keeps it from running twice and ends the creatures.
  if (engine::near(herodistance, 0) && exactly_one<divehero_object>()) arrive();
  if (engine::above(herodistance, creatures_stop_at) && exactly_one<divehero_object>()) {
    objectcreate += 1;
    if (engine::near(objectcreate, creature_due)) make_creature();
  }
}

// One metre every 12 steps, standing still once the hero has been hit.
void divecontrol_object::count_metre() {
  if (hero_hit(*this)) return;
  distancecount -= 1;
  if (!engine::near(distancecount, 0)) return;
  if (engine::above(herodistance, 0)) herodistance -= 1;
  distancecount = steps_per_metre;
}

// At the bottom: the dive is won, and the hero is lowered on into the treasure room.
void divecontrol_object::arrive() {
  if (second_dive(*this)) {
    write(&control_object::diveplusplay, 1);
    write(&control_object::gamediveplus, 1);
  } else {
    write(&control_object::diveplay, 1);
    write(&control_object::gamedive, 1);
  }
  // The caller has made sure that there is a hero. His position and the side he faces are read
  // before he is destroyed; the rope's position is preferred when there is one.
  const divehero_object* hero = first<divehero_object>();
  const diverope_object* rope = first<diverope_object>();
  const double at_x = rope ? rope->x : hero->x, at_y = rope ? rope->y : hero->y;
  if (hero->shows("herodiveleft_sprite"))
    create<diveheroendleft_object>(at_x, at_y);
  else
    create<diveheroendright_object>(at_x, at_y);
  destroy_all<divehero_object>();
}

void divecontrol_object::pick_next() {
  extracount += 1;
  objectposition = random().integer(1, 2);
  // objectright counts layout 1 in a row and objectleft layout 2, whichever side the creature
  // itself comes up on. After three alike, the other is forced.
  if (objectright == longest_run) objectposition = 2;
  if (objectleft == longest_run) objectposition = 1;

  const auto either = [this](double a, double b) { return random().integer(0, 1) == 0 ? a : b; };
  // A run can pass three, because the forced kinds at 25 and 50 ignore it: three bats followed by
  // two of kind 3 make five. Testing for exactly three would miss that.
  const bool bat_run = batselect >= longest_run, lizard_run = lizardselect >= longest_run;
  // Kinds 3 and 4 are each brought in alone, at 25 and 50, before they join the random draw. Until
  // then, a run of bats can only be broken by kind 2.
  if (engine::below(objectcount, 25)) {
    objectselect = random().integer(1, 2);
    if (bat_run) objectselect = 2;
    if (lizard_run) objectselect = 1;
  } else if (engine::near(objectcount, 25)) {
    objectselect = 3;
  } else if (engine::below(objectcount, 50)) {
    objectselect = random().integer(1, 3);
    if (bat_run) objectselect = 2;
    if (lizard_run) objectselect = either(1, 3);
  } else if (engine::near(objectcount, 50)) {
    objectselect = 4;
  } else {
    objectselect = random().integer(1, 4);
    if (bat_run) objectselect = either(2, 4);
    if (lizard_run) objectselect = either(1, 3);
  }

  if (is_bat(objectselect)) {
    batselect += 1;
    lizardselect = 0;
  } else {
    lizardselect += 1;
    batselect = 0;
  }
  if (objectposition == 1) {
    objectright += 1;
    objectleft = 0;
  } else {
    objectleft += 1;
    objectright = 0;
  }
  // The count to 100 restarts from objectcount, so a higher value means a shorter wait: 100 steps
  // at 0, 75 at 25 and 45 at 55, where the rise ends. The kind was chosen above from the value
  // before this rise.
  if (engine::below(objectcount, hardest) && extracount == creatures_per_rise) {
    objectcount += harder_by;
    extracount = 0;
  }
  objectcreate = objectcount;
}

void divecontrol_object::make_creature() {
  // This has to come first, as it sets the kind and layout read below and restarts the count.
  pick_next();
  const creature_place& at = places[int(objectselect) - 1];
  const double x = objectposition == 1 ? at.layout1_x : at.layout2_x;
  switch (int(objectselect)) {
    case 1: create<bat1_object>(x, spawn_y); return;
    case 2: create<lizard1_object>(x, spawn_y); return;
    case 3: create<bat2_object>(x, spawn_y); return;
    default: create<lizard2_object>(x, spawn_y); return;
  }
}

void divecontrol_object::on_draw(engine::Canvas& c) {
  draw_text(c, *this, distance_x, text_y, number_text(herodistance));
  draw_text(c, *this, unit_x, text_y, "M", engine::white, engine::Align::center);
}

void divecontrol_object::bind(engine::VarVisitor& v) {
  v("herodistance", herodistance)("distancecount", distancecount)("objectcreate", objectcreate)(
      "objectcount", objectcount)("extracount", extracount)("objectposition", objectposition)(
      "objectright", objectright)("objectleft", objectleft)("batselect", batselect)(
      "lizardselect", lizardselect)("objectselect", objectselect);
}

// ---------------------------------------------------------------- the wall

volcanowall_object::volcanowall_object() { depth = wall_depth; }

void volcanowall_object::on_create() {
  set_sprite("volcanowall_sprite");
  image_speed = 0;
  if (!hero_hit(*this)) vspeed = -wall_speed;
}

void volcanowall_object::on_step() {
  if (hero_hit(*this)) {
    // A wall halted exactly at y 200 must not reach the branch below, or it would add a new piece
    // on every step.
    vspeed = 0;
  } else if (engine::near(y, wall_link_y)) {
    // The next piece starts 360 px lower and takes 90 steps to reach 200 itself. The distance is a
    // multiple of wall_speed, so it lands exactly on that height; a speed that does not divide it
    // could skip the link and break the chain.
    create<volcanowall_object>(x, next_wall_y);
  }
  if (engine::below(y, wall_gone_above)) destroy();
}

}  // namespace coinville
