#pragma once
// The radio that plays the town's tune over and over, one note every 20 steps, and sends
// up a note picture every 50 steps.
#include "core/scenery/depth.h"
#include "engine/world.h"

namespace coinville {

class radio_object : public engine::Instance {
  COINVILLE_KIND(radio_object)

 public:
  radio_object() { depth = scenery_depth; }

  double musicplay = 0;  // the next note of the tune, 0..31

  void on_create() override;
  void on_timer(int n) override;  // 0: a note picture, 1: a note
  void bind(engine::VarVisitor& v) override;
};

// A note picture that stays where it appeared, above the radio, for 30 steps.
class music_object : public engine::Instance {
  COINVILLE_KIND(music_object)

 public:
  music_object() { depth = scenery_depth - 1; }

  double musicselect = 0;  // its picture: 1 a single note, 2 a pair

  void on_create() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
};

// Standing on the pavement at `x`.
void place_radio(engine::RoomDef& room, double x);

}  // namespace coinville
