#pragma once
// Waiting tables, the waiter's job in room `dinergame`: the hero stands between three
// tables holding one item at a time (it changes by itself every 35 steps) and carries it to
// a table with Left, Up or Right. The diners ask for items in speech bubbles; a right item
// raises the happiness rating by 5, a wrong one or a request left to expire lowers it by 10.
// When the time is up and every request is settled, a rating of 75 or more wins. The result
// room after `dinergame` shows the outcome and sends the hero back to the diner.
#include <array>
#include <string_view>

#include "core/challenge.h"
#include "core/game_state.h"
#include "engine/input.h"
#include "engine/world.h"

namespace coinville {

// Back to front: the back table's diners and table, the side tables' diners and tables, the
// dishes, the hero and his item, then the bubbles with their order pictures and faces.
inline constexpr double back_diner_depth = 40, back_table_depth = 35, side_diner_depth = 30,
                        side_table_depth = 25, dish_depth = 20, item_depth = -1,
                        bubble_depth = -10, order_picture_depth = -11, face_depth = -12;

// ---------------------------------------------------------------- game control

// The challenge control: time, requests, the end, and the rating on screen. It goes along
// into the result room, so that the final rating stays on screen there.
class dinergamecontrol_object : public engine::Instance {
  COINVILLE_KIND(dinergamecontrol_object)

 public:
  double dinertime = challenge_time;  // falls by 2 every step, on below 0
  double happy = 100;                 // the rating in percent, 0..100
  double lastorder = 4;               // the item in the hero's hands, 1..4
  double leftorder = 0, backorder = 0, rightorder = 0;  // the item each table asks for
  double ordering = 100;              // steps since the last request attempt
  double orderingchoice = 0;          // the table picked then: 1 left, 2 back, 3 right, 0 none
  double dinerend = 0;                // 1 once the game has ended

  dinergamecontrol_object() {
    persistent = true;
    depth = text_depth;
  }
  void on_create() override;
  void on_step() override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override;

 private:
  bool all_settled() const;
  void end_game();
  void try_request();
};

class dinerbar_object : public challenge_timebar {
  COINVILLE_KIND(dinerbar_object)

 public:
  dinerbar_object() : challenge_timebar(&dinergamecontrol_object::dinertime) {}
};

// ---------------------------------------------------------------- tables

// One of the three tables and everything that belongs to it.
struct diner_table {
  int number;                               // 1 left, 2 back, 3 right
  double dinergamecontrol_object::*order;   // its request variable
  engine::Key key;                          // the key that serves it
  bool serves_upward;                       // its serving line is a y (the back table)
  double serving_line;                      // the x (or y) where the carried item serves it
  double bubble_x, bubble_y;                // the bubble, its order picture and faces
  engine::KindId (*bubble)();
  engine::KindId (*order_picture)();
  engine::KindId (*orderer)();              // the diner who orders
  engine::KindId (*partner)();
  engine::KindId (*dish)();
  std::string_view orderer_plain, orderer_ordering, partner_plain;
  double orderer_dish_x, partner_dish_x, dish_y;
};

const std::array<diner_table, 3>& diner_tables();
const diner_table& diner_table_number(int number);
// The table whose bubble stands at this x (faces know their table so), or null.
const diner_table* diner_table_at_bubble(double x);

// The pictures of an item (1 cake, 2 coffee, 3 ice cream, 4 juice).
std::string_view item_picture(int item);
std::string_view item_bubble_picture(int item);
inline int next_item(double item) { return int(item) % 4 + 1; }

// The table shows a bubble (the control makes no request there meanwhile).
bool table_shows_bubble(const engine::Instance& by, const diner_table& t);
// A request at the table: the orderer asks, the bubble and the order picture go up.
void make_request(const engine::Instance& control, const diner_table& t, int item);

// ---------------------------------------------------------------- arrival

// Placed in `dinergame`: sends the hero in from below.
class dinerstart_object : public engine::Instance {
  COINVILLE_KIND(dinerstart_object)

 public:
  void on_create() override;
};

// The hero walking up into the room to his place between the tables.
class dinerherointro_object : public hero_standin {
  COINVILLE_KIND(dinerherointro_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

class dinerhero_object;
class dinerintro_object
    : public intro_of<dinergamecontrol_object, dinerherointro_object, dinerhero_object> {
  COINVILLE_KIND(dinerintro_object)
};

// ---------------------------------------------------------------- serving hero

// The hero with his tray at (400,260): Left, Up or Right carries the item in his hands to a
// table and back, 25 steps out and 25 back.
class dinerhero_object : public hero_standin {
  COINVILLE_KIND(dinerhero_object)

 public:
  static constexpr double home_x = 400, home_y = 260;
  double cannotmove = 0;  // 1 during a trip

  dinerhero_object();
  void on_create() override;
  void on_key_pressed(engine::Key k) override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void hold_new_item() const;
};

// The item in the hero's hands; on a table's serving line it serves that table.
class dinerorder_object : public engine::Instance {
  COINVILLE_KIND(dinerorder_object)

 public:
  static constexpr double left_hand = -20, right_hand = 20, above = -26;
  double ordertake = 0;  // who gets the dish at a right serve: 1 the orderer, 2 the partner

  dinerorder_object() { depth = item_depth; }
  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;

 private:
  void change_to(int item);
  void serve(const diner_table& t);
};

// ---------------------------------------------------------------- bubbles and faces

// A table's speech bubble: a picture without behaviour.
class diner_bubble : public engine::Instance {
  COINVILLE_KIND(diner_bubble)

 public:
  void on_create() override;

 protected:
  explicit diner_bubble(std::string_view sprite) : sprite_(sprite) { depth = bubble_depth; }

 private:
  std::string_view sprite_;
};

class dinerbubbleleft_object : public diner_bubble {
  COINVILLE_KIND(dinerbubbleleft_object)

 public:
  dinerbubbleleft_object() : diner_bubble("dinerbubbleleft_sprite") {}
};

class dinerbubbleback_object : public diner_bubble {
  COINVILLE_KIND(dinerbubbleback_object)

 public:
  dinerbubbleback_object() : diner_bubble("dinerbubbleback_sprite") {}
};

class dinerbubbleright_object : public diner_bubble {
  COINVILLE_KIND(dinerbubbleright_object)

 public:
  dinerbubbleright_object() : diner_bubble("dinerbubbleright_sprite") {}
};

// The item a table asks for, in its bubble: it warns over the last 140 of its 500 steps and
// then expires with a sad face.
class diner_order_picture : public engine::Instance {
  COINVILLE_KIND(diner_order_picture)

 public:
  double ordertime = 0;  // steps since it went up

  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;

 protected:
  explicit diner_order_picture(int table) : table_(table) { depth = order_picture_depth; }

 private:
  void expire();
  int table_;
};

class dinerbubbleorderleft_object : public diner_order_picture {
  COINVILLE_KIND(dinerbubbleorderleft_object)

 public:
  dinerbubbleorderleft_object() : diner_order_picture(1) {}
};

class dinerbubbleorderback_object : public diner_order_picture {
  COINVILLE_KIND(dinerbubbleorderback_object)

 public:
  dinerbubbleorderback_object() : diner_order_picture(2) {}
};

class dinerbubbleorderright_object : public diner_order_picture {
  COINVILLE_KIND(dinerbubbleorderright_object)

 public:
  dinerbubbleorderright_object() : diner_order_picture(3) {}
};

// A face over a table's bubble for 40 steps; it changes the rating when it appears.
class diner_face : public engine::Instance {
  COINVILLE_KIND(diner_face)

 public:
  void on_create() override;
  void on_timer(int n) override;

 protected:
  diner_face() { depth = face_depth; }
  virtual std::string_view picture() const = 0;
  virtual std::string_view sound() const = 0;
  virtual double change() const = 0;
  virtual void settle(const diner_table& t) = 0;  // when it goes
};

class dinerhappyface_object : public diner_face {
  COINVILLE_KIND(dinerhappyface_object)

 protected:
  std::string_view picture() const override { return "dinerhappyface_sprite"; }
  std::string_view sound() const override { return "happyface_sound"; }
  double change() const override { return 5; }
  void settle(const diner_table& t) override;
};

class dinersadface_object : public diner_face {
  COINVILLE_KIND(dinersadface_object)

 protected:
  std::string_view picture() const override { return "dinersadface_sprite"; }
  std::string_view sound() const override { return "sadface_sound"; }
  double change() const override { return -10; }
  void settle(const diner_table& t) override;
};

// ---------------------------------------------------------------- dishes and diners

// The dish put before a served diner: the item carried, until the happy face goes.
class diner_dish : public engine::Instance {
  COINVILLE_KIND(diner_dish)

 public:
  void on_create() override;

 protected:
  diner_dish() { depth = dish_depth; }
};

class dinerordertakefront_object : public diner_dish {
  COINVILLE_KIND(dinerordertakefront_object)
};

class dinerordertakeback_object : public diner_dish {
  COINVILLE_KIND(dinerordertakeback_object)
};

// A diner seated at a table: frame 0 of the plain picture when made; the requests, serves
// and faces show the rest.
class seated_diner : public engine::Instance {
 public:
  void on_create() override;
  void show(std::string_view picture, double frame);

 protected:
  seated_diner(std::string_view plain, double layer) : plain_(plain) { depth = layer; }

 private:
  std::string_view plain_;
};

class dinermanleft_object : public seated_diner {
  COINVILLE_KIND(dinermanleft_object)

 public:
  dinermanleft_object() : seated_diner("dinermanleft_sprite", side_diner_depth) {}
};

class dinerwomanleft_object : public seated_diner {
  COINVILLE_KIND(dinerwomanleft_object)

 public:
  dinerwomanleft_object() : seated_diner("dinerwomanleft_sprite", side_diner_depth) {}
};

class dinerwomanback_object : public seated_diner {
  COINVILLE_KIND(dinerwomanback_object)

 public:
  dinerwomanback_object() : seated_diner("dinerwomanback_sprite", back_diner_depth) {}
};

class dinermanback_object : public seated_diner {
  COINVILLE_KIND(dinermanback_object)

 public:
  dinermanback_object() : seated_diner("dinermanback_sprite", back_diner_depth) {}
};

class dinermanright_object : public seated_diner {
  COINVILLE_KIND(dinermanright_object)

 public:
  dinermanright_object() : seated_diner("dinermanright_sprite", side_diner_depth) {}
};

class dinerwomanright_object : public seated_diner {
  COINVILLE_KIND(dinerwomanright_object)

 public:
  dinerwomanright_object() : seated_diner("dinerwomanright_sprite", side_diner_depth) {}
};

// A table of the room (scenery): in front of its diners' laps.
class dinertable_object : public engine::Instance {
  COINVILLE_KIND(dinertable_object)

 public:
  void on_create() override;
};

// ---------------------------------------------------------------- result room

// The result banner of waiting tables, placed in the result room; the finish walker, not
// the banner, changes the room.
class dinerend_object : public challenge_result {
  COINVILLE_KIND(dinerend_object)

 public:
  dinerend_object() : challenge_result(&control_object::gamediner) {}
  void on_create() override;

 protected:
  void finish() override { destroy(); }
};

// The empty time bar of the result room.
class dinerbarfake_object : public engine::Instance {
  COINVILLE_KIND(dinerbarfake_object)

 public:
  void on_create() override;
};

// The hero standing where the game left him, then walking down out of the room to the diner.
class dinerherofinish_object : public hero_standin {
  COINVILLE_KIND(dinerherofinish_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
};

void define_waiting_tables(engine::GameDef& def);

namespace diner_art {
void define_waiting_tables_pictures(engine::GameDef& def);
void define_waiting_tables_sounds(engine::GameDef& def);
engine::BackgroundPainter dining_room_backdrop();
}  // namespace diner_art

}  // namespace coinville
