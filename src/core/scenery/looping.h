#pragma once
// Scenery that only animates, from its creation on and for ever: the windmill, the dancing
// couple and the man with the kite.
#include "core/scenery/depth.h"
#include "engine/world.h"

namespace coinville {

class looping_picture : public engine::Instance {
 public:
  void on_create() override;

 protected:
  looping_picture(const char* picture, double first_frame, double speed)
      : picture_(picture), first_frame_(first_frame), speed_(speed) {
    depth = scenery_depth;
  }

 private:
  const char* picture_;
  double first_frame_, speed_;
};

class windmill_object : public looping_picture {
  COINVILLE_KIND(windmill_object)

 public:
  windmill_object() : looping_picture("windmill_sprite", 0, 0.2) { depth = 2 * scenery_depth; }
};

class womandance_object : public looping_picture {
  COINVILLE_KIND(womandance_object)

 public:
  womandance_object() : looping_picture("womandance_sprite", 0, 0.1) {}
};

class mandance_object : public looping_picture {
  COINVILLE_KIND(mandance_object)

 public:
  mandance_object() : looping_picture("mandance_sprite", 0, 0.1) {}
};

class mankite_object : public looping_picture {
  COINVILLE_KIND(mankite_object)

 public:
  mankite_object() : looping_picture("mankite_sprite", 2, 0.1) {}
};

// Standing on the pavement line at `x`: the windmill's tower, the man with the kite, and the
// couple dancing face to face.
void place_windmill(engine::RoomDef& room, double x);
void place_kite(engine::RoomDef& room, double x);
void place_dancers(engine::RoomDef& room, double man_x);

}  // namespace coinville
