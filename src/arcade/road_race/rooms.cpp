// The road race's kinds, the contacts each reacts to, and its rooms.
#include "arcade/road_race/control.h"
#include "arcade/road_race/road.h"
#include "arcade/road_race/road_race.h"
#include "arcade/road_race/scenes.h"
#include "arcade/road_race/vehicles.h"
#include "core/kinds.h"

namespace coinville {

namespace {

// A computer-driven vehicle's partners, in the order its handlers run: the road first,
// so that a shove or ice in the same step has the last word.
template <class Vehicle>
engine::KindInfo& add_traffic(engine::KindRegistry& kinds) {
  return kinds.add<Vehicle>()
      .template touch<vgroad_object>()
      .template touch<vgice_object>()
      .template touch<vgwater_object>()
      .template touch<vgtrain_object>()
      .template touch<vgcrash_object>()
      .template touch<vgcarplayer_object>()
      .template touch<cpu_vehicle>()
      .template touch<vgcarfastcpu_object>();
}

void define_race_kinds(engine::KindRegistry& kinds) {
  kinds.add_group<cpu_vehicle>();
  add_kinds<vgracecontrol_object, vgracebar_object, vgicon_object, vgdistance_object,
            vgfinish_object, vgcheckpoint_object, vgcheckpointtext_object, vgbonusfuel_object>(kinds);
  add_kinds<vgroadmaker_object, vggrassroad_object, vgroad_object, vgroadline_object,
            vgroadintro_object, vgroadlineintro_object, vgwater_object, vgwaterroadwidedown_object,
            vgwaterroadnarrowdown_object, vgwaterroadwideup_object, vgwaterroadnarrowup_object,
            vgice_object, vgramp_object, vgtraintracks_object>(kinds);
  kinds.add<vgroadside_object>()
      .touch<vgroad_object>()
      .touch<vgroadintro_object>()
      .touch<vgwater_object>()
      .touch<vgcrash_object>()
      .touch<vgwaterroadwideup_object>()
      .touch<vgwaterroadnarrowup_object>()
      .touch<vggrassroad_object>();
  // The ramp first: it lifts the car even where a hazard meets it in the same step.
  kinds.add<vgcarplayer_object>()
      .touch<vgramp_object>()
      .touch<vgtrain_object>()
      .touch<vgwater_object>()
      .touch<vgcrash_object>()
      .touch<cpu_vehicle>()
      .touch<vgcarfastcpu_object>()
      .touch<vgice_object>();
  add_traffic<vgcarcpu_object>(kinds);
  add_traffic<vgbikecpu_object>(kinds);
  add_traffic<vgcarfastcpu_object>(kinds);
  add_kinds<vgtrain_object, vgcrash_object>(kinds);
}

void define_scene_kinds(engine::KindRegistry& kinds) {
  add_kinds<vgracetitle_object, vgracebegincontrol_object, vgtrafficlight_object,
            vgcarplayerbegin_object, vgracebarbegin_object, vgiconbegin_object,
            vgcarplayerfinish_object, vgraceending_object, vgdriver_object>(kinds);
}

}  // namespace

void define_road_race(engine::GameDef& def) {
  define_race_kinds(def.kinds);
  define_scene_kinds(def.kinds);
  define_road_race_art(def);
  define_road_race_sounds(def);
}

// Every visit starts afresh: nothing of an earlier race is kept.
std::vector<engine::RoomDef> road_race_rooms() {
  engine::RoomDef title{.name = race_title_room, .background = paint_race_title_backdrop};
  title.place<vgracetitle_object>(0, 0);
  engine::RoomDef lights{.name = race_lights_room, .background = paint_race_lights_backdrop};
  lights.place<vgracebegincontrol_object>(0, 0);
  lights.place<vgtrafficlight_object>(400, 110);
  lights.place<vgcarplayerbegin_object>(400, 280);
  engine::RoomDef race{.name = race_room};
  race.place<vgracecontrol_object>(0, 0);
  engine::RoomDef ending{.name = race_ending_room, .background = paint_race_ending_backdrop};
  ending.place<vgraceending_object>(0, 0);
  ending.place<vgdriver_object>(400, 250);
  return {std::move(title), std::move(lights), std::move(race), std::move(ending)};
}

}  // namespace coinville
