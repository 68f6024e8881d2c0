// The end of the dojo's test: the result banner, the bow with the master and the walk back
// to him for the result talk.
#include "core/still_picture.h"
#include "districts/city_challenges/dojo/dojo.h"

namespace coinville {

namespace {

constexpr double bow_speed = 0.05, bow_steps = 60;
constexpr double stand_x = 250, stand_y = 256;
constexpr double walk_back_steps = 60;  // 240 px at 4 px per step, to the talk spot

}  // namespace

// The banner is over: the clock and the bar go, and the hero walks back.
void dojoend_object::finish() {
  each<dojoheroend_object>([](dojoheroend_object& walker) { walker.walk_back(); });
  destroy_all<dojogamecontrol_object>();
  destroy_all<dojobar_object>();
  destroy();
}

void dojoheroend_object::on_create() {
  set_sprite("herodojobow_sprite");
  frame = 0;
  image_speed = bow_speed;
  ninja_shows(*this, "ninjabow_sprite", bow_speed);
  timer[0] = bow_steps;
}

void dojoheroend_object::walk_back() {
  frame = 0;
  walk(heading::right);
  timer[1] = walk_back_steps;
}

void dojoheroend_object::on_timer(int n) {
  if (n == 0) {
    x = stand_x;
    y = stand_y;
    stand("herostandright_sprite");
    ninja_shows(*this, "ninjaleft_sprite");
  }
  if (n == 1) hand_back(x, y, "herostandright_sprite");
}

}  // namespace coinville
