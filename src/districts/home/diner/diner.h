#pragma once
// The diner (room `diner`, behind the door of home09): the waiter behind the counter who
// offers the hero work waiting tables, his juice customer, the customers at the counter
// (whose poses the diner's window in home09 shows as well), and the walkers that take the
// hero to work in room `dinergame` and bring him back for the waiter's thanks.
#include <string_view>
#include <vector>

#include "core/challenge.h"
#include "core/game_state.h"
#include "core/room_facts.h"
#include "core/talk.h"
#include "engine/room.h"

namespace coinville {

// ---------------------------------------------------------------- places and layers

inline constexpr double waiter_x = 512, waiter_y = 218;  // where the waiter works
inline constexpr double waiter_zone_x = 514;             // his talk zone
inline constexpr double counter_customer_y = 236, window_customer_y = 216;
inline constexpr double juice_customer_x = 590;
inline constexpr double left_customer_x[2] = {150, 200};
// The four customers whose poses the window shares, in the order of their pose variables.
inline constexpr double shared_customer_x[4] = {328, 396, 452, 520};
inline constexpr double counter_top_y = 222;  // the counter picture stands there, at x 0
// Back to front: the waiter, the counter, a juice on it, the customers on their stools.
inline constexpr double waiter_depth = 20, counter_depth = 10, juice_depth = 8,
                        customer_depth = 5;

// ---------------------------------------------------------------- the waiter's talk

// The diner's controller: keeps the counter customers present, brings the hero back from
// work, and runs the waiter's dialogue (the offer, the answer, the thanks or the comfort).
class dinercontrol_object : public talk_controller {
  COINVILLE_KIND(dinercontrol_object)

 public:
  double dinertalk = 0;  // 1 once the waiter has nothing more to say: no talk zone is made

  void on_step() override;
  void bind(engine::VarVisitor& v) override;

  // The ends of the dialogue, run by its rows.
  void launch_work();  // YES: the hero walks off to work
  void decline();      // NO: the diner counts as tried
  void pay();          // after a won game: the reward coin
  void console();      // after a lost game
  void close_talk();   // the last line said: the waiter is closed to talk

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  // Every end: the talk arrows go, the hero is free, the waiter goes back to work.
  void end_with(double next_talk);
  // The ends after which the hero stays: he turns to the waiter and steps back down.
  void end_facing_waiter(double next_talk);
};

// ---------------------------------------------------------------- the waiter

// At work behind the counter: wiping it and standing in turn; he serves the juice customer
// when he calls while the waiter stands.
class waiter_object : public engine::Instance {
  COINVILLE_KIND(waiter_object)

 public:
  waiter_object() { depth = waiter_depth; }
  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;

 private:
  void wipe();
};

// The waiter facing the hero while they talk.
class waitertalk_object : public engine::Instance {
  COINVILLE_KIND(waitertalk_object)

 public:
  waitertalk_object() { depth = waiter_depth; }
  void on_create() override;
};

// The waiter sliding a juice along the counter; the standing waiter again when he is done.
class waiterserve_object : public engine::Instance {
  COINVILLE_KIND(waiterserve_object)

 public:
  double serve = 0;  // 1 once the juice is out

  waiterserve_object() { depth = waiter_depth; }
  void on_create() override;
  void on_timer(int n) override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

// The juice sliding right along the counter to the juice customer.
class juice_object : public engine::Instance {
  COINVILLE_KIND(juice_object)

 public:
  static constexpr double stop_x = 558;  // in front of the juice customer
  double juicestop = 0;                  // 1 once it has reached him

  juice_object() { depth = juice_depth; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
};

// The customer at the right end of the counter who calls for a juice now and then: frame 0
// at rest, 1 calling, 2 served.
class customer_object : public engine::Instance {
  COINVILLE_KIND(customer_object)

 public:
  static constexpr int at_rest = 0, calling = 1, served = 2;

  customer_object() { depth = customer_depth; }
  void on_create() override;
  void on_timer(int n) override;
  void wait();  // until the next call
  bool is_calling() const;
};

// ---------------------------------------------------------------- customers

// The time a customer keeps a pose: 200 steps and a random part below 1000.
double customer_wait(const engine::Instance& by);

// A customer whose pose lives in the game state, so that the counter in the diner and the
// window in home09 always show it alike: pose k is frame k - 1. A three-pose customer goes
// from pose 1 to 2 or 3 and back to 1; a two-pose customer switches between 1 and 2.
class shared_customer : public engine::Instance {
  COINVILLE_KIND(shared_customer)

 public:
  void on_create() override;
  void on_timer(int n) override;

 protected:
  shared_customer(double control_object::*pose, int poses, std::string_view sprite)
      : pose_(pose), poses_(poses), sprite_(sprite) {
    depth = customer_depth;
  }

 private:
  void show(double pose);

  double control_object::*pose_;
  int poses_;
  std::string_view sprite_;
};

#define COINVILLE_SHARED_CUSTOMER(kind, pose, poses, sprite)           \
  class kind : public shared_customer {                                \
    COINVILLE_KIND(kind)                                               \
                                                                       \
   public:                                                             \
    kind() : shared_customer(&control_object::pose, poses, sprite) {} \
  };

// At the counter of the diner, y 236.
COINVILLE_SHARED_CUSTOMER(customermiddle1_object, customer1, 3, "customermiddle1_sprite")
COINVILLE_SHARED_CUSTOMER(customermiddle2_object, customer2, 2, "customermiddle2_sprite")
COINVILLE_SHARED_CUSTOMER(customerright1_object, customer3, 3, "customerright1_sprite")
COINVILLE_SHARED_CUSTOMER(customerright2_object, customer4, 2, "customerright2_sprite")
// Through the window of home09, y 216; customers 1 and 3 share a picture there.
COINVILLE_SHARED_CUSTOMER(windowcustomer1_object, customer1, 3, "windowcustomer1_sprite")
COINVILLE_SHARED_CUSTOMER(windowcustomer2_object, customer2, 2, "windowcustomer2_sprite")
COINVILLE_SHARED_CUSTOMER(windowcustomer3_object, customer3, 3, "windowcustomer1_sprite")
COINVILLE_SHARED_CUSTOMER(windowcustomer4_object, customer4, 2, "windowcustomer3_sprite")

#undef COINVILLE_SHARED_CUSTOMER

// Makes the four customers of a view (counter or window) at their places when none of them
// is there.
template <class... Four>
void keep_shared_customers(const engine::Instance& by, double y) {
  static_assert(sizeof...(Four) == 4);
  if ((by.exists<Four>() || ...)) return;
  int place = 0;
  (by.create<Four>(shared_customer_x[place++], y), ...);
}

// The two customers at the left end of the counter, who change between their two poses on
// their own.
class left_customer : public engine::Instance {
 public:
  double customerposition = 0;  // 1 or 2: the pose shown (frame 0 or 1)

  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  explicit left_customer(std::string_view sprite) : sprite_(sprite) { depth = customer_depth; }

 private:
  std::string_view sprite_;
};

class customerleft1_object : public left_customer {
  COINVILLE_KIND(customerleft1_object)

 public:
  customerleft1_object() : left_customer("customerleft1_sprite") {}
};

class customerleft2_object : public left_customer {
  COINVILLE_KIND(customerleft2_object)

 public:
  customerleft2_object() : left_customer("customerleft2_sprite") {}
};

// The street in front of the diner: its controller keeps the four window customers there.
class home09control_object : public room_controller {
  COINVILLE_KIND(home09control_object)

 public:
  void on_step() override;
};

// ---------------------------------------------------------------- to work and back

// From the talk to the left, then up behind the counter and off to room `dinergame`.
class dinerherostart_object : public start_walker {
  COINVILLE_KIND(dinerherostart_object)

 public:
  dinerherostart_object()
      : start_walker({.sideways = start_route::side::left,
                      .turn_x = 400,
                      .then = heading::up,
                      .leave_y = 220,
                      .room = "dinergame"}) {}
};

// From behind the counter down to the floor, then right to the waiter, for the result talk.
class dinerherostop_object : public return_walker {
  COINVILLE_KIND(dinerherostop_object)

 public:
  static constexpr double start_x = 400, start_y = 220;

  dinerherostop_object()
      : return_walker({.ground_y = 256,
                       .stop_x = 500,
                       .hero_y = 248,
                       .hero_sprite = "herowalkup_sprite",
                       .hero_frame = 3}) {}

 protected:
  void on_arrive(hero_object& hero) override;
};

// ---------------------------------------------------------------- scenery

// The counter with its stools, in front of the waiter and behind the customers.
class dinercounter_object : public engine::Instance {
  COINVILLE_KIND(dinercounter_object)

 public:
  dinercounter_object() { depth = counter_depth; }
  void on_create() override;
};

// ---------------------------------------------------------------- registration

void define_diner(engine::GameDef& def);
// The diner room built on its facts (walls and door), with its scenery and people.
engine::RoomDef diner_room(const RoomFacts& facts);
// The rooms of the waiting-tables game: `dinergame` and the result room after it.
std::vector<engine::RoomDef> waiting_tables_rooms();

namespace diner_art {
void define_diner_pictures(engine::GameDef& def);
void define_diner_sounds(engine::GameDef& def);
engine::BackgroundPainter diner_backdrop();
}  // namespace diner_art

}  // namespace coinville
