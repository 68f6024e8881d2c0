#pragma once
// home02's pigeon: some time after the hero's first arrival it flies in, perches on the
// street lamp, and some time later flies off for good.
#include "core/room_controller.h"

namespace coinville {

class home02control_object : public room_controller {
  COINVILLE_KIND(home02control_object)

 public:
  void on_create() override;   // the pigeon's time, 50 to 550 steps
  void on_timer(int n) override;
};

class pigeon_object : public engine::Instance {
  COINVILLE_KIND(pigeon_object)

 public:
  double fly = 0;  // 0 while it flies in, 1 once it has landed

  pigeon_object() { depth = 30; }  // behind the people in the street
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;
};

void define_pigeon(engine::GameDef& def);

}  // namespace coinville
