#include "districts/home/zoo_gate.h"

#include "core/game_state.h"
#include "core/kinds.h"
#include "core/walkin.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr int ring = 8;         // timers 0..7, one per move
constexpr double pace_px = 2;   // every move, sideways or up and down

// The move of each timer of the ring: sideways (0) or vertical (+ down, - up).
constexpr double nod[ring] = {0, pace_px, 0, pace_px, 0, -pace_px, 0, -pace_px};

}  // namespace

void home06control_object::on_step() {
  room_controller::on_step();
  if (read(&control_object::zooentrance) == 0) {
    destroy_all<giraffe1_object>();
    destroy_all<elephant1_object>();
    create<giraffe1_object>(100, 166);
    create<elephant1_object>(710, 196);
    write(&control_object::zooentrance, 1);
  }
  // The first visit here sets up the walk-on on the bridge of home05.
  arm_appear_chain(*this, &control_object::manbridge);
}

void zoo_animal::on_create() {
  face(how_.starts_right ? how_.right_picture : how_.left_picture, how_.start_animation);
  timer[0] = how_.period;
}

void zoo_animal::on_step() {
  if (faces_right() && engine::at_least(x, how_.left_turn_x)) face(how_.left_picture, 0);
  else if (!faces_right() && engine::at_most(x, how_.right_turn_x)) face(how_.right_picture, 0);
}

void zoo_animal::on_timer(int n) {
  if (n >= ring) return;
  if (nod[n] == 0) x += faces_right() ? pace_px : -pace_px;
  y += nod[n];
  // The next timer of the ring fires one period from now.
  const int next = (n + 1) % ring;
  timer[next] = how_.period;
}

void zoo_animal::face(std::string_view picture, double animation) {
  set_sprite(picture);
  frame = 0;
  image_speed = animation;
}

void define_zoo_gate(engine::GameDef& def) {
  add_kinds<home06control_object, giraffe1_object, elephant1_object>(def.kinds);
}

}  // namespace coinville
