// The orb's shot and recharge, and the beam that extends itself down the corridor.
#include "arcade/alien_maze/orbs.h"

#include <string>

#include "arcade/alien_maze/alien.h"

namespace coinville {

using namespace alien_maze;

namespace {

// Fires an orb when the push marker touches it and builds the beam. The orb makes the near cap and
// the first piece; each piece then makes its successor from its own on_create until the way is
// blocked. Orb, pieces and caps each ask alien_push() for the direction, and timer 0 ends each
// one's phase.
constexpr double charged_frame = 8, recharge_animation = 0.02, recharge_steps = 401;
constexpr double beam_steps = 20, beam_animation = 0.25, flash_steps = 10;

// The orb's position is its cell's top left corner, so the cell's middle is at 20, 20. Sideways
// beams run 2 px above that middle, upright ones 2 px right of it.
struct beam_start {
  bool cap;
  double cap_x, cap_y, piece_x, piece_y;  // from the orb's position
};

beam_start start_of(heading h) {
  switch (h) {
    case heading::right: return {true, 56, 18, 60, 18};
    case heading::left: return {true, -16, 18, -20, 18};
    case heading::down: return {false, 0, 0, 22, 52};
    default: return {false, 0, 0, 22, -20};
  }
}

std::string cap_look(heading h, const char* tail) {
  std::string name = look("vglightning", h);
  // The tail goes in before the suffix: "vglightningright_sprite" becomes
  // "vglightningrightshort_sprite".
  name.insert(name.size() - std::string_view("_sprite").size(), tail);
  return name;
}

}  // namespace

void vgorb_object::on_create() {
  set_sprite("vgorb_sprite");
  use_mask(*this, cell_mask);
  recharge();
}

void vgorb_object::recharge() {
  timer[0] = 0;
  orbshoot = 0;
  frame = charged_frame;
  image_speed = 0;
}

void vgorb_object::on_touch(engine::Instance& marker) {
  // orbshoot makes a contact that lasts several steps fire once.
  if (!marker.is<vgblockinvisible_object>() || !exists<vgalien_object>() || orbshoot == 1) return;
  orbshoot = 1;
  const heading h = alien_push(*this);
  // With the way blocked no beam appears, but the orb is still spent and must recharge.
  if (h != heading::none && beam_free_at(*this, x + cell * step_x(h), y + cell * step_y(h))) {
    const beam_start s = start_of(h);
    if (s.cap) create<vglightningshort_object>(x + s.cap_x, y + s.cap_y);
    create<vglightning_object>(x + s.piece_x, y + s.piece_y);
  }
  play("beam_sound");
  frame = 0;
  image_speed = recharge_animation;
  // 401 steps at 0.02 come to 8.02, just past the charged frame that on_timer() sets.
  timer[0] = recharge_steps;
}

void vgorb_object::on_timer(int) {
  orbshoot = 0;
  play("flash_sound");
  frame = charged_frame;
  image_speed = 0;
  create<vgorbflash_object>(x, y);
}

void recharge_orbs(const engine::Instance& by) {
  by.each<vgorb_object>([](vgorb_object& orb) { orb.recharge(); });
}

heading beam_heading(const engine::Instance& piece) { return heading_of(piece.sprite_name()); }

// Each piece makes the next at once, so one push fills the corridor in a single step. The
// beam's free test keeps the chain inside the room whatever the maze.
void vglightning_object::on_create() {
  const heading h = alien_push(*this);
  if (h == heading::none) {
    destroy();
    return;
  }
  // The free tests below use this piece's shape, so the mask comes first.
  use_mask(*this, beam_mask);
  const double ahead_x = x + cell * step_x(h), ahead_y = y + cell * step_y(h);
  switch (h) {
    case heading::right:
    case heading::left:
      if (beam_free_at(*this, ahead_x, ahead_y)) create<vglightning_object>(ahead_x, ahead_y);
      // A sideways beam gets its far cap only when an orb stops it; a block leaves it uncapped.
      if (touching_at<vgorb_object>(ahead_x, ahead_y))
        create<vglightningshortend_object>(x + 4 * step_x(h), y);
      break;
    case heading::down:
      // Upright pieces stand 2 px right of the column's middle, so the test moves back onto it.
      if (beam_free_at(*this, ahead_x - 2, ahead_y)) create<vglightning_object>(ahead_x, ahead_y);
      // Downwards, whatever blocks the way brings the cap, the room's edge included. An upward
      // beam has none.
      if (!beam_free_at(*this, ahead_x, ahead_y)) create<vglightningshortend_object>(x, y + 8);
      break;
    default:
      if (beam_free_at(*this, ahead_x - 2, ahead_y)) create<vglightning_object>(ahead_x, ahead_y);
  }
  set_sprite(look("vglightning", h));
  image_speed = beam_animation;
  timer[0] = beam_steps;
}

void beam_cap::on_create() {
  const heading h = alien_push(*this);
  if (h == heading::none) {
    destroy();
    return;
  }
  // tail_ comes from the derived class's constructor. The guards register contact with
  // vglightning_object alone, so a cap is only a picture to them.
  set_sprite(cap_look(h, tail_));
  image_speed = beam_animation;
  timer[0] = beam_steps;
}

void vgorbflash_object::on_create() {
  set_sprite("vgorbflash_sprite");
  frame = 0;
  image_speed = 0.5;
  timer[0] = flash_steps;
}

}  // namespace coinville
