#pragma once
// zoo05, at the left end of the zoo: the zookeeper who shows how a red flower shoots its
// thorns and asks the hero to gather the flowers on the vines; his thanks and the coin after
// a won climb; and, when the hero says no, the co-worker who climbs away over the vines
// while the keeper is gone for a while.
#include "core/talk.h"
#include "districts/zoo/vine_climb/vine_climb.h"

namespace coinville {

class zoo05control_object : public talk_controller {
  COINVILLE_KIND(zoo05control_object)

 public:
  void on_step() override;
  void on_timer(int n) override;

  // ---- the rows' actions
  void demonstrate();
  void launch_climb();
  void decline();
  void reward();
  void retry();
  void back_to_question();

 protected:
  const talk_lines& lines() const override;
  void on_talk_start(hero_object& hero) override;

 private:
  void bring_hero_back();
};

// The keeper. His standing picture: 0 faces the vines (left), 1 turns, 2 faces the hero
// (right), 3 watches the flower.
class zookeeper_object : public engine::Instance {
  COINVILLE_KIND(zookeeper_object)

 public:
  static constexpr int face_hero_timer = 0, face_vines_timer = 1;
  static constexpr double turn_steps = 10;

  double zookeeperturn = 0;  // 1 once he has turned to watch the start walker go

  void on_create() override;
  void on_step() override;
  void on_timer(int n) override;
  void bind(engine::VarVisitor& v) override;

  void stand(double frame);
  // Shows the turning frame, and the given timer brings the next pose 10 steps later.
  void turn(int then_timer);
  void walk_off();
};

// The co-worker who takes the job after a "NO": walks in from the right and over the vines.
class zoocoworker_object : public vine_hopper {
  COINVILLE_KIND(zoocoworker_object)

 public:
  zoocoworker_object();
  void on_step() override;
};

// The keeper back after the co-worker: walks in from the right and stops at x 446.
class zookeeperreturn_object : public engine::Instance {
  COINVILLE_KIND(zookeeperreturn_object)

 public:
  void on_create() override;
  void on_step() override;
};

// A keeper walking left through a room and out of it.
class zookeeperintro_object : public engine::Instance {
  COINVILLE_KIND(zookeeperintro_object)

 public:
  void on_create() override;
  void on_step() override;
};

void define_zoo05(engine::GameDef& def);
// The keeper and his talk zone in zoo05.
void place_keeper(engine::RoomDef& zoo05);

}  // namespace coinville
