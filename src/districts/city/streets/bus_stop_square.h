#pragma once
// city01, the city's bus stop: a couple on a bench chatting by turns, who talk to the hero
// once and after a while walk off one after the other; and a pigeon that perches above the
// stop's sign until a bus comes.
#include "core/talk.h"
#include "engine/world.h"

namespace coinville {

class city01control_object : public talk_controller {
  COINVILLE_KIND(city01control_object)

 public:
  double citycounter = 0;     // steps the controller has run
  double citypeoplemove = 0;  // who left first: 0 nobody, 1 the man (left), 2 the woman (right)
  double sitemen = 0;         // who opens each turn of the chat: 1 the woman, 2 the man

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  void end_couple_talk();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  bool chat_goes_on() const;
  void opener_talks(bool woman_opens);
  void walk_off();
};

// One of the couple on the bench: seated, talking, and once the other has left, turning to
// follow 25 steps later.
class city_couple : public engine::Instance {
  COINVILLE_KIND(city_couple)

 public:
  struct pictures {
    const char* seated;
    const char* turn;
    const char* walk_left;
    const char* walk_right;
    const char* footstep;
  };

  double turned = 0;  // 1 once turned to follow the other

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

  void talk_on();   // seated, talking
  void fall_silent();
  void leave(int direction);  // +1 right, -1 left

 protected:
  city_couple(pictures p, int follows) : pictures_(p), follows_(follows) {}
  virtual const city_couple* partner() const = 0;

 private:
  pictures pictures_;
  int follows_;  // the way the partner walks off when this one follows: -1 left, +1 right
};

class cityman_object : public city_couple {
  COINVILLE_KIND(cityman_object)

 public:
  cityman_object();
  void bind(engine::VarVisitor& v) override;  // `manturn`

 protected:
  const city_couple* partner() const override;
};

class citywoman_object : public city_couple {
  COINVILLE_KIND(citywoman_object)

 public:
  citywoman_object();
  void bind(engine::VarVisitor& v) override;  // `womanturn`

 protected:
  const city_couple* partner() const override;
};

// The pigeon of the bus stop: gliding in, perched over the sign, flying off from a bus.
class pigeoncity_object : public engine::Instance {
  COINVILLE_KIND(pigeoncity_object)

 public:
  pigeoncity_object() { depth = 30; }
  void on_create() override;
  void on_step() override;
};

void define_bus_stop_square(engine::GameDef& def);
void lay_out_city01(engine::RoomDef& room);

}  // namespace coinville
