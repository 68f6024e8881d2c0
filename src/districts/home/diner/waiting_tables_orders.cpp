// Waiting tables, the diners' side: the item in the hero's hands, the requests with their
// bubbles and warnings, the serve at a table, the faces that move the rating, the dishes and
// the seated diners.
#include <algorithm>
#include <array>

#include "core/var_names.h"
#include "districts/home/diner/waiting_tables.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr int item_count = 4;
// Item numbers start at 1, so 2 is the second entry of the picture lists, at index 1.
constexpr int coffee = 2;
constexpr double change_steps = 35;  // the item in the hands changes this often
constexpr double face_steps = 40;
constexpr double expiry_steps = 500;

// The order picture's warnings: it blinks every 20 steps over the last 140 of its request.
constexpr std::array<double, 4> warn_at = {360, 400, 440, 480};
// Each calm comes 20 steps after a warning; the one at 480 has none, so its frame stays up until
// the request expires at 500.
constexpr std::array<double, 3> calm_at = {380, 420, 460};

bool one_of(double value, auto const& steps) {
  return std::any_of(steps.begin(), steps.end(), [value](double s) { return engine::near(value, s); });
}

// Clamping keeps the index inside the four-entry picture lists: 0 gives index 0 and 7 gives index
// 3.
int item_index(int item) { return std::clamp(item, 1, item_count) - 1; }

// The result can be null, so serve and diner_face::on_create check it before they touch the order
// or the rating.
dinergamecontrol_object* game_control(const engine::Instance& by) {
  return by.first<dinergamecontrol_object>();
}

// Every diner of a kind shows this picture at this frame, still.
void show_diner(const engine::Instance& by, engine::KindId kind, std::string_view picture,
                double frame) {
  for (engine::Instance* d : by.world().all(kind))
    if (seated_diner* diner = dynamic_cast<seated_diner*>(d)) diner->show(picture, frame);
}

// A face is matched to its table by x alone, which works only while no two tables share a
// bubble_x; diner_table_at_bubble relies on x in the same way.
bool sad_face_at(const engine::Instance& by, const diner_table& t) {
  bool found = false;
  by.each<dinersadface_object>([&](dinersadface_object& f) { found |= engine::near(f.x, t.bubble_x); });
  return found;
}

}  // namespace

std::string_view item_picture(int item) {
  static constexpr std::string_view pictures[item_count] = {
      "dinercake_sprite", "dinercoffee_sprite", "dinericecream_sprite", "dinerjuice_sprite"};
  return pictures[item_index(item)];
}

std::string_view item_bubble_picture(int item) {
  static constexpr std::string_view pictures[item_count] = {
      "dinercakebig_object", "dinercoffeebig_sprite", "dinericecreambig_sprite",
      "dinerjuicebig_sprite"};
  return pictures[item_index(item)];
}

// ---------------------------------------------------------------- requests

bool table_shows_bubble(const engine::Instance& by, const diner_table& t) {
  return by.world().count(t.bubble()) > 0;
}

void make_request(const engine::Instance& control, const diner_table& t, int item) {
  show_diner(control, t.orderer(), t.orderer_ordering, 0);
  // The order must be stored before the order picture is created, because that picture's on_create
  // reads it to choose which item to show.
  control.write(t.order, item);
  control.play("bubble_sound");
  control.world().create(t.bubble(), t.bubble_x, t.bubble_y);
  control.world().create(t.order_picture(), t.bubble_x, t.bubble_y);
}

void diner_bubble::on_create() {
  set_sprite(sprite_);
  image_speed = 0;
}

void diner_order_picture::on_create() {
  const diner_table& t = diner_table_number(table_);
  set_sprite(item_bubble_picture(int(read(t.order))));
  frame = 0;
  image_speed = 0;
  ordertime = 0;
}

void diner_order_picture::on_step() {
  ordertime += 1;
  if (one_of(ordertime, warn_at)) {
    frame = 1;
    play("warning_sound");
  }
  if (one_of(ordertime, calm_at)) frame = 0;
  if (engine::near(ordertime, expiry_steps)) expire();
}

// Nobody came: the diner gives up, and a sad face shows over the bubble.
void diner_order_picture::expire() {
  const diner_table& t = diner_table_number(table_);
  show_diner(*this, t.orderer(), t.orderer_plain, 0);
  world().create(t.bubble(), t.bubble_x, t.bubble_y);
  create<dinersadface_object>(t.bubble_x, t.bubble_y);
  // An order of 0 means that nothing is wanted, so a serve after this counts as a wrong one.
  write(t.order, 0);
  destroy();
}

void diner_order_picture::bind(engine::VarVisitor& v) { v(NAMED(ordertime)); }

// ---------------------------------------------------------------- the item in the hands

void dinerorder_object::on_create() {
  ordertake = 0;
  change_to(next_item(read(&dinergamecontrol_object::lastorder)));
}

// Storing the item in lastorder matters beyond this picture: serve compares it with the table's
// order, the dish takes its picture from it, and the next change starts from it.
void dinerorder_object::change_to(int item) {
  write(&dinergamecontrol_object::lastorder, item);
  set_sprite(item_picture(item));
  frame = 0;
  image_speed = 0;
  play("order_sound");
  timer[0] = change_steps;
}

// While the hero stands the next item takes its place; on a trip the item stays.
void dinerorder_object::on_timer(int n) {
  if (n != 0) return;
  // Both branches set timer 0 again, the first through change_to, so the check comes back every 35
  // steps even during a long trip.
  if (read(&dinerhero_object::cannotmove) == 0)
    change_to(next_item(read(&dinergamecontrol_object::lastorder)));
  else
    timer[0] = change_steps;
}

// A table is reached along one axis only, y if it serves upward and x otherwise. The return stops
// at the first match, so one step serves at most one table.
void dinerorder_object::on_step() {
  for (const diner_table& t : diner_tables())
    if (engine::near(t.serves_upward ? y : x, t.serving_line)) return serve(t);
}

void dinerorder_object::serve(const diner_table& t) {
  dinergamecontrol_object* control = game_control(*this);
  if (!control) return;
  // The order picture goes first, whatever the outcome, so that its count can't reach expiry after
  // the table has been served.
  world().destroy_all(t.order_picture());
  const double wanted = control->*t.order;
  // The test for 0 comes first so that a table without a request can't count as a match.
  if (wanted != 0 && engine::near(control->lastorder, wanted)) {
    create<dinerhappyface_object>(t.bubble_x, t.bubble_y);
    // The draw picks who gets the dish. With 1 the orderer shows frame 1 and the dish lands at
    // orderer_dish_x; with 2 the orderer goes back to frame 0, the partner shows frame 1 and the
    // dish lands at partner_dish_x.
    ordertake = random().integer(1, 2);
    const bool orderer_takes = ordertake == 1;
    show_diner(*this, t.orderer(), t.orderer_plain, orderer_takes ? 1 : 0);
    if (!orderer_takes) show_diner(*this, t.partner(), t.partner_plain, 1);
    world().create(t.dish(), orderer_takes ? t.orderer_dish_x : t.partner_dish_x, t.dish_y);
  } else {
    show_diner(*this, t.orderer(), t.orderer_plain, 0);
    // The bubble of an open request may still be there, and a sad face may still be showing, so
    // each is created only if the table lacks it.
    if (!table_shows_bubble(*this, t)) world().create(t.bubble(), t.bubble_x, t.bubble_y);
    if (!sad_face_at(*this, t)) create<dinersadface_object>(t.bubble_x, t.bubble_y);
  }
  control->*t.order = 0;
}

void dinerorder_object::bind(engine::VarVisitor& v) { v(NAMED(ordertake)); }

// ---------------------------------------------------------------- faces

void diner_face::on_create() {
  set_sprite(picture());
  image_speed = 0;
  // The derived face supplies the picture, the sound and the change. The rating stays within 0 to
  // 100, so a change of 10 would take 95 only to 100.
  if (dinergamecontrol_object* control = game_control(*this))
    control->happy = std::clamp(control->happy + change(), 0.0, 100.0);
  play(sound());
  timer[0] = face_steps;
}

void diner_face::on_timer(int n) {
  if (n != 0) return;
  // The face finds its table again from its own x, so it must stay where it was created. If no
  // table matches, it just disappears.
  if (const diner_table* t = diner_table_at_bubble(x)) settle(*t);
  destroy();
}

// A good serve leaves the bubble up behind the face, so bubble and dishes are cleared here, 40
// steps later, when both diners return to frame 0.
void dinerhappyface_object::settle(const diner_table& t) {
  show_diner(*this, t.orderer(), t.orderer_plain, 0);
  show_diner(*this, t.partner(), t.partner_plain, 0);
  world().destroy_all(t.bubble());
  destroy_all<diner_dish>();
}

// The orderer was already put back to the plain picture by expire or serve, which leaves only the
// bubble to remove.
void dinersadface_object::settle(const diner_table& t) { world().destroy_all(t.bubble()); }

// ---------------------------------------------------------------- dishes and diners

// Coffee is turned so that its handle faces out at the right-hand seat of each table.
void diner_dish::on_create() {
  const int item = int(read(&dinergamecontrol_object::lastorder));
  bool right_hand_seat = false;
  // The dish isn't told its table, so its x is compared with the larger dish x of each one: with
  // seats at 200 and 260, only a dish at 260 counts as right-hand.
  for (const diner_table& t : diner_tables())
    if (engine::near(x, std::max(t.orderer_dish_x, t.partner_dish_x))) right_hand_seat = true;
  set_sprite(item == coffee && right_hand_seat ? "dinercoffeeflipped_sprite" : item_picture(item));
  frame = 0;
  image_speed = 0;
}

void seated_diner::on_create() { show(plain_, 0); }

void seated_diner::show(std::string_view picture, double shown_frame) {
  set_sprite(picture);
  frame = shown_frame;
  image_speed = 0;
}

void dinertable_object::on_create() { image_speed = 0; }

}  // namespace coinville
