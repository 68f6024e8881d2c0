#pragma once
// The zoo's visitors: in zoo01 the woman with her two girls on their way to the seal, who
// walk through once after the hero has been to zoo02; in zoo02 the two elephants that spray
// water now and then, and three visitors who turn to watch, one of whom talks to the hero.
#include <string_view>

#include "core/talk.h"
#include "engine/room.h"
#include "engine/world.h"

namespace coinville {

// ---------------------------------------------------------------- zoo01

class zoo01control_object : public talk_controller {
  COINVILLE_KIND(zoo01control_object)

 public:
  void on_create() override;
  void on_step() override;

  void send_family_on();  // the end of the woman's talk

 protected:
  const talk_lines& lines() const override;
  bool may_start_talk() const override;
  void on_talk_start(hero_object& hero) override;
};

// One of the family walking right at 2 px per step through zoo01, gone past x 900; the
// woman pushes the talk zone ahead of her and plays her footsteps.
class zoo_family_member : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

  void stop();
  void walk_on();

 protected:
  zoo_family_member(std::string_view walk, std::string_view stand, bool leads)
      : walk_(walk), stand_(stand), leads_(leads) {}

 private:
  std::string_view walk_, stand_;
  bool leads_;
};

class zoowoman_object : public zoo_family_member {
  COINVILLE_KIND(zoowoman_object)

 public:
  zoowoman_object() : zoo_family_member("zoowomanwalk_sprite", "zoowomanstand_sprite", true) {}
};

class zoogirlyellow_object : public zoo_family_member {
  COINVILLE_KIND(zoogirlyellow_object)

 public:
  zoogirlyellow_object()
      : zoo_family_member("zoogirlyellowwalk_sprite", "zoogirlyellowstand_sprite", false) {}
};

class zoogirlorange_object : public zoo_family_member {
  COINVILLE_KIND(zoogirlorange_object)

 public:
  zoogirlorange_object()
      : zoo_family_member("zoogirlorangewalk_sprite", "zoogirlorangestand_sprite", false) {}
};

// ---------------------------------------------------------------- zoo02

class zoo02control_object : public talk_controller {
  COINVILLE_KIND(zoo02control_object)

 public:
  void on_create() override;
  void on_timer(int n) override;

  void end_visitor_talk();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;
};

// An elephant: rests, raises its trunk, sprays a jet for 200 steps, lowers it again; 40
// steps into the jet the visitors may turn to watch.
class elephant : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;

 protected:
  elephant(std::string_view picture, bool sprays_right)
      : picture_(picture), sprays_right_(sprays_right) {
    depth = 9;
  }

 private:
  std::string_view picture_;
  bool sprays_right_;
};

class elephant2_object : public elephant {
  COINVILLE_KIND(elephant2_object)

 public:
  elephant2_object() : elephant("elephantright_sprite", true) {}
};

class elephant3_object : public elephant {
  COINVILLE_KIND(elephant3_object)

 public:
  elephant3_object() : elephant("elephantleft_sprite", false) {}
};

// A drop of a jet: thrown sideways and up, falling until it is below y 320.
class water_drop : public engine::Instance {
 public:
  void on_create() override;
  void on_step() override;

 protected:
  explicit water_drop(double direction) : direction_(direction) { depth = 8; }

 private:
  double direction_;
};

class elephantwaterright_object : public water_drop {
  COINVILLE_KIND(elephantwaterright_object)

 public:
  elephantwaterright_object() : water_drop(1) {}
};

class elephantwaterleft_object : public water_drop {
  COINVILLE_KIND(elephantwaterleft_object)

 public:
  elephantwaterleft_object() : water_drop(-1) {}
};

// A visitor of zoo02. Frame 1 rests; frame 2 watches elephant2's jet, frame 0 elephant3's.
class zoo_visitor : public engine::Instance {
 public:
  static constexpr double watches_left = 2, rests = 1, watches_right = 0;

  void on_create() override;
  void on_step() override;

 protected:
  explicit zoo_visitor(std::string_view picture) : picture_(picture) { depth = 4; }
  virtual bool talking() const { return false; }

 private:
  std::string_view picture_;
};

class zoovisitor1_object : public zoo_visitor {
  COINVILLE_KIND(zoovisitor1_object)

 public:
  double visitortalk = 0;  // 1 while he talks to the hero

  zoovisitor1_object() : zoo_visitor("zoovisitor1_sprite") {}
  void on_create() override;
  void bind(engine::VarVisitor& v) override;

 protected:
  bool talking() const override { return visitortalk == 1; }
};

class zoovisitor2_object : public zoo_visitor {
  COINVILLE_KIND(zoovisitor2_object)

 public:
  zoovisitor2_object() : zoo_visitor("zoovisitor2_sprite") {}
};

class zoovisitor3_object : public zoo_visitor {
  COINVILLE_KIND(zoovisitor3_object)

 public:
  zoovisitor3_object() : zoo_visitor("zoovisitor3_sprite") {}
};

void define_zoo_visitors(engine::GameDef& def);
// The elephants, the visitors and the talking visitor's zone in zoo02.
void dress_zoo02(engine::RoomDef& zoo02);

}  // namespace coinville
