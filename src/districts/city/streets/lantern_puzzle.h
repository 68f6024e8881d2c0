#pragma once
// city05's secret coin: walking past x 600 lights a glow at one of the street's four
// lanterns; walking into the glow moves it on; after the fourth the manhole cover slides
// aside and a coin jumps out.
#include "core/room_controller.h"
#include "engine/world.h"

namespace coinville {

class city05control_object : public room_controller {
  COINVILLE_KIND(city05control_object)

 public:
  void on_step() override;
};

class lanternlight_object : public engine::Instance {
  COINVILLE_KIND(lanternlight_object)

 public:
  double lanterntouch = 0;  // 1 once the hero has walked into it

  lanternlight_object() { depth = -3; }
  void on_create() override;
  void on_timer(int n) override;
  void on_touch(engine::Instance& other) override;
  void bind(engine::VarVisitor& v) override;
};

class manholecover_object : public engine::Instance {
  COINVILLE_KIND(manholecover_object)

 public:
  double coinget = 0;  // 1 when the fourth glow is touched, 2 once the cover moves

  manholecover_object() { depth = 30; }
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
};

void define_lantern_puzzle(engine::GameDef& def);
void lay_out_city05(engine::RoomDef& room);

}  // namespace coinville
