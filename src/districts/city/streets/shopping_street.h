#pragma once
// city04, the shopping street: its traffic, a supermarket whose doors let out three shoppers
// one after the other, and a street musician playing the town's tune, who talks once.
#include "core/talk.h"
#include "districts/city/streets/street_traffic.h"
#include "engine/world.h"

namespace coinville {

class city04control_object : public with_street_traffic<talk_controller> {
  COINVILLE_KIND(city04control_object)

 public:
  double supermarketpattern = 0;  // the order the shoppers come out in: 1, 2 or 3

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;  // the shop's name, and the talk
  void bind(engine::VarVisitor& v) override;

  void end_musician_talk();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// The supermarket's automatic doors: closed, opening, held open 100 steps, closing.
class supermarketdoors_object : public engine::Instance {
  COINVILLE_KIND(supermarketdoors_object)

 public:
  supermarketdoors_object() { depth = 30; }
  void on_create() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void open();
};

// A shopper: waits in the doorway until the doors are open, steps out, walks off left.
class supermarket_shopper : public engine::Instance {
  COINVILLE_KIND(supermarket_shopper)

 public:
  static constexpr double door_x = 400, door_y = 222;

  supermarket_shopper() { depth = 28; }
  void on_create() override;
  void on_step() override;
  bool waiting() const { return shows(stand_); }
  void step_out();

 protected:
  supermarket_shopper(const char* stand, const char* walk) : stand_(stand), walk_(walk) {}

 private:
  const char* stand_;
  const char* walk_;
};
class supermarketperson1_object : public supermarket_shopper {
  COINVILLE_KIND(supermarketperson1_object)

 public:
  supermarketperson1_object()
      : supermarket_shopper("supermarketpersondown1_sprite", "supermarketperson1_sprite") {}
};
class supermarketperson2_object : public supermarket_shopper {
  COINVILLE_KIND(supermarketperson2_object)

 public:
  supermarketperson2_object()
      : supermarket_shopper("supermarketpersondown2_sprite", "supermarketperson2_sprite") {}
};
class supermarketperson3_object : public supermarket_shopper {
  COINVILLE_KIND(supermarketperson3_object)

 public:
  supermarketperson3_object()
      : supermarket_shopper("supermarketpersondown3_sprite", "supermarketperson3_sprite") {}
};

// The street musician: the town's tune, one note every 20 steps, and note pictures above him.
class musician_object : public engine::Instance {
  COINVILLE_KIND(musician_object)

 public:
  static constexpr int notes_timer = 0, tune_timer = 1;
  double musicplay = 0;  // the next note of the tune, 0..31

  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
  void play_again();  // from the tune's first note, 20 steps on
};

void define_shopping_street(engine::GameDef& def);
void lay_out_city04(engine::RoomDef& room);

}  // namespace coinville
