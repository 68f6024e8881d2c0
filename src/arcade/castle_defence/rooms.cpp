// The castle defence's kinds, with the contacts each of them reacts to, and its rooms.
#include "arcade/castle_defence/castle_defence.h"
#include "arcade/castle_defence/control.h"
#include "arcade/castle_defence/gate.h"
#include "arcade/castle_defence/knight.h"
#include "arcade/castle_defence/monsters.h"
#include "arcade/castle_defence/scenes.h"
#include "arcade/castle_defence/swordsman.h"
#include "core/kinds.h"

namespace coinville {

namespace {

// Tells the engine which kinds exist, which contacts each one's on_touch is to receive, and what
// stands in each room at the start. Contacts are one-sided: a kind reacts only to what its own
// entry lists, so two kinds that both react to a meeting name each other. Groups stand for all
// kinds that share a mix-in or base. The kinds' entries and their on_touch branches therefore have
// to be kept in step.
template <class Walker>
void add_walker(engine::KindRegistry& kinds) {
  // The word template is needed because the type returned by add depends on Walker.
  kinds.add<Walker>().template touch<vgknightsword_object>();
}

void define_play_kinds(engine::KindRegistry& kinds) {
  kinds.add_group<wave_watched>();
  kinds.add_group<gate_missile>();
  kinds.add_group<flash_knockable>();
  kinds.add_group<lane_walker>();
  add_kinds<vgknightcontrol_object, vgintro_object, vgnextlevel_object, vgwin_object,
            vgknightgameover_object, vgcastleflag_object, vgtheend_object>(kinds);
  // Mirrors the branches of the knight's on_touch; a new danger needs both an entry here and a
  // branch there.
  kinds.add<vgknight_object>()
      .touch<lane_walker>()
      .touch<vgskull_object>()
      .touch<vgdemonknife_object>()
      .touch<vgarrow_object>()
      .touch<vgbeam_object>()
      .touch<vgwizardfire_object>()
      .touch<vgswordsman_object>();
  add_kinds<vgknightsword_object, vgknightstart_object, vgknightfall_object,
            vgknightfallsword_object, vgknightrestart_object>(kinds);
  // One group entry covers walkers, wizard, archer, their missiles and the spinning knife and
  // arrow.
  kinds.add<vgknightflash_object>().touch<flash_knockable>();
  // Walkers are listed by their base, so a new kind derived from lane_walker meets the gate
  // without a change here.
  kinds.add<vggate_object>().touch<gate_missile>().touch<lane_walker>();
  add_kinds<vggatepiece_object, vgdropright_object, vgdropleft_object, vgdropmiddle_object>(kinds);
  add_walker<vgzombie_object>(kinds);
  add_walker<vgdemonred_object>(kinds);
  add_walker<vgdemonblue_object>(kinds);
  // Wizard and archer list no contacts: the returned fire and the flash call their knock_down from
  // their own handlers.
  add_kinds<vgzombiefall_object, vgdemonredfall_object, vgdemonbluefall_object,
            vgwizardfall_object, vgarcherfall_object, vgdemonknifespin_object,
            vgarrowspin_object, vgwizard_object, vgarcher_object>(kinds);
  kinds.add<vgdemonknife_object>().touch<vgknight_object>();
  // The knight lists the arrow too: his handler decides whether he falls, the arrow's whether it
  // is turned away.
  kinds.add<vgarrow_object>().touch<vgknight_object>();
  kinds.add<vgwizardfire_object>()
      .touch<vgdemonknife_object>()
      .touch<vgarrow_object>()
      .touch<vgwizardfire_object>()
      .touch<vgknight_object>()
      .touch<lane_walker>()
      .touch<vgwizard_object>()
      .touch<vgarcher_object>();
  // The flash is listed here, so the swordsman answers it in his own handler.
  kinds.add<vgswordsman_object>()
      .touch<vgknight_object>()
      .touch<vgknightsword_object>()
      .touch<vggate_object>()
      .touch<vgknightflash_object>();
  kinds.add<vgbeam_object>().touch<vgknight_object>();
  kinds.add<vgskull_object>().touch<vgknightsword_object>();
  add_kinds<vgbeampiece_object, vgskullfall_object, vgswordsmanfall_object,
            vgswordsmanfallsword_object, vgknightbar_object, vgswordsmanbar_object>(kinds);
}

void define_scene_kinds(engine::KindRegistry& kinds) {
  // Scene kinds are registered without contacts.
  add_kinds<vgknighttitle_object, vgtitlesword_object, vgflash_object, vgtitleswordjewel_object,
            vgtitlemighty_object, vgtitleknight_object, vgintroduction_object,
            vgintroductiontext_object, vgswordsmanintro_object, zombieintro_object,
            demonintro_object, vgending_object, vgendingtext_object, vgknighthorse_object>(kinds);
}

}  // namespace

void define_castle_defence(engine::GameDef& def) {
  define_play_kinds(def.kinds);
  define_scene_kinds(def.kinds);
  define_castle_defence_art(def);
  define_castle_defence_sounds(def);
}

// Nothing of a game is kept: every credit starts it afresh.
std::vector<engine::RoomDef> castle_defence_rooms() {
  engine::RoomDef title{.name = knight_title_room, .background = paint_castle_night};
  title.place<vgknighttitle_object>(0, 0);
  engine::RoomDef story{.name = knight_story_room, .background = paint_castle_night};
  story.place<vgintroduction_object>(0, 0);
  engine::RoomDef play{.name = knight_play_room, .background = paint_castle_field};
  play.place<vgintro_object>(0, 0);
  // The gate has to be in place before a knight appears, since his on_step knocks him down when
  // there is none.
  play.place<vggate_object>(0, 0);
  // The same spot as the knight's return in knight.cpp, on the middle lane: 128 + 76 = 204. Move
  // both together.
  play.place<vgknightstart_object>(120, 204);
  play.place<vgcastleflag_object>(44, 14);
  engine::RoomDef ending{.name = knight_ending_room, .background = paint_castle_night};
  ending.place<vgending_object>(0, 0);
  engine::RoomDef closing{.name = knight_closing_room, .background = paint_castle_field};
  closing.place<vgtheend_object>(0, 0);
  closing.place<vgcastleflag_object>(44, 14);
  // The moves empty the local rooms, so this has to stay their last use.
  return {std::move(title), std::move(story), std::move(play), std::move(ending),
          std::move(closing)};
}

}  // namespace coinville
