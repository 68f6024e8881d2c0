// The people of zoo05 besides the host's talk: the keeper himself, his co-worker who climbs
// away over the vines, and the keeper walking back in or walking through.
#include "core/still_picture.h"
#include "districts/zoo/vine_climb/keeper.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double walk_speed = 2, walk_animation = 0.25;
constexpr double gone_right_x = 900, gone_left_x = -100, below_screen = 400;
constexpr double watch_distance = 50;  // the keeper turns once the walker is this far past him
constexpr double keeper_place_x = 446, keeper_place_y = 256;
constexpr double keeper_zone_x = 506;

void walk(engine::Instance& person, std::string_view picture, double direction) {
  person.set_sprite(picture);
  person.image_speed = walk_animation;
  person.hspeed = direction * walk_speed;
}

void footsteps(const engine::Instance& person, std::string_view walking_picture) {
  if (person.shows(walking_picture) && engine::near(person.frame, 1)) person.play("footstep1_sound");
}

}  // namespace

// ---------------------------------------------------------------- the keeper

void zookeeper_object::on_create() {
  zookeeperturn = 0;
  stand(0);
}

void zookeeper_object::stand(double shown) {
  show_still(*this, "zookeeperstand_sprite");
  frame = shown;
  hspeed = 0;
}

void zookeeper_object::turn(int then_timer) {
  stand(1);
  timer[then_timer] = turn_steps;
}

void zookeeper_object::walk_off() { walk(*this, "zookeeperwalkright_sprite", 1); }

void zookeeper_object::on_timer(int n) {
  if (n == face_hero_timer) stand(2);
  if (n == face_vines_timer) stand(0);
}

void zookeeper_object::on_step() {
  footsteps(*this, "zookeeperwalkright_sprite");
  if (engine::above(x, gone_right_x)) return destroy();
  const climbherostart_object* walker = first<climbherostart_object>();
  if (!walker) {
    zookeeperturn = 0;
  } else if (zookeeperturn == 0 && engine::above(x, walker->x + watch_distance)) {
    zookeeperturn = 1;
    turn(face_vines_timer);
  }
}

void zookeeper_object::bind(engine::VarVisitor& v) { v("zookeeperturn", zookeeperturn); }

// ---------------------------------------------------------------- the co-worker

zoocoworker_object::zoocoworker_object()
    : vine_hopper({.walk = "zoocoworkerwalk_sprite", .speed = walk_speed,
                   .pictures = {"", "zoocoworkerjump_sprite", "", "zoocoworkerclimb_sprite"}}) {}

// Gone off the left edge; a leap that met no vine takes him out of the room too.
void zoocoworker_object::on_step() {
  vine_hopper::on_step();
  if (engine::below(x, gone_left_x) || engine::above(y, below_screen)) destroy();
}

// ---------------------------------------------------------------- the keeper walking

void zookeeperreturn_object::on_create() { walk(*this, "zookeeperwalkleft_sprite", -1); }

void zookeeperreturn_object::on_step() {
  footsteps(*this, "zookeeperwalkleft_sprite");
  if (hspeed != 0 && engine::near(x, keeper_place_x)) {
    show_still(*this, "zookeeperstand_sprite");
    hspeed = 0;
  }
}

void zookeeperintro_object::on_create() { walk(*this, "zookeeperwalkleft_sprite", -1); }

void zookeeperintro_object::on_step() {
  footsteps(*this, "zookeeperwalkleft_sprite");
  if (engine::below(x, gone_left_x)) destroy();
}

void place_keeper(engine::RoomDef& zoo05) {
  zoo05.place<zookeeper_object>(keeper_place_x, keeper_place_y);
  zoo05.place<block2_object>(keeper_zone_x, 260);
}

}  // namespace coinville
