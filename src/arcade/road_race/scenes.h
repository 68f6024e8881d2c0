#pragma once
// The rooms around the race: the blinking title, the start lights, the winning car driving
// off, and the congratulations with the winning driver.
#include "core/var_names.h"
#include "engine/world.h"

namespace coinville {

// The title: waits for fire, with the prompt blinking every 20 steps.
class vgracetitle_object : public engine::Instance {
  COINVILLE_KIND(vgracetitle_object)

 public:
  double blink = 0;  // 1 while the prompt is shown

  void on_create() override;
  void on_timer(int n) override;
  void on_key_pressed(engine::Key k) override;
  void on_draw(engine::Canvas& c) override;
  void bind(engine::VarVisitor& v) override { v(NAMED(blink)); }
};

// Sets out the head-up display as the race starts it.
class vgracebegincontrol_object : public engine::Instance {
  COINVILLE_KIND(vgracebegincontrol_object)

 public:
  vgracebegincontrol_object() { visible = false; }
  void on_create() override;
};

// Counts the start down, then leads into the race.
class vgtrafficlight_object : public engine::Instance {
  COINVILLE_KIND(vgtrafficlight_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
};

// The still pictures of the start: the car, the full gauge, the icon at its start.
class vgcarplayerbegin_object : public engine::Instance {
  COINVILLE_KIND(vgcarplayerbegin_object)

 public:
  vgcarplayerbegin_object();
  void on_create() override;
};

class vgracebarbegin_object : public engine::Instance {
  COINVILLE_KIND(vgracebarbegin_object)

 public:
  vgracebarbegin_object();
  void on_create() override;
};

class vgiconbegin_object : public engine::Instance {
  COINVILLE_KIND(vgiconbegin_object)

 public:
  vgiconbegin_object();
  void on_create() override;
};

// The winning car: to the middle of the screen, then up and away.
class vgcarplayerfinish_object : public engine::Instance {
  COINVILLE_KIND(vgcarplayerfinish_object)

 public:
  vgcarplayerfinish_object();
  void on_create() override;
  void on_step() override;
};

// "CONGRATULATIONS!" for 430 steps, then the owner's speech or the hall.
class vgraceending_object : public engine::Instance {
  COINVILLE_KIND(vgraceending_object)

 public:
  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
};

// The winning driver, waving his trophy.
class vgdriver_object : public engine::Instance {
  COINVILLE_KIND(vgdriver_object)

 public:
  void on_create() override;
};

}  // namespace coinville
