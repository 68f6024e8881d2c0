// All of the robot flight's pictures.
#include "arcade/robot_flight/art.h"

#include "arcade/robot_flight/robot_flight.h"

namespace coinville {

void define_robot_flight_art(engine::GameDef& def) {
  robot_art::define_robot_pictures(def);
  robot_art::define_course_pictures(def);
  robot_art::define_dragon_pictures(def);
  robot_art::define_scene_pictures(def);
}

}  // namespace coinville
