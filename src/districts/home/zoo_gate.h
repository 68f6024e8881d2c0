#pragma once
// home06, the zoo gate: a giraffe and an elephant pace behind the fence, rebuilt at their
// starting places on every visit; the first visit also sets up the man on the bridge of
// home05.
#include <string_view>

#include "core/room_controller.h"

namespace coinville {

class home06control_object : public room_controller {
  COINVILLE_KIND(home06control_object)

 public:
  void on_step() override;
};

// How one of the zoo-gate animals paces.
struct pacing {
  std::string_view right_picture, left_picture;
  bool starts_right = true;
  double start_animation = 0;  // frames per step of the first picture
  double period = 10;          // steps between the moves of its ring of eight timers
  double left_turn_x = 160;    // facing right, it turns left once x is this or more
  double right_turn_x = 60;    // facing left, it turns right once x is this or less
};

// A pacing animal. Eight timers form a ring, each doing its move and arming the next one
// period later: sideways, down, sideways, down, sideways, up, sideways, up (2 px each), so
// the animal nods 4 px down and back while it advances 8 px per round. It turns at its
// turning points, showing frame 0 of the new facing, still.
class zoo_animal : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  explicit zoo_animal(pacing how) : how_(how) { depth = 20; }  // behind the people in the street

 private:
  bool faces_right() const { return shows(how_.right_picture); }
  void face(std::string_view picture, double animation);
  pacing how_;
};

class giraffe1_object : public zoo_animal {
  COINVILLE_KIND(giraffe1_object)

 public:
  giraffe1_object()
      : zoo_animal({.right_picture = "girafferight_sprite", .left_picture = "giraffeleft_sprite",
                    .starts_right = true, .start_animation = 0.03, .period = 10,
                    .left_turn_x = 160, .right_turn_x = 60}) {}
};

class elephant1_object : public zoo_animal {
  COINVILLE_KIND(elephant1_object)

 public:
  elephant1_object()
      : zoo_animal({.right_picture = "elephantright_sprite", .left_picture = "elephantleft_sprite",
                    .starts_right = false, .start_animation = 0, .period = 20,
                    .left_turn_x = 720, .right_turn_x = 660}) {}
};

void define_zoo_gate(engine::GameDef& def);

}  // namespace coinville
