// Waiting tables: the tables, the arrival in `dinergame`, the game control (time, requests,
// the end and the rating on screen) and the serving hero's trips.
#include <vector>

#include "core/text.h"
#include "core/var_names.h"
#include "districts/home/diner/waiting_tables.h"
#include "engine/numbers.h"

namespace coinville {

using engine::kind_id;
using engine::Key;

// ---------------------------------------------------------------- tables

const std::array<diner_table, 3>& diner_tables() {
  static const std::array<diner_table, 3> tables = {{
      {1, &dinergamecontrol_object::leftorder, Key::left, false, 236, 100, 190,
       &kind_id<dinerbubbleleft_object>, &kind_id<dinerbubbleorderleft_object>,
       &kind_id<dinermanleft_object>, &kind_id<dinerwomanleft_object>,
       &kind_id<dinerordertakefront_object>, "dinermanleft_sprite", "dinermanleftorder_sprite",
       "dinerwomanleft_sprite", 186, 222, 258},
      {2, &dinergamecontrol_object::backorder, Key::up, true, 162, 500, 98,
       &kind_id<dinerbubbleback_object>, &kind_id<dinerbubbleorderback_object>,
       &kind_id<dinerwomanback_object>, &kind_id<dinermanback_object>,
       &kind_id<dinerordertakeback_object>, "dinerwomanback_sprite", "dinerwomanbackorder_sprite",
       "dinermanback_sprite", 414, 378, 166},
      {3, &dinergamecontrol_object::rightorder, Key::right, false, 564, 692, 190,
       &kind_id<dinerbubbleright_object>, &kind_id<dinerbubbleorderright_object>,
       &kind_id<dinermanright_object>, &kind_id<dinerwomanright_object>,
       &kind_id<dinerordertakefront_object>, "dinermanright_sprite", "dinermanrightorder_sprite",
       "dinerwomanright_sprite", 606, 570, 258},
  }};
  return tables;
}

const diner_table& diner_table_number(int number) { return diner_tables()[size_t(number - 1)]; }

const diner_table* diner_table_at_bubble(double x) {
  for (const diner_table& t : diner_tables())
    if (engine::near(t.bubble_x, x)) return &t;
  return nullptr;
}

// ---------------------------------------------------------------- arrival

void dinerstart_object::on_create() {
  create<dinerherointro_object>(dinerhero_object::home_x, 400);
  destroy();
}

// 36 steps up at 4 px per step: 140 px, to the hero's place between the tables.
void dinerherointro_object::on_create() {
  walk(heading::up);
  timer[0] = 36;
}

void dinerherointro_object::on_timer(int n) {
  if (n != 0) return;
  stand("dinerherodown_sprite", 3);
  create<dinerintro_object>(0, 0);
}

// ---------------------------------------------------------------- game control

namespace {

constexpr double time_per_step = 2;
constexpr double winning_rating = 75;
constexpr double last_request_time = 500;  // no request below this counter

// Steps between request attempts while the counter stands at `time`.
double request_interval(double time) { return time >= 4000 ? 150 : time >= 2000 ? 100 : 50; }

}  // namespace

void dinergamecontrol_object::on_create() { make_timebar<dinerbar_object>(*this); }

void dinergamecontrol_object::on_step() {
  dinertime -= time_per_step;
  ordering += 1;
  if (dinertime < 0 && dinerend == 0 && all_settled()) end_game();
  if (dinerend == 1) return;
  try_request();
}

// Every request served or expired and every face gone.
bool dinergamecontrol_object::all_settled() const {
  return !exists<diner_bubble>() && !exists<diner_face>();
}

void dinergamecontrol_object::end_game() {
  write(&control_object::dinerplay, 1);
  write(&control_object::gamediner, happy >= winning_rating ? 1 : 2);
  dinerend = 1;
  world().goto_next();  // the result room
}

// A table without a request is picked; it asks unless its bubble is still up. Either way the
// attempt costs the whole interval.
void dinergamecontrol_object::try_request() {
  if (dinertime < last_request_time || ordering < request_interval(dinertime)) return;
  std::vector<const diner_table*> free;
  for (const diner_table& t : diner_tables())
    if (this->*t.order == 0) free.push_back(&t);
  orderingchoice = free.empty() ? 0 : free[size_t(random().integer(0, int(free.size()) - 1))]->number;
  if (orderingchoice != 0) {
    const diner_table& t = diner_table_number(int(orderingchoice));
    if (!table_shows_bubble(*this, t)) make_request(*this, t, random().integer(1, 4));
  }
  ordering = 0;
}

void dinergamecontrol_object::on_draw(engine::Canvas& c) {
  draw_text(c, *this, 1, 2, "HAPPINESS:               %");
  draw_text(c, *this, 119, 2, number_text(happy));
  draw_time_label(c, *this);
}

void dinergamecontrol_object::bind(engine::VarVisitor& v) {
  v(NAMED(dinertime))(NAMED(happy))(NAMED(lastorder))(NAMED(leftorder))(NAMED(backorder))
   (NAMED(rightorder))(NAMED(ordering))(NAMED(orderingchoice))(NAMED(dinerend));
}

// ---------------------------------------------------------------- serving hero

namespace {

constexpr double trip_steps = 25;  // out, and as long back
constexpr double side_speed = 6, up_speed = 3;

const walk_pictures serving_pictures{"dinerheroleft_sprite", "dinerheroright_sprite",
                                     "dinerheroup_sprite", "dinerherodown_sprite"};

// The picture for walking with this motion.
std::string_view serving_walk(double hspeed, double vspeed) {
  if (hspeed < 0) return serving_pictures.left;
  if (hspeed > 0) return serving_pictures.right;
  return vspeed < 0 ? serving_pictures.up : serving_pictures.down;
}

}  // namespace

dinerhero_object::dinerhero_object() : hero_standin(serving_pictures) {
  persistent = true;  // he goes along into the result room
}

void dinerhero_object::on_create() {
  cannotmove = 0;
  stand(serving_pictures.down, 3);
  hold_new_item();
}

void dinerhero_object::hold_new_item() const {
  create<dinerorder_object>(x + dinerorder_object::left_hand, y + dinerorder_object::above);
}

// Left, Up and Right are the keys of the three tables; he sets off toward the table's
// serving line.
void dinerhero_object::on_key_pressed(Key k) {
  const diner_table* to = nullptr;
  for (const diner_table& t : diner_tables())
    if (t.key == k) to = &t;
  if (cannotmove != 0 || !to) return;
  cannotmove = 1;
  hspeed = to->serves_upward ? 0 : to->serving_line < x ? -side_speed : side_speed;
  vspeed = to->serves_upward ? -up_speed : 0;
  set_sprite(serving_walk(hspeed, vspeed));  // from the frame shown
  image_speed = 0.25;
  if (dinerorder_object* item = first<dinerorder_object>()) {
    // Toward the back or the right table the item is carried on his right.
    if (hspeed >= 0) item->x = x + dinerorder_object::right_hand;
    item->hspeed = hspeed;
    item->vspeed = vspeed;
  }
  timer[0] = trip_steps;
}

void dinerhero_object::on_timer(int n) {
  if (n == 0) {  // at the table: the item is gone, he turns back
    destroy_all<dinerorder_object>();
    hspeed = -hspeed;
    vspeed = -vspeed;
    set_sprite(serving_walk(hspeed, vspeed));
    // He walks back for 25 steps.
    timer[1] = trip_steps;
  }
  if (n == 1) {  // home again
    cannotmove = 0;
    stand(serving_pictures.down, 3);
    hold_new_item();
  }
}

void dinerhero_object::bind(engine::VarVisitor& v) { v(NAMED(cannotmove)); }

}  // namespace coinville
