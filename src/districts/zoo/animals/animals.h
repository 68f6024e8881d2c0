#pragma once
// The zoo's animals that live by their own timers and take no part in any talk: the three
// flamingos of zoo01, the panda, the kangaroo, the two koalas and the two giraffes.
#include <string_view>

#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// A flamingo wandering in its 180-pixel zone: it stands, then walks toward the far side of
// the zone's middle for a while or up to the zone's edge, and stands again.
class flamingo : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  explicit flamingo(double left_edge) : left_(left_edge) { depth = 8; }

 private:
  double middle() const;
  void stand(bool facing_right);
  double left_;
};

class flamingo1_object : public flamingo {
  COINVILLE_KIND(flamingo1_object)

 public:
  flamingo1_object() : flamingo(40) {}
};

class flamingo2_object : public flamingo {
  COINVILLE_KIND(flamingo2_object)

 public:
  flamingo2_object() : flamingo(310) {}
};

class flamingo3_object : public flamingo {
  COINVILLE_KIND(flamingo3_object)

 public:
  flamingo3_object() : flamingo(580) {}
};

// The three flamingos at (left edge + r, 228), r below 180 for each.
void make_flamingos(const engine::Instance& by);

// The panda, chewing now and then.
class panda_object : public engine::Instance {
  COINVILLE_KIND(panda_object)

 public:
  panda_object() { depth = 8; }
  void on_create() override;
  void on_timer(int n) override;
};

// The kangaroo, hopping 80 pixels at a time to and fro between x 70 and 220.
class kangaroo_object : public engine::Instance {
  COINVILLE_KIND(kangaroo_object)

 public:
  static constexpr double ground_y = 284;

  double kangarooposition = 0;  // the facing drawn at creation: 1 right, 2 left
  double kangaroochange = 0;    // the last free draw: 0 on, 1 turn

  kangaroo_object() { depth = 8; }
  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 private:
  void hop(bool right);
};

// A koala on its tree: it climbs 2 pixels every 10 steps, rests at the top and the bottom,
// and may pause in a band of the trunk. The two differ by their band and how they start.
struct koala_band {
  double top, pause_up, pause_down, bottom;  // the four heights of the table
  std::string_view climb, rest;              // its pictures
  bool starts_resting;
};

class koala : public engine::Instance {
 public:
  double koalamove = 0;  // climbing steps since the last rest

  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 protected:
  explicit koala(koala_band band) : band_(band) { depth = 7; }

 private:
  void climb(double direction);
  void rest(int then_timer);  // resting until then_timer fires
  koala_band band_;
};

class koalaright_object : public koala {
  COINVILLE_KIND(koalaright_object)

 public:
  koalaright_object()
      : koala({210, 222, 230, 242, "koalaclimbright_sprite", "koalaright_sprite", false}) {}
};

class koalaleft_object : public koala {
  COINVILLE_KIND(koalaleft_object)

 public:
  koalaleft_object()
      : koala({178, 190, 230, 242, "koalaclimbleft_sprite", "koalaleft_sprite", true}) {}
};

// A giraffe that lowers its head (frame 1) for 50 steps every 100 to 400 steps; the second
// starts with its head down.
class giraffe : public engine::Instance {
 public:
  void on_create() override;
  void on_timer(int n) override;

 protected:
  giraffe(std::string_view picture, bool starts_down) : picture_(picture), starts_down_(starts_down) {
    depth = 9;
  }

 private:
  std::string_view picture_;
  bool starts_down_;
};

class giraffe2_object : public giraffe {
  COINVILLE_KIND(giraffe2_object)

 public:
  giraffe2_object() : giraffe("girafferight_sprite", false) {}
};

class giraffe3_object : public giraffe {
  COINVILLE_KIND(giraffe3_object)

 public:
  giraffe3_object() : giraffe("giraffeleft_sprite", true) {}
};

void define_zoo_animals(engine::GameDef& def);
// Where the animals live: the kangaroo, the panda and the giraffes in zoo04, the koalas on
// their trees in zoo05.
void house_zoo04_animals(engine::RoomDef& zoo04);
void house_zoo05_koalas(engine::RoomDef& zoo05);

}  // namespace coinville
