#include "core/touch/touch_layer.h"

#include "core/hero.h"
#include "core/kinds.h"
#include "core/named.h"
#include "core/touch/adverts.h"
#include "core/touch/buttons.h"
#include "core/touch/pad.h"

namespace coinville {

namespace {

// Play under the title's stage, in the middle of the stalls; rate at the right, clear of
// the fire key's area.
constexpr double play_x = 400, play_y = 352;
constexpr double rate_x = 748, rate_y = 352;

// One trigger where each district begins (its bus stop or gate; the home street's on the
// way from the house to its stop), near the left edge. Town rooms keep their objects, so
// each shows an advert at most once a game.
const char* const advert_rooms[] = {"home02", "park01", "beach01", "carnival01", "zoo01", "city01"};
constexpr double trigger_x = 120, trigger_y = 256;

}  // namespace

void define_touch_layer(engine::GameDef& def) {
  define_touch_pad(def);
  add_kinds<Play, rate, pubblicita>(def.kinds);
  def.kinds.add<mostrapubblicita>().touch<hero_object>();
  define_touch_art(def);
  place_in_room(def, "title", {Play::kind_name, play_x, play_y, {}});
  place_in_room(def, "title", {rate::kind_name, rate_x, rate_y, {}});
  place_in_room(def, "title", {pubblicita::kind_name, 0, 0, {}});
  for (const char* room : advert_rooms)
    place_in_room(def, room, {mostrapubblicita::kind_name, trigger_x, trigger_y, {}});
}

}  // namespace coinville
