#pragma once
// city11, the left end of the city: detective MACDOUGAL walks to his phone booth beyond the
// hero's wall and rings the booth the hero can reach; answered, he tells of the town's five
// secret coins. At any other time the hero may hide in his booth.
#include "core/talk.h"
#include "districts/city/streets/street_traffic.h"
#include "engine/world.h"

namespace coinville {

class city11control_object : public with_street_traffic<talk_controller> {
  COINVILLE_KIND(city11control_object)

 public:
  static constexpr int detective_timer = 1;

  void on_create() override;
  void on_timer(int n) override;

  void end_call();  // the row after the last line

 protected:
  const talk_lines& lines() const override;
  bool in_talk() const override;  // the hero frozen on the phone
};

// The detective walking to his booth, or away from it after the call.
class detective_object : public engine::Instance {
  COINVILLE_KIND(detective_object)

 public:
  static constexpr double booth_x = 154;

  void on_create() override;
  void on_step() override;
};

// The detective's booth: frame 1 while he is inside. It rings the hero's booth.
class phoneboothdetective_object : public engine::Instance {
  COINVILLE_KIND(phoneboothdetective_object)

 public:
  double phonecall = 0;  // 0 no call yet, 1 ringing or answered, 2 over

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

 private:
  bool may_ring() const;  // one hero, free, and the call still on
  void ring();
};

// The booth the hero can reach: it shakes while it rings, hides him, and lets him out on fire.
class phonebooth_object : public engine::Instance {
  COINVILLE_KIND(phonebooth_object)

 public:
  phonebooth_object() { depth = 5; }
  void on_create() override;
  void on_step() override;
  void on_key_pressed(engine::Key k) override;
};

void define_detective_call(engine::GameDef& def);
void lay_out_city11(engine::RoomDef& room);

}  // namespace coinville
