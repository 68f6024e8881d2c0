#pragma once
// The road race run headless in the real game: the race room as the start lights leave it,
// and a quiet form of it in which the road maker is gone and the opening stretch stands
// still, so that a test sets out only the pieces and vehicles it needs.
#include <gtest/gtest.h>

#include <functional>

#include "arcade/road_race/control.h"
#include "arcade/road_race/road.h"
#include "arcade/road_race/road_race.h"
#include "arcade/road_race/scenes.h"
#include "arcade/road_race/vehicles.h"
#include "core/game_state.h"
#include "support/game_fixture.h"

namespace road_race_test {

using namespace coinville;
using engine::Key;

class RoadRace : public game_test::GameFixture {
 protected:
  vgracecontrol_object* control() { return first<vgracecontrol_object>(); }
  vgcarplayer_object* car() { return first<vgcarplayer_object>(); }
  control_object* state() { return first<control_object>(); }

  void race() { start_in(race_room); }

  // The race room with nothing moving but what the test makes: no road maker, the opening
  // stretch held still under the car.
  void quiet_race() {
    race();
    world.destroy_all(engine::kind_id<vgroadmaker_object>());
    for (engine::KindId k : {engine::kind_id<vgroadintro_object>(), engine::kind_id<vgroadlineintro_object>(),
                             engine::kind_id<vggrassroad_object>()})
      for (engine::Instance* i : world.all(k)) i->vspeed = 0;
  }
  // A piece of road of `kind` at (x, y), held still.
  vgroad_object* still_road(int kind, double x, double y) {
    control_road_kind(kind);
    vgroad_object* piece = world.create<vgroad_object>(x, y);
    piece->vspeed = 0;
    for (engine::Instance* line : world.all(engine::kind_id<vgroadline_object>())) line->vspeed = 0;
    return piece;
  }
  void control_road_kind(int kind) {
    if (!first<vgroadmaker_object>()) world.create<vgroadmaker_object>(0, 0)->visible = false;
    vgroadmaker_object* maker = first<vgroadmaker_object>();
    maker->road = kind;
    maker->count = -1000000;  // lays nothing itself
  }
  // Moves the opening stretch out of the way, so that only the test's pieces are road.
  void remove_opening_stretch() {
    world.destroy_all(engine::kind_id<vgroadintro_object>());
    world.destroy_all(engine::kind_id<vgroadlineintro_object>());
  }
  bool run_until(const std::function<bool()>& done, int limit = 5000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      steps();
    }
    return done();
  }
};

}  // namespace road_race_test
