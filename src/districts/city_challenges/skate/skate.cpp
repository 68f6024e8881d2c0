// Room `skate`'s kinds and who touches whom.
#include "core/kinds.h"
#include "districts/city_challenges/skate/skate.h"

namespace coinville {

// Registers the street's groups, then its concrete kinds, then the two touch pairs that decide
// misses and deliveries, and finally the art.
void define_skate(engine::GameDef& def) {
  def.kinds.add_group<city_band>();
  def.kinds.add_group<street_mover>();
  def.kinds.add_group<skate_figure>();
  // skatemissed_object finds its run through this group, so one counter serves both runs.
  def.kinds.add_group<skate_run>();
  add_kinds<skateintro_object, heroskatestart_object, scrollcontrol_object, cityscroll1_object,
            cityscroll2_object, cityscroll3_object, treeskate_object, treeskatesmall_object,
            minicarfast_object, houseskate_object, trashhydrant_object, heroskate_object,
            letter_object, skatecontrol_object, conecontrol_object, skatebar_object, conebar_object,
            skatemissed_object, conespin_object, mailboxflag_object, skateend_object, coneend_object,
            heroskateend_object, heroconeend_object>(def.kinds);
  // Naming the group lets cones also knock against the end poses once the rider is destroyed.
  def.kinds.add<cone_object>().touch<skate_figure>();
  // The mailbox's on_touch destroys whatever it is handed while unfed, so pair it only with
  // letters.
  def.kinds.add<mailbox_object>().touch<letter_object>();
  define_skate_art(def);
}

}  // namespace coinville
