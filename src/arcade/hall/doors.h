#pragma once
// The halls' automatic doors in the street, and the halls' animated props.
#include "core/door.h"
#include "core/scenery/looping.h"
#include "engine/world.h"

namespace coinville {

// The halls' glass doors.
class slidingdoors_object : public automatic_doors {
  COINVILLE_KIND(slidingdoors_object)

 public:
  slidingdoors_object() : automatic_doors("slidingdoors_sprite") {}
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
