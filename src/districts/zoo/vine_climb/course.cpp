// The course of the climb: the start walker from zoo05 into the first screen, "GET  READY",
// the record that clears the screens, the climb to the exit vine and out of the top, the win
// and the result with its two ways back.
#include <string>

#include "core/clouds.h"
#include "core/text.h"
#include "core/title/title.h"
#include "districts/zoo/vine_climb/keeper.h"
#include "districts/zoo/vine_climb/screens.h"
#include "districts/zoo/vine_climb/vine_climb.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double jump_at_x = 432;  // the walkers jump for zoo05's first vine here
constexpr double first_jump_rise = 12, hop_rise = 11, leap_rise = 13;
constexpr double hop_speed = 4, leap_speed = 6;
constexpr double leap_from_x = 150;  // from the last vine of zoo05 the hop becomes a leap
constexpr double next_hop_steps = 10;
constexpr int next_hop_timer = 1;
constexpr double climb_speed = 2, climb_animation = 0.25;
constexpr double below_screen = 400;
constexpr double count_x = 8, slash_x = 16, count_y = 2, glyph_advance = 9;
constexpr double intro_count_x = 10;

constexpr climber_pictures clear_climber{"herojumpright_sprite", "herojumpleft_sprite",
                                         "heroclimbright_sprite", "heroclimbleft_sprite"};

void climb_up(engine::Instance& climber, std::string_view picture) {
  climber.set_sprite(picture);
  climber.image_speed = climb_animation;
  climber.gravity = 0;
  climber.hspeed = 0;
  climber.vspeed = -climb_speed;
}

// Wholly past the room's left edge, or above its top.
bool gone_left(const engine::Instance& thing) {
  const auto box = thing.world().bounds_at(thing, thing.x, thing.y);
  return box && box->right <= 0;
}
bool gone_up(const engine::Instance& thing) {
  const auto box = thing.world().bounds_at(thing, thing.x, thing.y);
  return box && box->bottom <= 0;
}

}  // namespace

// ---------------------------------------------------------------- zoo05's hoppers

void vine_hopper::on_create() {
  jumptouch = 0;
  set_sprite(gait_.walk);
  image_speed = 0.25;
  hspeed = -gait_.speed;
}

void vine_hopper::on_step() {
  if (!shows(gait_.walk)) return;
  if (engine::near(frame, 1)) play("footstep1_sound");
  if (engine::at_most(x, jump_at_x)) {
    set_sprite(gait_.pictures.jump_left);
    frame = 0;
    image_speed = 0;
    play("jump_sound");
    hspeed = -hop_speed;
    vspeed = -first_jump_rise;
    gravity = 0.71;
  }
}

void vine_hopper::on_timer(int n) {
  if (n == hop_timer) jumptouch = 0;
  if (n != next_hop_timer) return;
  // From the last vine the hop becomes the long leap off the left edge.
  if (engine::above(x, leap_from_x)) hop(*this, gait_.pictures, -1, hop_rise, hop_speed, jumptouch);
  else hop(*this, gait_.pictures, -1, leap_rise, leap_speed, jumptouch);
}

void vine_hopper::on_touch(engine::Instance& other) {
  if (other.is<flowerredintro1_object>()) {
    play("collect_sound");
    other.destroy();
  } else if (other.is<vine_object>() && catch_vine(*this, other, jumptouch, gait_.pictures)) {
    frame = 0;
    image_speed = 0;
    on_caught();
  }
}

void vine_hopper::on_caught() { timer[next_hop_timer] = next_hop_steps; }

void vine_hopper::bind(engine::VarVisitor& v) { v("jumptouch", jumptouch); }

// ---------------------------------------------------------------- the start walker

climbherostart_object::climbherostart_object()
    : vine_hopper({.walk = "herowalkleft_sprite", .speed = 4,
                   .pictures = hero_climber}) {
  persistent = true;
}

void climbherostart_object::on_step() {
  vine_hopper::on_step();
  const bool in_zoo05 = exists<zoo05control_object>();
  if (!in_zoo05) remove_clouds(*this);
  if (gone_left(*this) && in_zoo05) {
    x += 800;
    world().goto_room(climb::screen_room(1));
  } else if (!in_zoo05 && engine::above(y, below_screen)) {
    fall_out(*this);  // a leap that missed the first vine ends in the water
  }
}

// Off zoo05 it has caught the first screen's rightmost vine: it hangs at the start place.
void climbherostart_object::on_caught() {
  if (exists<zoo05control_object>()) return vine_hopper::on_caught();
  x = climb::start_x;
  y = climb::start_y;
  create<climbintro_object>(0, 0);
}

// ---------------------------------------------------------------- the intro

void climbintro_object::on_draw(engine::Canvas& c) {
  challenge_intro::on_draw(c);
  draw_text(c, *this, intro_count_x, count_y,
            "0  /  " + number_text(climb::flowers_in_all));
}

void climbintro_object::start_challenge() {
  create_control<climbcontrol_object>();
  climbhero_object* hero = create<climbhero_object>(climb::start_x, climb::start_y);
  hero->set_sprite("herohangleft_sprite");
  wake_flowers(*this);
  destroy_all<climbherostart_object>();
}

// ---------------------------------------------------------------- the record

climbcontrol_object::climbcontrol_object() {
  persistent = true;
  depth = text_depth;
}

double climbcontrol_object::exit_x() const {
  return levelexit == 2 ? climb::right_hang_x : climb::left_hang_x;
}

void climbcontrol_object::on_step() {
  const climbhero_object* hero = first<climbhero_object>();
  if (hero && !jumping(*hero) && !exists<flowerred1_object>() && !exists<flowerred2_object>())
    clear_screen();
  if (exists<climbherowin_object>() && endgame == 0) {
    endgame = 1;
    write(&control_object::gameclimb, 1);
    create<climbend_object>(0, 0);
  }
}

// The odd screens are left by the leftmost vine, the even ones by the rightmost; the sixth
// has no exit.
void climbcontrol_object::clear_screen() {
  climbhero_object* hero = first<climbhero_object>();
  climblevel += 1;
  const bool last = engine::near(climblevel, climb::screens + 1);
  if (!last) levelexit = int(climblevel) % 2 == 0 ? 1 : 2;
  const bool faces_right =
      hero->shows("herohangright_sprite") || hero->shows("heroclimbright_sprite");
  climbheroposition = faces_right ? 1 : 2;
  if (!last && engine::near(hero->x, exit_x())) create<climbheronext_object>(hero->x, hero->y);
  if (!exists<climbheronext_object>() && !last) create<climbheroclear_object>(hero->x, hero->y);
  if (!exists<climbherowin_object>() && last) create<climbherowin_object>(hero->x, hero->y);
  hero->destroy();
}

// The count stands before the slash; a count of more digits moves the slash along.
void climbcontrol_object::on_draw(engine::Canvas& c) {
  const std::string count = number_text(flowers);
  draw_text(c, *this, count_x, count_y, count);
  draw_text(c, *this, slash_x + glyph_advance * double(count.size() - 1), count_y,
            "/  " + number_text(climb::flowers_in_all));
}

void climbcontrol_object::bind(engine::VarVisitor& v) {
  v("climblevel", climblevel)("levelexit", levelexit)("climbheroposition", climbheroposition)
   ("endgame", endgame)("flowers", flowers);
}

// ---------------------------------------------------------------- to the exit vine

void climbheroclear_object::on_create() {
  jumptouch = 0;
  const bool right = read(&climbcontrol_object::climbheroposition) == 1;
  climb_up(*this, right ? "heroclimbright_sprite" : "heroclimbleft_sprite");
}

void climbheroclear_object::on_step() {
  const double exit = read(&climbcontrol_object::levelexit) == 2 ? climb::right_hang_x
                                                                 : climb::left_hang_x;
  if (engine::near(x, exit)) {
    create<climbheronext_object>(x, y);
    return destroy();
  }
  const bool in_air = jumping(*this);
  if (!in_air && engine::at_most(y, climb::clear_hop_y)) {
    hop(*this, clear_climber, exit > 400 ? 1 : -1, hop_rise, hop_speed, jumptouch);
    return;
  }
  if (in_air && engine::at_most(y, climb::jump_top_y)) y = climb::jump_top_y;
  if (!in_air && engine::at_most(y, climb::top_y)) y = climb::top_y;
  // A hop that meets no vine becomes the climbing hero's fall, never a fall for good.
  if (engine::above(y, below_screen))
    world().change_kind(*this, engine::kind_id<climbhero_object>(), false);
}

void climbheroclear_object::on_timer(int n) {
  if (n == hop_timer) jumptouch = 0;
}

void climbheroclear_object::on_touch(engine::Instance& other) {
  if (!other.is<vine_object>() || !jumping(*this)) return;
  const bool right = shows("herojumpright_sprite");
  if (catch_vine(*this, other, jumptouch, clear_climber))
    climb_up(*this, right ? "heroclimbright_sprite" : "heroclimbleft_sprite");
}

void climbheroclear_object::bind(engine::VarVisitor& v) { v("jumptouch", jumptouch); }

// ---------------------------------------------------------------- out of the top

void climbheronext_object::on_create() {
  nextlevel = 0;
  const bool left = read(&climbcontrol_object::levelexit) != 2;
  climb_up(*this, left ? "heroclimbleft_sprite" : "heroclimbright_sprite");
}

void climbheronext_object::on_step() {
  if (nextlevel == 0 && gone_up(*this)) {
    nextlevel = 1;
    y += 400;
    stop("fall_sound");
    world().goto_room(climb::screen_room(int(read(&climbcontrol_object::climblevel))));
    return;
  }
  if (nextlevel != 1 || !engine::at_most(y, climb::entry_y)) return;
  y = climb::entry_y;
  const bool left = read(&climbcontrol_object::levelexit) != 2;
  climbhero_object* hero = create<climbhero_object>(x, y);
  hero->set_sprite(left ? "herohangleft_sprite" : "herohangright_sprite");
  destroy();
}

void climbheronext_object::bind(engine::VarVisitor& v) { v("nextlevel", nextlevel); }

// ---------------------------------------------------------------- the win and the result

void climbherowin_object::on_create() {
  const bool right = read(&climbcontrol_object::climbheroposition) == 1;
  set_sprite(right ? "herohangright_sprite" : "herohangleft_sprite");
  frame = 0;
  image_speed = 0;
}

void climbend_object::finish() {
  destroy_all<climbcontrol_object>();
  destroy();
  if (outcome() == 1) back_to("zoo05");
  else lose_to("zoo04");
}

}  // namespace coinville
