// The diner's and the waiting tables' kinds, pictures, sounds and rooms.
#include "core/kinds.h"
#include "core/town_rooms.h"
#include "districts/home/diner/diner.h"
#include "districts/home/diner/waiting_tables.h"

namespace coinville {

void dinercounter_object::on_create() {
  set_sprite("dinercounter_sprite");
  // The counter has a single frame, so there is nothing to animate.
  image_speed = 0;
}

void define_diner(engine::GameDef& def) {
  def.kinds.add_group<shared_customer>();
  // The window customers and home09control_object are registered here as well, although diner_room
  // places none of them.
  add_kinds<dinercontrol_object, home09control_object, waiter_object, waitertalk_object,
            waiterserve_object, juice_object, customer_object, customermiddle1_object,
            customermiddle2_object, customerright1_object, customerright2_object,
            windowcustomer1_object, windowcustomer2_object, windowcustomer3_object,
            windowcustomer4_object, customerleft1_object, customerleft2_object,
            dinerherostart_object, dinerherostop_object, dinercounter_object>(def.kinds);
  diner_art::define_diner_pictures(def);
  // The waiting tables are registered from here, so one call of define_diner covers both the diner
  // and the game.
  define_waiting_tables(def);
}

// The four shared customers are not placed here, because dinercontrol_object looks after them in
// its step through keep_shared_customers.
engine::RoomDef diner_room(const RoomFacts& facts) {
  engine::RoomDef room = town_room(facts, diner_art::diner_backdrop());
  // The counter picture is 800 px wide with its origin at the left edge. At x 0 its columns equal
  // room positions, which puts the painted stools under the customers' x values.
  room.place<dinercounter_object>(0, counter_top_y);
  // The waiter serves only when he finds a customer_object that is calling, so without this one no
  // juice would ever be served.
  room.place<customer_object>(juice_customer_x, counter_customer_y);
  room.place<customerleft1_object>(left_customer_x[0], counter_customer_y);
  room.place<customerleft2_object>(left_customer_x[1], counter_customer_y);
  // The talk and the return from work create their waiter at this same place, so he does not jump
  // when one kind replaces another.
  room.place<waiter_object>(waiter_x, waiter_y);
  return room;
}

void define_waiting_tables(engine::GameDef& def) {
  def.kinds.add_group<diner_bubble>();
  def.kinds.add_group<diner_order_picture>();
  def.kinds.add_group<diner_face>();
  def.kinds.add_group<diner_dish>();
  add_kinds<dinergamecontrol_object, dinerbar_object, dinerstart_object, dinerherointro_object,
            dinerintro_object, dinerhero_object, dinerorder_object, dinerbubbleleft_object,
            dinerbubbleback_object, dinerbubbleright_object, dinerbubbleorderleft_object,
            dinerbubbleorderback_object, dinerbubbleorderright_object, dinerhappyface_object,
            dinersadface_object, dinerordertakefront_object, dinerordertakeback_object,
            dinermanleft_object, dinerwomanleft_object, dinerwomanback_object,
            dinermanback_object, dinermanright_object, dinerwomanright_object, dinertable_object,
            dinerend_object, dinerbarfake_object, dinerherofinish_object>(def.kinds);
  diner_art::define_waiting_tables_pictures(def);
  diner_art::define_waiting_tables_sounds(def);
}

namespace {

// The tables and their diners, the same in the game and in the result room after it. The
// diners sit behind the tables, each at the place of the dish served to them.
void place_tables(engine::RoomDef& room) {
  // The diners' rows follow from the tables' y: 258 - 22 = 236 at the sides and 166 - 22 = 144 at
  // the back. Move a table and its row here must move too.
  constexpr double side_y = 236, back_y = 144;  // 22 px above the dishes
  auto table = [&room](double x, double y, const char* picture, double layer) {
    // Picture and layer are captured by value, so the setup function does not depend on this
    // call's locals. The picture pointer stays valid because the callers pass string literals.
    room.place<dinertable_object>(x, y, [picture, layer](engine::Instance& t) {
      t.set_sprite(picture);
      t.depth = layer;
    });
  };
  table(204, 258, "dinertablefront_sprite", side_table_depth);
  table(396, 166, "dinertableback_sprite", back_table_depth);
  table(588, 258, "dinertablefront_sprite", side_table_depth);
  // Each pair sits 18 px either side of its table's x, as 204 gives 186 and 222. The right table
  // has the woman on the left, mirroring the left table.
  room.place<dinermanleft_object>(186, side_y);
  room.place<dinerwomanleft_object>(222, side_y);
  room.place<dinermanback_object>(378, back_y);
  room.place<dinerwomanback_object>(414, back_y);
  room.place<dinerwomanright_object>(570, side_y);
  room.place<dinermanright_object>(606, side_y);
}

}  // namespace

// The two rooms differ only in their name and in one object: dinerstart_object in the game,
// dinerend_object in the result. The result must stay directly behind the game in the returned
// list.
std::vector<engine::RoomDef> waiting_tables_rooms() {
  engine::RoomDef game{.name = "dinergame", .background = diner_art::dining_room_backdrop()};
  game.place<dinerstart_object>(0, 0);
  place_tables(game);
  // The result room: the game reaches it only as the room after `dinergame`.
  engine::RoomDef result{.name = "dinerresult", .background = diner_art::dining_room_backdrop()};
  place_tables(result);
  result.place<dinerend_object>(0, 0);
  return {std::move(game), std::move(result)};
}

}  // namespace coinville
