// zoo05's host: the keeper's talk, his demonstration of a flower, the launch of the climb,
// the decline scene, and the hero brought back for the thanks and the coin after a win.
#include "core/coins.h"
#include "core/game_state.h"
#include "core/still_picture.h"
#include "districts/zoo/vine_climb/keeper.h"

namespace coinville {

namespace {

constexpr double return_x = 520, return_y = 256;  // where the hero comes back after a win
constexpr double demonstration_steps = 330, hero_back_steps = 350;
constexpr double coworker_steps = 500, keeper_back_steps = 550;
constexpr double walk_in_x = 900, walk_in_y = 256;
// These are row numbers of keeper_lines and must change along with the table. A first climb
// resumes at 26, a retried one at 38, and 31 is the yes or no prompt after a loss.
constexpr double result_talk = 26, retry_result_talk = 38, retry_question = 31;

enum controller_timer : int { turn_back = 0, hero_back = 1, coworker_in = 2, keeper_in = 3 };

// climbplay turns 1 once the hero accepts or declines, and gameclimb holds the result, 1 for a win
// and 2 for a loss. Keep the order of these constants: each may use only those above it, which are
// initialised first.
const talk_if offer = var_is(&control_object::climbplay, 0);
const talk_if yes = offer && answered(1), no = offer && answered(2);
const talk_if played = var_is(&control_object::climbplay, 1);
const talk_if won = played && var_is(&control_object::gameclimb, 1);
const talk_if lost = played && var_is(&control_object::gameclimb, 2);
const talk_if lost_yes = lost && answered(1), lost_no = lost && answered(2);

void keeper_shows(talk_controller& c, std::string_view picture, double frame) {
  c.each<zookeeper_object>([&](zookeeper_object& k) {
    show_still(k, picture);
    k.frame = frame;
  });
}

// A number may stand in several rows as long as their conditions exclude each other: 16 goes on
// with yes or with no, 26 with won or with lost. After a second climb the talk stands at 38. A win
// jumps from there to 26 for the usual thanks; a loss goes on to 39 and then back to the prompt at
// 31.
const talk_lines keeper_lines = {
    {0, offer, "THE  ZOO  IS  FULL  OF  SURPRISES!"},
    {1, offer, "DO  YOU  SEE  THAT  RED  FLOWER  OVER  THERE?",
     [](talk_controller& c) { keeper_shows(c, "zookeeperpoint_sprite", 0); }},
    {2, offer, "IT  LOOKS  HARMLESS,  DOESN'T  IT?",
     [](talk_controller& c) { keeper_shows(c, "zookeeperstand_sprite", 2); }},
    {3, offer, "BUT  LOOKS  CAN  DECEIVE!"},
    {4, offer, "WATCH  THIS!"},
    {5, offer, &zoo05control_object::demonstrate},
    {6, offer, "DID  YOU  SEE  THAT?"},
    {7, offer, "SOMEONE  COULD  GET  HURT!"},
    {8, offer, "TO  KEEP  THE  ZOO  SAFE,"},
    {9, offer, "I  HAVE  BEEN  TASKED  WITH  GATHERING"},
    {10, offer, "ALL  THE  DANGEROUS  FLOWERS."},
    {11, offer, "I  HAVE  GATHERED  MOST  OF  THEM,"},
    {12, offer, "BUT  THE  ONES  ON  THE  VINES  GROW  TOO  HIGH,"},
    {13, offer, "AND  I'M  AFRAID  OF  HEIGHTS!"},
    {14, offer, "CAN  YOU  HELP  ME  COMPLETE  THIS  TASK?"},
    {15, offer, yes_no_prompt},
    {16, yes, "THANK  YOU!"},
    {17, yes, "THE  FLOWERS  ARE  DANGEROUS,"},
    {18, yes, "SO  APPROACH  THEM  WITH  CAUTION!"},
    {19, yes, "STUDY  THEIR  BEHAVIOUR,"},
    {20, yes, "AND  YOU  WILL  FIND  THEIR  ATTACKS"},
    {21, yes, "EASY  TO  DODGE."},
    {22, yes, "ALSO,  BEWARE  OF  FALLING  COCONUTS!"},
    {23, yes, "GOOD  LUCK,"},
    {24, yes, "AND  BE  CAREFUL  UP  THERE!"},
    {25, yes, &zoo05control_object::launch_climb},
    {16, no, "YOU'RE  RIGHT."},
    {17, no, "IT  WAS  IRRESPONSIBLE  OF  ME"},
    {18, no, "TO  ASK  YOU  TO  TAKE  SUCH  A  RISK.  I'M  SORRY."},
    {19, no, "PERHAPS  ONE  OF  MY  CO-WORKERS"},
    {20, no, "CAN  HELP  ME  OUT."},
    {21, no, &zoo05control_object::decline},
    // Back from the climb, from talk 26, which the launch left standing.
    {26, won, "WELL  DONE,  YOU  DID  IT!"},
    {27, won, "I  WILL  MOVE  THE  FLOWERS"},
    {28, won, "TO  A  SPOT  WHERE"},
    {29, won, "THEY  CAN  DO  NO  HARM."},
    {30, won, "THANKS  FOR  EVERYTHING!"},
    {31, won, &zoo05control_object::reward},
    // A lost climb ends in zoo04; should it ever bring the hero back here, the keeper asks
    // whether he wants another go.
    {26, lost, "WHAT  A  SPLASH!"},
    {27, lost, "STILL,  YOU  MADE  IT  QUITE  FAR!"},
    {28, lost, "I  HOPE  YOU'RE  ALL  RIGHT."},
    {29, lost, "NOW  THAT  YOU  KNOW  WHAT  IT'S  LIKE  UP  THERE,"},
    {30, lost, "DO  YOU  STILL  WANT  TO  GO  THROUGH  WITH  IT?"},
    {31, lost, yes_no_prompt},
    {32, lost_yes, "THAT'S  THE  SPIRIT!"},
    {33, lost_yes, "THIS  TIME  YOU  WILL  MAKE  IT!"},
    {34, lost_yes, &zoo05control_object::retry},
    {32, lost_no, "YOU'RE  RIGHT."},
    {33, lost_no, "IT  WAS  IRRESPONSIBLE  OF  ME"},
    {34, lost_no, "TO  ASK  YOU  TO  TAKE  SUCH  A  RISK.  I'M  SORRY."},
    {35, lost_no, "PERHAPS  ONE  OF  MY  CO-WORKERS"},
    {36, lost_no, "CAN  HELP  ME  OUT."},
    {37, lost_no, &zoo05control_object::decline},
    {38, won, [](talk_controller& c) { c.talk = result_talk; }},
    {38, lost, "OH  NO,  NOT  AGAIN!"},
    {39, lost, &zoo05control_object::back_to_question},
};

}  // namespace

const talk_lines& zoo05control_object::lines() const { return keeper_lines; }

void zoo05control_object::on_step() {
  // The hero comes first, so that the talk controller's own step already runs with him in the
  // room.
  bring_hero_back();
  talk_controller::on_step();
}

// After the climb the result talk starts at once, with the hero back beside the keeper.
void zoo05control_object::bring_hero_back() {
  if (read(&control_object::gameclimb) == 0 || exists<hero_object>() ||
      exists<climbherostart_object>())
    return;
  hero_object* hero = create<hero_object>(return_x, return_y);
  show_still(*hero, "herostandleft_sprite");
  hero->freeze = 1;
  each<zookeeper_object>([](zookeeper_object& k) { k.stand(2); });
}

void zoo05control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herostandleft_sprite");
  each<zookeeper_object>([](zookeeper_object& k) { k.turn(zookeeper_object::face_hero_timer); });
}

// The hero steps aside for a stand-in while the keeper's flower shoots once.
void zoo05control_object::demonstrate() {
  if (hero_object* h = hero()) {
    create<climbherofreeze_object>(h->x, h->y);
    h->destroy();
  }
  destroy_all<talkarrow1_object>();
  // This action is row 5. Moving talk on to 6 makes "DID YOU SEE THAT?" the next line and keeps
  // the demonstration from starting over.
  talk = 6;
  talkarrow = 0;
  engine::World& w = world();
  each<flowerredintro2_object>(
      [&](flowerredintro2_object& f) { w.change_kind(f, engine::kind_id<flowerred2_object>()); });
  each<zookeeper_object>([](zookeeper_object& k) {
    k.stand(3);
    k.timer[zookeeper_object::face_vines_timer] = zookeeper_object::turn_steps;
  });
  timer[turn_back] = demonstration_steps;
  timer[hero_back] = hero_back_steps;
}

void zoo05control_object::on_timer(int n) {
  engine::World& w = world();
  switch (n) {
    case turn_back:
      each<zookeeper_object>([](zookeeper_object& k) { k.turn(zookeeper_object::face_hero_timer); });
      break;
    case hero_back:
      calm_flowers(*this);
      each<climbherofreeze_object>([&](climbherofreeze_object& f) {
        w.change_kind(f, engine::kind_id<hero_object>());
      });
      if (hero_object* h = hero()) {
        show_still(*h, "herostandleft_sprite");
        h->freeze = 1;
      }
      break;
    case coworker_in:
      create<zoocoworker_object>(walk_in_x, walk_in_y);
      break;
    case keeper_in:
      create<zookeeperreturn_object>(walk_in_x, walk_in_y);
      break;
    default:
      break;
  }
}

void zoo05control_object::launch_climb() {
  launch<climbherostart_object>(result_talk);
  destroy_all<talkarrow1_object>();
  // From here on the offer rows no longer match. The rows at 26 need a gameclimb of 1 or 2 as
  // well, so they wait for a result.
  write(&control_object::climbplay, 1);
}

void zoo05control_object::decline() {
  // A refusal closes the offer rows as well. The refusal after a loss, row 37, also comes here,
  // with climbplay already 1.
  write(&control_object::climbplay, 1);
  end_talk(talk);
  each<zookeeper_object>([](zookeeper_object& k) { k.walk_off(); });
  timer[coworker_in] = coworker_steps;
  timer[keeper_in] = keeper_back_steps;
}

void zoo05control_object::reward() {
  end_talk(talk);
  each<zookeeper_object>([this](zookeeper_object& k) {
    // The coin takes the keeper's position, so it is made before he walks off. Without a keeper in
    // the room there would be no coin.
    create<coin_object>(k.x, k.y);
    k.walk_off();
  });
}

void zoo05control_object::retry() {
  launch<climbherostart_object>(retry_result_talk);
  destroy_all<talkarrow1_object>();
  // climbplay is already 1, but the old loss has to go. If gameclimb stayed at 2,
  // bring_hero_back() would take it for the result of the new climb as soon as neither the hero
  // nor the launch was in the room.
  write(&control_object::gameclimb, 0);
}

void zoo05control_object::back_to_question() {
  talk = retry_question;
  select = 0;
}

}  // namespace coinville
