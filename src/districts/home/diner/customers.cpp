// The customers at the counter: the four whose poses the diner and its window share, and the
// two at the left end who keep their own.
#include "core/var_names.h"
#include "districts/home/diner/diner.h"
#include "engine/numbers.h"

namespace coinville {

double customer_wait(const engine::Instance& by) { return 200 + by.random().real(1000); }

// ---------------------------------------------------------------- shared poses

// A customer shows the pose stored for him; where none is stored yet (the first time the
// window or the counter is seen) he picks one and stores it.
void shared_customer::on_create() {
  set_sprite(sprite_);
  image_speed = 0;
  const double stored = read(pose_);
  show(stored != 0 ? stored : random().integer(1, poses_));
  timer[0] = customer_wait(*this);
}

void shared_customer::on_timer(int n) {
  if (n != 0) return;
  const double pose = read(pose_);
  if (poses_ == 3)
    show(pose == 1 ? random().integer(2, 3) : 1);
  else
    show(pose == 1 ? 2 : 1);
  timer[0] = customer_wait(*this);
}

void shared_customer::show(double pose) {
  write(pose_, pose);
  frame = pose - 1;
}

// ---------------------------------------------------------------- the left end

void left_customer::on_create() {
  set_sprite(sprite_);
  image_speed = 0;
  customerposition = random().integer(1, 2);
  frame = customerposition - 1;
  timer[0] = customer_wait(*this);
}

void left_customer::on_timer(int n) {
  if (n != 0) return;
  customerposition = customerposition == 1 ? 2 : 1;
  frame = customerposition - 1;
  timer[0] = customer_wait(*this);
}

void left_customer::bind(engine::VarVisitor& v) { v(NAMED(customerposition)); }

// ---------------------------------------------------------------- the window

void home09control_object::on_step() {
  room_controller::on_step();
  keep_shared_customers<windowcustomer1_object, windowcustomer2_object, windowcustomer3_object,
                        windowcustomer4_object>(*this, window_customer_y);
}

}  // namespace coinville
