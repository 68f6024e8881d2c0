#pragma once
// city02, the busy street beside the theatre's: eight walkers pacing far beyond both edges,
// the traffic, and once the hero has been to the theatre's street, a woman, a man and a girl
// on their way to the show, the woman talking about it.
#include "core/talk.h"
#include "districts/city/streets/street_traffic.h"
#include "engine/world.h"

namespace coinville {

class city02control_object : public with_street_traffic<talk_controller> {
  COINVILLE_KIND(city02control_object)

 public:
  void on_create() override;
  void on_step() override;

  void release();  // the talk's end: the three walk on

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// A walker of the street, pacing between x -200 and 1000 at 1 px per step; the eight differ
// only in their pictures.
class city_walker : public engine::Instance {
  COINVILLE_KIND(city_walker)

 public:
  static constexpr double walk_y = 240;
  double peoplemove = 0;  // the way it set off: 1 right, 2 left

  city_walker() { depth = 25; }  // further back than the hero
  void on_create() override;
  void on_step() override;
  void bind(engine::VarVisitor& v) override;

 protected:
  explicit city_walker(int number) : number_(number) {}

 private:
  void walk(int direction);
  int number_;
};

#define COINVILLE_CITY_WALKER(n)                        \
  class citypeople##n##_object : public city_walker {   \
    COINVILLE_KIND(citypeople##n##_object)              \
                                                        \
   public:                                              \
    citypeople##n##_object() : city_walker(n) {}        \
  };
COINVILLE_CITY_WALKER(1)
COINVILLE_CITY_WALKER(2)
COINVILLE_CITY_WALKER(3)
COINVILLE_CITY_WALKER(4)
COINVILLE_CITY_WALKER(5)
COINVILLE_CITY_WALKER(6)
COINVILLE_CITY_WALKER(7)
COINVILLE_CITY_WALKER(8)
#undef COINVILLE_CITY_WALKER

// One of the three on their way to the theatre: walking right at 2 px per step, standing
// while the woman talks, gone beyond x 900.
class theatre_goer : public engine::Instance {
  COINVILLE_KIND(theatre_goer)

 public:
  struct gait {
    const char* walk;
    const char* stand;
    double from_frame;
    const char* footstep;  // or null
  };

  void on_create() override;
  void on_step() override;
  void stop();
  void walk_on();

 protected:
  explicit theatre_goer(gait g) : gait_(g) {}

 private:
  gait gait_;
};

class theatrewoman_object : public theatre_goer {
  COINVILLE_KIND(theatrewoman_object)

 public:
  theatrewoman_object();
  void on_create() override;  // her talk zone travels ahead of her
  void on_step() override;    // and leaves with her
};
class theatreman_object : public theatre_goer {
  COINVILLE_KIND(theatreman_object)

 public:
  theatreman_object();
};
class theatregirl_object : public theatre_goer {
  COINVILLE_KIND(theatregirl_object)

 public:
  theatregirl_object();
};

// Animated signs of the city's streets.
class street_prop : public engine::Instance {
  COINVILLE_KIND(street_prop)

 public:
  void on_create() override;

 protected:
  street_prop(const char* picture, double animation) : picture_(picture), animation_(animation) {
    depth = 40;
  }

 private:
  const char* picture_;
  double animation_;
};
class buildings2_object : public street_prop {
  COINVILLE_KIND(buildings2_object)

 public:
  buildings2_object() : street_prop("buildings2_sprite", 0.05) {}
};
class barbersign_object : public street_prop {
  COINVILLE_KIND(barbersign_object)

 public:
  barbersign_object() : street_prop("barbersign_sprite", 0.1) {}
};
class bowlingsign_object : public street_prop {
  COINVILLE_KIND(bowlingsign_object)

 public:
  bowlingsign_object() : street_prop("bowlingsign_sprite", 0.05) {}
};

void define_theatre_goers(engine::GameDef& def);
void lay_out_city02(engine::RoomDef& room);

}  // namespace coinville
