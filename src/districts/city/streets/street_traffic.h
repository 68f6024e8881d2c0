#pragma once
// The small cars of the city's streets: scenery that drives right to left along one lane and
// never stops for anything. A street's controller starts its traffic when it is made and sends
// the next car from its timer 0.
#include "engine/world.h"

namespace coinville {

class minicar_object : public engine::Instance {
  COINVILLE_KIND(minicar_object)

 public:
  static constexpr double lane_y = 232;
  double carcolour = 0;  // the frame of minicar_sprite it shows all its life, 0..5

  minicar_object() { depth = -20; }  // on the road, in front of the pavement's people
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;
};

namespace street_traffic {

inline constexpr int car_timer = 0;

// Two cars on the lane, one in either half of the street, and the timer for the next.
void start(engine::Instance& controller);
// The next car from beyond the right edge, and the timer again.
void next_car(engine::Instance& controller);

}  // namespace street_traffic

// A street's controller with its traffic: the first cars when it is made, the next car on
// its timer 0.
//   class city08control_object : public with_street_traffic<room_controller> {
//     COINVILLE_KIND(city08control_object)
//   };
template <class Controller>
class with_street_traffic : public Controller {
 public:
  using Controller::Controller;
  void on_create() override {
    Controller::on_create();
    street_traffic::start(*this);
  }
  void on_timer(int n) override {
    if (n == street_traffic::car_timer) street_traffic::next_car(*this);
    Controller::on_timer(n);
  }
};

void define_street_traffic(engine::GameDef& def);

}  // namespace coinville
