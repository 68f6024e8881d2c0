// The visitors' kinds, and zoo02 as its elephants and visitors make it.
#include "districts/zoo/visitors/visitors.h"

#include "core/kinds.h"
#include "districts/zoo/visitors/visitor_art.h"

namespace coinville {

namespace {
// The elephants stand in their enclosures at either end, their jets meeting over the middle
// of the path where the visitors stand; the talking visitor's zone is on his left.
constexpr double elephant2_x = 130, elephant3_x = 670, elephant_y = 216;
constexpr double visitor1_x = 360, visitor2_x = 410, visitor3_x = 460, visitor_y = 256;
constexpr double visitor1_zone_x = 320;
}  // namespace

void define_zoo_visitors(engine::GameDef& def) {
  add_kinds<zoo01control_object, zoowoman_object, zoogirlyellow_object, zoogirlorange_object,
            zoo02control_object, elephant2_object, elephant3_object, elephantwaterright_object,
            elephantwaterleft_object, zoovisitor1_object, zoovisitor2_object,
            zoovisitor3_object>(def.kinds);
  zoo_art::define_visitor_art(def);
}

void dress_zoo02(engine::RoomDef& zoo02) {
  zoo02.place<elephant2_object>(elephant2_x, elephant_y);
  zoo02.place<elephant3_object>(elephant3_x, elephant_y);
  zoo02.place<zoovisitor1_object>(visitor1_x, visitor_y);
  zoo02.place<zoovisitor2_object>(visitor2_x, visitor_y);
  zoo02.place<zoovisitor3_object>(visitor3_x, visitor_y + 8);
  zoo02.place<block2_object>(visitor1_zone_x, 260);
}

}  // namespace coinville
