// The climb's kinds, pictures and sounds.
#include "districts/zoo/vine_climb/vine_climb.h"

#include "core/kinds.h"
#include "core/title/title.h"
#include "districts/zoo/vine_climb/climb_art.h"
#include "districts/zoo/vine_climb/keeper.h"

namespace coinville {

void define_vine_climb(engine::GameDef& def) {
  add_kinds<climbcontrol_object, climbintro_object, climbheronext_object, climbherowin_object,
            climbend_object, climbherofallright_object, climbherofallleft_object,
            climbherofreeze_object, flowerred1_object, flowerred2_object,
            flowerredintro1_object, flowerredintro2_object, thornright_object, thornleft_object,
            coconutcontrol_object, coconutpieceright_object, coconutpieceleft_object>(def.kinds);
  // Covers flowerred1_object and flowerred2_object through their shared base, so calm_flowers and
  // the hero's touch name both at once; the still flowers derive from still_flower and stay
  // outside it.
  def.kinds.add_group<red_flower>();
  // The keeper's flower is placed as flowerredintro2_object, which is not listed here; it becomes
  // flowerredintro1_object after wake_flowers and then calm_flowers have changed it.
  def.kinds.add<climbherostart_object>().touch<vine_object>().touch<flowerredintro1_object>();
  def.kinds.add<zoocoworker_object>().touch<vine_object>().touch<flowerredintro1_object>();
  def.kinds.add<climbheroclear_object>().touch<vine_object>();
  def.kinds.add<climbhero_object>()
      .touch<vine_object>()
      .touch<red_flower>()
      .touch<thornleft_object>()
      .touch<thornright_object>()
      .touch<coconut_object>();
  // The pair is listed from both sides because hero and coconut each have their own on_touch.
  def.kinds.add<coconut_object>().touch<climbhero_object>();
  define_zoo05(def);
  climb_art::define_climb_art(def);
}

// The keeper needs no touch here: his on_step looks up the start walker and compares their x.
void define_zoo05(engine::GameDef& def) {
  add_kinds<zoo05control_object, zookeeper_object, zookeeperreturn_object,
            zookeeperintro_object>(def.kinds);
}

}  // namespace coinville
