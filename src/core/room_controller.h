#pragma once
#include "engine/world.h"

namespace coinville {

// An object whose single presence tells which town room this is: the hero's walls and
// doors there are the facts of its kind (room_facts.h). Every room controller is one;
// a room without a controller (home12) holds a bare marker. A group: never created.
class room_anchor : public engine::Instance {
  COINVILLE_KIND(room_anchor)
};

// The one controller of a town room, named after it (home01control_object). Each step
// it keeps the room's shared actors present as its facts say: the walk hand-over, a hero
// where the room makes one, and the clouds made or removed. The dialogue variables are
// every controller's; a controller's own variables come after them in its bind().
class room_controller : public room_anchor {
  COINVILLE_KIND(room_controller)

 public:
  double talk = 0;       // the line shown
  double talkarrow = 0;  // 1 once the talk arrow is made for the current run of lines
  double select = 0;     // 1 (2) once the pointer is made for the (second) question
  double answer = 0;     // 1 YES, 2 NO; 3 and 4 at a second question

  void on_step() override;
  void bind(engine::VarVisitor& v) override;
};

void define_room_controllers(engine::GameDef& def);

}  // namespace coinville
