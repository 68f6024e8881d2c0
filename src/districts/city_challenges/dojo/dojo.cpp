// The dojo's kinds and where its things stand.
#include "core/kinds.h"
#include "districts/city_challenges/dojo/dojo.h"

namespace coinville {

namespace {

// The first entry leap covers 36 steps at 7 px to the left, 252 in all, so starting at 658 it ends
// at 406, the over_hero_x that land() sets; y equals leaping_ninja::floor_y.
constexpr double master_x = 658, master_y = 260;
constexpr double flame_xs[] = {90, 710};
constexpr double flame_y = 296;

}  // namespace

void dojoherofinish_object::on_create() { set_sprite("herodojo_object"); }

void define_dojo(engine::GameDef& def) {
  add_kinds<dojodoors_object, dojocontrol_object, ninja_object, ninjafinish_object,
            dojoherostart_object, dojointro_object, dojogamecontrol_object, dojobar_object,
            ninjaorb_object, orbdropright_object, orbdropleft_object, dojoflame_object,
            dojoend_object, dojoherofinish_object, dojoheroend_object>(def.kinds);
  // Added apart from the list because it also declares its touch with balloons, which
  // dojohero_object::on_touch turns into a burst or a soaking.
  def.kinds.add<dojohero_object>().touch<ninjaorb_object>();
  dojo_art::define_pictures(def);
}

void lay_out_dojo(engine::RoomDef& dojo) {
  for (double x : flame_xs) dojo.place<dojoflame_object>(x, flame_y);
  dojo.place<ninja_object>(master_x, master_y);
}

}  // namespace coinville
