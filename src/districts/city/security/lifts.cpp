// The lifts: the walk into one, the ride with its caption, and the arrival on the next floor.
#include "core/still_picture.h"
#include "districts/city/security/security.h"

namespace coinville {

namespace {

// Carries the hero from one floor to the next as a chain of short-lived objects, each making its
// successor before it goes. The walk-in figure opens the doors, steps in and makes the ride's
// screen; the car climbs, raises the floor counter and changes the room; the arrival figure opens
// the other doors and hands over to the floor hero. Within a figure, each timer arms the next.
constexpr double door_animation = 0.25, open_frame = 7;
// At 0.25 frames per step, 28 steps bring the doors from frame 0 to 7, the open frame.
constexpr double door_opens = 28, waits_open = 20, steps_in = 20;
constexpr double ride_screen_x = 400, ride_screen_y = 200, car_start_y = 312, car_top_y = 112;
constexpr double car_speed = 2;
constexpr double bell_wait = 50, doors_open_out = 28, steps_out = 17;
constexpr double back_frame = 3, front_frame = 3;  // standing still, seen from behind / front

void play_door(engine::Instance& lift) {
  lift.frame = 0;
  lift.image_speed = door_animation;
}

}  // namespace

void lift_base::on_create() { show_still(*this, "elevatoropen_sprite"); }

// ---------------------------------------------------------------- into the lift

void lift_walkin::on_create() {
  const engine::Instance* lift = world().first(which().lift);
  // Without a lift his goal is his own x, so the walk has nowhere to go.
  walk_sideways_to(lift ? lift->x : x);
}

void lift_walkin::on_step() {
  hero_standin::on_step();
  // The arrival below restarts the doors and timer 0, so it may run only while he is still walking
  // sideways.
  if (!walking_sideways()) return;
  const engine::Instance* lift = world().first(which().lift);
  if (lift && !reached_x(lift->x)) return;
  x = which().place_x;
  if (engine::Instance* l = world().first(which().lift)) play_door(*l);
  stand("herowalkup_sprite", back_frame);
  timer[0] = door_opens;
}

void lift_walkin::on_timer(int n) {
  engine::Instance* lift = world().first(which().lift);
  if (n == 0) {
    if (lift) {
      // The doors are held at the open frame by hand; left running, the animation would go on past
      // it.
      lift->frame = open_frame;
      lift->image_speed = 0;
    }
    timer[1] = waits_open;
  } else if (n == 1) {
    set_sprite("herowalkup_sprite");
    image_speed = 0.25;
    vspeed = -1;
    timer[2] = steps_in;
  } else if (n == 2) {
    world().create(which().ride_picture, ride_screen_x, ride_screen_y);
    create<elevatorintermissioncolour_object>(which().shaft_x, ride_screen_y);
    create<elevatorintermission_object>(which().shaft_x, car_start_y);
    destroy();
  }
}

lift_walkin::side elevatorheroright_object::which() const {
  return {engine::kind_id<elevatorright_object>(), 740, 738,
          engine::kind_id<elevatorintermissionbordersright_object>()};
}

lift_walkin::side elevatorheroleft_object::which() const {
  return {engine::kind_id<elevatorleft_object>(), 64, 62,
          engine::kind_id<elevatorintermissionbordersleft_object>()};
}

// ---------------------------------------------------------------- the ride

void elevatorintermissionbordersright_object::on_create() {
  show_still(*this, "elevatorintermissionbordersright_sprite");
}
void elevatorintermissionbordersleft_object::on_create() {
  show_still(*this, "elevatorintermissionbordersleft_sprite");
}
void elevatorintermissioncolour_object::on_create() {
  show_still(*this, "elevatorintermissioncolour_sprite");
}

void elevatorintermission_object::on_create() {
  show_still(*this, "elevatorintermission_sprite");
  vspeed = -car_speed;
  play("elevator_sound");
}

void elevatorintermission_object::on_step() {
  if (!engine::at_most(y, car_top_y)) return;
  // The car gets here after 100 steps, 200 px at 2 px each. The counter rises only now because the
  // caption reads the old value during the climb: 0 shows the 1ST floor. It is persistent, so the
  // new count reaches the next room.
  each<elevatorcontrol_object>([](elevatorcontrol_object& c) { c.floors += 1; });
  vspeed = 0;
  world().goto_next();
}

// ---------------------------------------------------------------- out of the lift

void elevatorheronext_object::on_create() {
  stand("herowalkdown_sprite", front_frame);
  play("elevatorbell_sound");
  timer[0] = bell_wait;
}

engine::Instance* elevatorheronext_object::arrival_lift() const {
  // His own x tells the side: right of 400 he came by the right lift.
  if (x > 400) return first<elevatorright_object>();
  return first<elevatorleft_object>();
}

void elevatorheronext_object::on_timer(int n) {
  if (n == 0) {
    if (engine::Instance* lift = arrival_lift()) play_door(*lift);
    timer[1] = doors_open_out;
  } else if (n == 1) {
    // Removing the arrival lift leaves the onward one, if the floor has it, as the only lift,
    // which is how patrol_droid::carry_off knows which way to take him.
    if (engine::Instance* lift = arrival_lift()) lift->destroy();
    set_sprite("herowalkdown_sprite");
    image_speed = 0.25;
    vspeed = 1;
    timer[2] = steps_out;
  } else if (n == 2) {
    // On the right side he is handed over 4 px further left, so 740 becomes 736; on the left x is
    // kept.
    create<elevatorhero_object>(x > 400 ? x - 4 : x, y);
    destroy();
  }
}

}  // namespace coinville
