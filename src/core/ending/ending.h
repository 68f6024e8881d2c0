#pragma once
// The closing sequence after the arcade owner's speech: twenty pictures of the town's
// challenges drift by to the town's tune in `ending`; a cheering crowd for a player who
// has won all twenty; the closing card in `endingtext`; a black room; then a new game.
#include "engine/world.h"

namespace coinville {

// Runs the picture show in `ending`: makes a picture every 500 steps and plays the tune.
class endingcontrol_object : public engine::Instance {
  COINVILLE_KIND(endingcontrol_object)

 public:
  double picture = 0;    // the number of the picture made last, 0..19
  double musicplay = 0;  // the position of the next note of the tune, 0..31

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
};

// One picture, drifting left across the room: won or not-won, as the game went.
class endingpictures_object : public engine::Instance {
  COINVILLE_KIND(endingpictures_object)

 public:
  void on_create() override;
  void on_step() override;
};

// The cheering crowd, seen only after all twenty challenges were won.
class endingcrowd_object : public engine::Instance {
  COINVILLE_KIND(endingcrowd_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

// Holds the closing card for its time, then moves on to the black room.
class endingtextcontrol_object : public engine::Instance {
  COINVILLE_KIND(endingtextcontrol_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

// The moment of black before the game begins again.
class endingblackcontrol_object : public engine::Instance {
  COINVILLE_KIND(endingblackcontrol_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

// Registers the sequence's kinds and art and adds its four rooms, in their order, at the
// end of the room order: `ending`, the crowd room, `endingtext`, the black room.
void define_ending(engine::GameDef& def);

}  // namespace coinville
