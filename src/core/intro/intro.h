#pragma once
// The introduction: the hero's thoughts scroll up the screen; when they have gone, the game
// state is made and the game goes on in the first town room.
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

// Placed in the room: makes the story scroller and nothing more.
class introductioncontrol_object : public engine::Instance {
  COINVILLE_KIND(introductioncontrol_object)

 public:
  void on_create() override;
};

// The story: y is the top of its first line; every line hangs from it at a fixed offset.
class introductiontextcontrol_object : public engine::Instance {
  COINVILLE_KIND(introductiontextcontrol_object)

 public:
  double ctrlpress = 0;  // 0 slow scrolling, 1 fast

  void bind(engine::VarVisitor& v) override { v(NAMED(ctrlpress)); }
  void on_create() override;
  void on_step() override;
  void on_key_held(engine::Key k) override;
  void on_key_pressed(engine::Key k) override;
  void on_key_released(engine::Key k) override;
  void on_draw(engine::Canvas& c) override;
};

void define_intro(engine::GameDef& def);
// The room's picture: an evening sky over the city, where the game room has opened.
void introduction_sky(engine::Image& image);

}  // namespace coinville
