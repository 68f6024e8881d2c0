// The robot flight's kinds and rooms.
#include "arcade/robot_flight/robot_flight.h"

#include "arcade/robot_flight/control.h"
#include "arcade/robot_flight/dragons.h"
#include "arcade/robot_flight/hazards.h"
#include "arcade/robot_flight/robot.h"
#include "arcade/robot_flight/scenes.h"
#include "core/kinds.h"

namespace coinville {

namespace {

// On the first title dragon's level flight, so that its head swallows it.
constexpr double title_crystal_x = 432, title_crystal_y = 68;

// Both forms of the robot get the crystal and heart touches here. The entry is returned by
// reference so that a caller can chain further touches onto it. The type of `add<Flyer>()` depends
// on the template parameter, so each `touch<...>` needs the word `template` in front, or the `<`
// would be read as less-than.
template <class Flyer>
engine::KindInfo& add_robot_form(engine::KindRegistry& kinds) {
  return kinds.add<Flyer>().template touch<vgcrystal_object>().template touch<vgheart_object>();
}

// The chasing mosquito and its exit form touch the same four kinds, so a change here reaches both.
// `vgspikes_object` is not among them.
template <class Mosquito>
void add_mosquito(engine::KindRegistry& kinds) {
  kinds.add<Mosquito>()
      .template touch<vgspikefloor_object>()
      .template touch<vgspikeceiling_object>()
      .template touch<vgbat_object>()
      .template touch<vgspider_object>();
}

void define_play_kinds(engine::KindRegistry& kinds) {
  // Groups name a base type rather than one kind, so a touch can be declared once against
  // `robot_hazard`, as the robot's is below.
  kinds.add_group<robot_hazard>();
  kinds.add_group<attack_segment>();
  add_kinds<vgrobotcontrol_object, vgspeedup_object, vgdragonapproaching_object,
            vgcongratulations_object, vgrobotgameover_object, vgrobotcolours_object,
            vgrobotbar_object, vgcrystalbar_object>(kinds);
  add_robot_form<vgrobotstart_object>(kinds);
  // The start form is registered without the hazard touch, so hazards count only against this one
  // of the two.
  add_robot_form<vgrobot_object>(kinds).touch<robot_hazard>();
  add_kinds<vgrobotfall_object, vgrobotexit_object, vgheart_object>(kinds);
  add_kinds<vgspikes_object, vgspikeceiling_object, vgspikefloor_object, vgspider_object,
            vgbat_object, vgmosquitofall_object>(kinds);
  add_mosquito<vgmosquito_object>(kinds);
  add_mosquito<vgmosquitoexit_object>(kinds);
  add_kinds<vgdragon1_object, vgdragonhead1_object, vgdragonclaw1_object, vgdragonbody1_object,
            vgdragontail1_object, vgdragon2_object, vgdragonhead2_object, vgdragonclaw2_object,
            vgdragonbody2_object, vgdragontail2_object, vgdragonfire_object,
            vgdragonbomb1_object, vgdragonbomb2_object, vgdragonbomb3_object,
            vgcrystal_object>(kinds);
}

void define_scene_kinds(engine::KindRegistry& kinds) {
  add_kinds<vgrobottitle_object, vgrobotlogo_object, vgcrystaltitle_object,
            vgdragontitle1_object, vgdragonclawtitle1_object, vgdragonbodytitle1_object,
            vgdragontailtitle1_object, vgdragontitle2_object, vgdragonclawtitle2_object,
            vgdragonbodytitle2_object, vgdragontailtitle2_object, vgrobottitlestart_object,
            vggetready_object>(kinds);
  // Of each title dragon's segments the head alone is registered against the crystal, so claws,
  // body and tail pass over it without swallowing it.
  kinds.add<vgdragonheadtitle1_object>().touch<vgcrystaltitle_object>();
  kinds.add<vgdragonheadtitle2_object>().touch<vgcrystaltitle_object>();
  add_kinds<vgrobotending_object, vgrobotwin_object, vgdragonending_object,
            vgdragonclawending_object, vgdragonbodyending_object, vgdragontailending_object,
            vgdragonfall_object, vgcrystalending1_object, vgcrystalending2_object,
            vgcrystalending3_object, vgcrystalending4_object, vgcrystalending5_object,
            vgcrystalending6_object, vgcrystalending7_object, vgcrystalending8_object,
            vgrobotlogoending_object>(kinds);
  // Six of the eight ring crystals have no touch with the head. Numbers 7 and 8 alone can set off
  // its `on_touch`.
  kinds.add<vgdragonheadending_object>()
      .touch<vgcrystalending7_object>()
      .touch<vgcrystalending8_object>();
}

}  // namespace

void define_robot_flight(engine::GameDef& def) {
  define_play_kinds(def.kinds);
  define_scene_kinds(def.kinds);
  define_robot_flight_art(def);
  define_robot_flight_sounds(def);
}

// Nothing of a game is kept: every credit starts it afresh.
std::vector<engine::RoomDef> robot_flight_rooms() {
  engine::RoomDef title{.name = robot_title_room, .background = paint_robot_title_backdrop};
  // The logo is not placed here: this object's `on_create` makes it, and a press of fire removes
  // it.
  title.place<vgrobottitle_object>(0, 0);
  title.place<vgcrystaltitle_object>(title_crystal_x, title_crystal_y);
  engine::RoomDef play{.name = robot_play_room};
  play.place<vgrobotcontrol_object>(0, 0);
  engine::RoomDef ending{.name = robot_ending_room, .background = paint_robot_ending_backdrop};
  ending.place<vgrobotending_object>(0, 0);
  // The order matters, because the title's walking robot leaves by `goto_next()` and so needs the
  // play room directly after the title. The moves spare one copy of each room, but the vector
  // still copies them out of the braced list, whose elements are const.
  return {std::move(title), std::move(play), std::move(ending)};
}

}  // namespace coinville
