// The theatre's kinds, its street's placed people and billboard, and the hall of the show.
#include "core/kinds.h"
#include "districts/city/theatre/magic_show.h"
#include "districts/city/theatre/theatre.h"
#include "districts/city/theatre/theatre_art.h"
#include "districts/city/theatre/theatre_queue.h"

namespace coinville {

// The three bases can't be created themselves: shadow() and next() are pure virtual, and
// queuer_shadow's constructor is protected. They are entered as groups, the concrete classes as
// kinds.
void define_theatre_queue(engine::GameDef& def) {
  def.kinds.add_group<theatre_queuer>();
  def.kinds.add_group<queuer_shadow>();
  def.kinds.add_group<billboard_panel>();
  add_kinds<womanline1_object, manline1_object, manline2_object, womanline2_object,
            manline3_object, womanlineshadow1_object, manlineshadow1_object,
            manlineshadow2_object, womanlineshadow2_object, manlineshadow3_object,
            womancity_object, billboardpattern_object, billboardtext1_object,
            billboardtext2_object, billboardtext3_object, billboardtext4_object,
            billboardtext5_object>(def.kinds);
}

void define_magic_show(engine::GameDef& def) {
  def.kinds.add_group<magic_spectator>();
  def.kinds.add_group<magic_cabinet>();
  add_kinds<magicbegin_object, magichallseats_object, magicherostart_object, magicherofinish_object,
            audienceman_object, audiencewoman_object, magicintro_object, magiccontrol_object,
            magician_object, magicsparkle_object, magicbird_object, magicflower_object,
            magicbox_object, magicapplause_object, magicdoor1_object, magicdoor2_object,
            magicdoor3_object, magicianhat_object, magicianwand_object>(def.kinds);
}

void define_theatre(engine::GameDef& def) {
  add_kinds<city03control_object, womanticket_object, heromagicstart_object, heroshadow_object,
            heroshadowend_object, heromagicend_object, heromagicfinish_object,
            magicquestionscontrol_object, arrowsbirds_object, magicend_object>(def.kinds);
  define_theatre_queue(def);
  define_magic_show(def);
  theatre_art::define_street_pictures(def);
  theatre_art::define_show_pictures(def);
  theatre_art::define_show_sounds(def);
}

// The queue stands at the window and its two spots, the woman who joins it still off the
// street; every x is even, so that the 2 px steps land on the stops.
void lay_out_city03(engine::RoomDef& room) {
  using namespace theatre_street;
  // The init-capture copies the street's painter before the assignment replaces it; reading
  // room.background when the lambda runs would find the new painter and call it without end. The
  // street goes first so that the theatre's front covers it; a room with no painter yet gets the
  // front alone.
  room.background = [street = room.background](engine::Image& img) {
    if (street) street(img);
    theatre_art::paint_theatre_front(img);
  };
  room.place<womanticket_object>(seller_x, seller_y);
  // The two spots, 272 and 332, lie 60 px apart, so moving up one takes 30 steps of 2 px. A stop
  // counts only on its exact x: from an odd start a queuer would step over it.
  room.place<womanline1_object>(window_x, ground_y);
  room.place<manline1_object>(theatre_queuer::second_spot, ground_y);
  room.place<manline2_object>(theatre_queuer::first_spot, ground_y);
  room.place<womancity_object>(-100, ground_y);
  room.place<billboardpattern_object>(366, 81);
  // Only the first panel is placed, at the right edge of the billboard's face; the others follow
  // through next().
  room.place<billboardtext1_object>(billboard_panel::start_x, billboard_panel::at_y);
}

engine::RoomDef magic_room() {
  engine::RoomDef room;
  // Must stay the name that heroshadow_object passes to goto_room.
  room.name = "magic";
  room.background = theatre_art::paint_magic_hall;
  room.place<magichallseats_object>(0, 0);
  room.place<magicbegin_object>(0, 0);
  return room;
}

}  // namespace coinville
