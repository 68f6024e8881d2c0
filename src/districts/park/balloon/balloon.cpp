// The balloon flight's registration, park06's balloon and the flight's room.
#include "districts/park/balloon/balloon.h"

#include "core/kinds.h"
#include "districts/park/balloon/flight.h"

namespace coinville {

namespace {
// With landed_balloon_y at 200, this start leaves 300 px of descent.
constexpr double arriving_balloon_y = -100;  // above the room, coming down onto the field
}  // namespace

// Kinds that react to a touch are added singly so their pairs can be chained; the birds' bodies
// are in no pair, so flying through them costs nothing.
void define_balloon_flight(engine::GameDef& def) {
  add_kinds<womanballoon_object, balloonintro_object, heroballoonstart_object,
            balloonherofinish_object, heroballoonfinish_object>(def.kinds);
  add_kinds<balloongameintro_object, balloonstart_object, ballooncontrol_object,
            balloonhits_object, balloonhero_object, balloonherofall_object,
            balloonheroend_object, balloonend_object>(def.kinds);
  add_kinds<objectmaker_object, treeballoon_object, mountainsfar_object, mountain_object,
            hawk_object, hawkbeak_object, vultureleft_object, vulturebeakleft_object,
            vultureright_object, vulturebeakright_object, volcano_object, volcanotop_object,
            volcanorocksmall_object, volcanorocksmallright_object, volcanorocksmallleft_object,
            volcanorock_object>(def.kinds);
  // The group lets one query move, test or destroy rider, envelope and basket together.
  def.kinds.add_group<balloon_part>();
  // Which hazard hurts which part of the balloon.
  def.kinds.add<balloonherotop_object>()
      .touch<volcanorock_object>()
      .touch<vulturebeakright_object>()
      .touch<vulturebeakleft_object>()
      .touch<hawkbeak_object>();
  // A rock can overlap both zones in one step: the first touch raises balloonhits from 0 to 1 and
  // sets canhit, so the second returns without counting.
  def.kinds.add<balloonherobottom_object>().touch<volcanorock_object>().touch<mountain_object>();
  def.kinds.add<mountainflag_object>().touch<balloon_part>();
  // The zones and figures look pictures up by these names, so rename both sides together; the
  // basket's has three l's in each.
  flight_art::define_balloon_pictures(def);
  flight_art::define_landscape_pictures(def);
  flight_art::define_sounds(def);
}

void lay_out_park06(engine::RoomDef& room) {
  room.place<balloonintro_object>(balloon_field_x, arriving_balloon_y);
}

engine::RoomDef balloon_room() {
  engine::RoomDef room{.name = "balloon", .background = flight_art::paint_sky};
  // Placed from the start, so the landscape already scrolls during the intro.
  room.place<objectmaker_object>(0, 0);
  room.place<balloongameintro_object>(0, 0);
  return room;
}

}  // namespace coinville
