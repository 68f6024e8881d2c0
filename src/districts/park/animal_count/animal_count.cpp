// The animal count's registration.
#include "core/kinds.h"
#include "districts/park/animal_count/animal_count.h"

namespace coinville {

void define_animal_count(engine::GameDef& def) {
  // The last eight kinds, from the bird on, match the values of parade::animal one for one.
  add_kinds<manspot_object, spotherointro_object, spothero_object, spotcontrol_object,
            spotpattern_object, spotbar_object, spotheroend_object, spotbird_object,
            spotdog_object, spotfish_object, spotsmallfish_object, spotduck_object,
            spotbutterfly_object, spothorse_object, spotpigeon_object>(def.kinds);
  // Pure virtual set_out keeps spot_animal from being created, so it is registered as a group,
  // apart from the concrete kinds.
  def.kinds.add_group<spot_animal>();
  animal_count_art::define_pictures(def);
}

}  // namespace coinville
