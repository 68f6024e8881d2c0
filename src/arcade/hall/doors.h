#pragma once
// The halls' automatic doors in the street, and the halls' animated props.
#include "core/scenery/looping.h"
#include "engine/world.h"

namespace coinville {

// Sliding doors that open while the hero stands in front of them (x 300 to 500) and close
// when he walks away. The hero passes only while they stand fully open, at frame 8.
class slidingdoors_object : public engine::Instance {
  COINVILLE_KIND(slidingdoors_object)

 public:
  double dooropen = 0;  // 0 closed or closing, 1 opening, 2 held open

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void on_animation_end() override;
  void bind(engine::VarVisitor& v) override;
};

// Signs, lights and flashing screens: each loops its own picture.
class arcadetext1_object : public looping_picture {
  COINVILLE_KIND(arcadetext1_object)
 public:
  arcadetext1_object() : looping_picture("arcadetext1_sprite", 0, 0.05) {}
};
class arcadetext2_object : public looping_picture {
  COINVILLE_KIND(arcadetext2_object)
 public:
  arcadetext2_object() : looping_picture("arcadetext2_sprite", 0, 0.05) {}
};
class arcadelight_object : public looping_picture {
  COINVILLE_KIND(arcadelight_object)
 public:
  arcadelight_object() : looping_picture("arcadelight_sprite", 0, 0.25) {}
};
class screenflash_object : public looping_picture {
  COINVILLE_KIND(screenflash_object)
 public:
  screenflash_object() : looping_picture("screenflash_sprite", 0, 0.5) {}
};

void define_hall_doors(engine::GameDef& def);
// Puts the doors and the sign in front of each hall's street door.
void place_hall_entrances(engine::GameDef& def);

}  // namespace coinville
