// The controller of beach03 and the museum woman's dialogue: her offer and briefing, the
// boarding of the helicopter, the landing after each dive, the thanks or regrets, and the
// reward coins dropped from the helicopter.
#include "core/coins.h"
#include "core/game_state.h"
#include "districts/beach/volcano_dive/volcano_dive.h"

namespace coinville {

namespace {

// Runs the woman's dialogue as a numbered table: talk is the current number, and the dive flags
// and the player's answer choose between lines that share it. Some entries call a method that
// moves the story on, from the helicopter's call to boarding or the reward. The dive itself
// reports back through gamedive or gamediveplus, where 1 is won and 2 lost. on_step watches these
// while no hero is present, puts him back on the beach and lets the result lines play.
constexpr double question_talk = 13, after_no_talk = 21, board_talk = 34;
constexpr double zone_x = 530, woman_start_x = 600, woman_x = 440, person_y = 256;
constexpr double hover_x = 342, hover_y = 140, helicopter_start_x = -202;
constexpr double landed_hero_x = 360;
constexpr double zone_ahead = 70;

// The values index the helicopter's timers. They start at 1 because everyone_leaves takes 0 to
// mean no reward.
enum helicopter_timer { one_coin_timer = 1, three_coins_timer = 2 };

const talk_if offer = var_is(&control_object::diveplusplay, 0);
const talk_if yes = offer && answered(1);
const talk_if no = offer && answered(2);
// Boarding already sets diveplay to 1, so it is gamedive that keeps both result talks silent until
// the dive has ended.
const talk_if first_found = var_is(&control_object::diveplay, 1) && var_is(&control_object::gamedive, 1);
const talk_if first_lost = var_is(&control_object::diveplay, 1) && var_is(&control_object::gamedive, 2);
const talk_if second_found =
    !var_is(&control_object::diveplusplay, 0) && var_is(&control_object::gamediveplus, 1);

// The numbers are tied to the constants above: 13 is the prompt, 21 the greeting after a refusal
// and 34 the start of both result talks. Inserting a line means moving these too. A number may
// appear twice only where the conditions exclude each other, as yes and no do at 14, or offer and
// second_found at 0.
const talk_lines woman_lines = {
    {0, offer, "HELLO!  I  WORK  FOR  THE  TOWN  MUSEUM."},
    {1, offer, "OUR  INSTRUMENTS  HAVE  LATELY  DETECTED"},
    {2, offer, "ANCIENT  ARTIFACTS  DEEP  INSIDE"},
    {3, offer, "THE  DORMANT  VOLCANO."},
    {4, offer, "THE  MUSEUM  WOULD  LOVE  TO  DISPLAY  THEM,"},
    {5, offer, "BUT  GETTING  TO  THEM  IS  NOT  EASY."},
    {6, offer, "ALL  SORTS  OF  CREATURES  LIVE"},
    {7, offer, "INSIDE  THE  VOLCANO,"},
    {8, offer, "AND  THEY  DON'T  LIKE  VISITORS."},
    {9, offer, "ONLY  SOMEONE  WITH  NERVES  OF  STEEL"},
    {10, offer, "STANDS  A  CHANCE  DOWN  THERE."},
    {11, offer, "TELL  ME,"},
    {12, offer, "ARE  YOU  THE  KIND  OF  PERSON  WHO  ENJOYS  A  GOOD  CHALLENGE?"},
    {13, offer, yes_no_prompt},
    {14, yes, "WONDERFUL!  THIS  HELICOPTER  WILL  TAKE  YOU",
     &beach03control_object::call_helicopter},
    {15, yes, "TO  THE  TOP  OF  THE  VOLCANO."},
    {16, yes, "FROM  THERE  YOU'LL  BE  LOWERED"},
    {17, yes, "INTO  THE  CRATER  ON  A  ROPE,"},
    {18, yes, "WITH  A  FLASHLIGHT  TO  LIGHT  YOUR  WAY."},
    {19, yes, "ON  THE  WAY  DOWN  YOU'LL  MEET"},
    {20, yes, "BATS  AND  LIZARDS."},
    {21, yes, "THEY  WON'T  MEAN  ANY  HARM,"},
    {22, yes, "BUT  TAKE  CARE:"},
    {23, yes, "DON'T  LET  THEM  GET  TOO  CLOSE,  OR"},
    {24, yes, "THEY  MIGHT  KNOCK  THE  FLASHLIGHT"},
    {25, yes, "OUT  OF  YOUR  HAND!"},
    {26, yes, "WHEN  YOU  SPOT  A  LIZARD,  QUICKLY  SHINE"},
    {27, yes, "THE  LIGHT  ON  IT  TO  SCARE  IT  OFF!"},
    {28, yes, "BATS  NEED  ANOTHER  STRATEGY:"},
    {29, yes, "THEY  ARE  ATTRACTED  TO  BRIGHT  LIGHTS,"},
    {30, yes, "SO  TRY  TO  AVOID  POINTING"},
    {31, yes, "THE  FLASHLIGHT  AT  THEM!"},
    {32, yes, "GOOD  LUCK!"},
    {33, yes, &beach03control_object::board},
    {14, no, "OH,  WHAT  A  PITY!"},
    {15, no, "I  CAN'T  FIND  ANYONE  WILLING  TO  GO."},
    {16, no, "IT  WOULD  BE  A  SHAME"},
    {17, no, "IF  THE  ARTIFACTS  STAYED  HIDDEN"},
    {18, no, "FOR  EVER."},
    {19, no, "COME  BACK  IF  YOU  CHANGE  YOUR  MIND!"},
    {20, no, &beach03control_object::decline},
    {21, no, "I'M  GLAD  YOU'RE  BACK!"},
    {22, no, "HAVE  YOU  CHANGED  YOUR  MIND?"},
    {23, no, &beach03control_object::ask_again},
    {34, first_found, "WHAT  AN  EXTRAORDINARY  FIND!"},
    {35, first_found, "THE  MUSEUM  WILL  BE  THRILLED"},
    {36, first_found, "TO  DISPLAY  IT!"},
    {37, first_found, "THANK  YOU  FOR  YOUR  EFFORTS!"},
    {38, first_found, &beach03control_object::first_dive_thanks},
    {34, first_lost, "OH  NO,  YOU'VE  LOST  THE  FLASHLIGHT!"},
    {35, first_lost, "IT'S  TOO  RISKY  TO  EXPLORE"},
    {36, first_lost, "THE  VOLCANO  WITHOUT  ONE."},
    {37, first_lost, "THE  EXPEDITION  IS  POSTPONED  FOR  NOW."},
    {38, first_lost, &beach03control_object::first_dive_regrets},
    {0, second_found, "WHAT  AN  EXTRAORDINARY  FIND!"},
    {1, second_found, "THE  MUSEUM  WILL  BE  THRILLED"},
    {2, second_found, "TO  DISPLAY  IT!"},
    {3, second_found, "FOR  YOUR  CONTINUED  SUPPORT"},
    {4, second_found, "YOU  DESERVE  A  GENEROUS  REWARD!"},
    {5, second_found, &beach03control_object::second_dive_reward},
};

}  // namespace

// Gives 1 for won, 2 for lost and 0 for neither. The result of the present game comes first, then
// the lasting records, where a win outranks a loss: with both records set and gamedive 0, the
// answer is 1.
double first_dive_outcome(const engine::Instance& by) {
  const double now = by.read(&control_object::gamedive);
  if (now != 0) return now;
  if (by.read(&control_object::everwon_dive) == 1) return 1;
  return by.read(&control_object::everlost_dive) == 1 ? 2 : 0;
}

bool second_dive(const engine::Instance& by) { return by.read(&control_object::diveplusplay) != 0; }

const talk_lines& beach03control_object::lines() const { return woman_lines; }

void beach03control_object::on_create() {
  make_talk_zone(*this, zone_x);
  create<womandive_object>(woman_start_x, person_y);
}

void beach03control_object::on_step() {
  room_controller::on_step();
  const bool no_hero = !exists<hero_object>();
  // Boarding removes the hero while gamedive is still 0, so neither landing runs during the flight
  // out. Each landing creates a hero, which makes no_hero false and keeps it from running again on
  // the next step.
  if (no_hero && read(&control_object::gamedive) != 0 && read(&control_object::gamediveplus) == 0)
    land_after_first_dive();
  else if (no_hero && read(&control_object::gamediveplus) != 0 &&
           read(&control_object::divedisappear) != 2)
    land_after_second_dive();
  // everyone_leaves writes 1, and the controller of beach02 turns that into 2. The helicopter and
  // the woman can therefore finish leaving in view, and are removed once the hero has been to
  // beach02.
  if (read(&control_object::divedisappear) == 2) {
    destroy_all<helicopterbig_object>();
    destroy_all<helicopterbigpilot_object>();
    destroy_all<womandive_object>();
    destroy_all<block2_object>();
  }
  start_talk_on_fire();
  // second_offer_due in beach02 reads this flag, so no second offer is made while a coin still
  // lies here.
  write(&control_object::diveplus, exists<coindojo_object>() ? 1 : 0);
  keep_talk_arrow();
  put_question();
}

// Back from the first dive: the helicopter hovers again, the woman waits, the hero stands
// before her, and the result talk (kept at 34) begins.
void beach03control_object::land_after_first_dive() {
  // The first landing moves the helicopter, pilot and woman that are already here instead of
  // making new ones. The woman ends up 80 px to the right of the hero.
  each<helicopterbig_object>([](helicopterbig_object& h) {
    h.x = hover_x;
    h.y = hover_y;
    h.helistop = 1;
  });
  each<helicopterbigpilot_object>([](helicopterbigpilot_object& p) {
    p.x = hover_x;
    p.y = hover_y;
    p.frame = 0;
  });
  create<hero_object>(landed_hero_x, person_y)->freeze = 1;
  each<womandive_object>([](womandive_object& w) { w.x = woman_x; });
}

// Back from a won second dive: the scene is built anew for the reward.
void beach03control_object::land_after_second_dive() {
  destroy_all<helicopterbig_object>();
  destroy_all<helicopterbigpilot_object>();
  destroy_all<womandive_object>();
  destroy_all<block2_object>();
  hero_object* h = create<hero_object>(landed_hero_x, person_y);
  create<helicopterbig_object>(hover_x, hover_y)->helistop = 1;
  create<womandive_object>(woman_x, person_y);
  // Talk 0 is also the start of the first offer. The thanks are chosen because diveplusplay is
  // still nonzero here, so it must not be cleared before they have been spoken.
  talk = 0;
  talkarrow = 0;
  h->freeze = 1;
}

void beach03control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandright_sprite");
  hero.frame = 0;
  hero.image_speed = 0;
  if (womandive_object* woman = first<womandive_object>()) woman->stand();
}

void beach03control_object::call_helicopter() {
  // The test keeps a repeated call from bringing a second helicopter.
  if (!exists<helicopterbig_object>()) create<helicopterbig_object>(helicopter_start_x, hover_y);
}

void beach03control_object::board() {
  destroy_all<talkarrow1_object>();
  if (hero_object* h = hero()) {
    // The boarding figure takes over the hero's place, so it is made before he is destroyed.
    create<herodivestart_object>(h->x, h->y);
    h->destroy();
  }
  write(&control_object::diveplay, 1);
  // No yes line has the number 34, so the talk stays silent until gamedive brings in one of the
  // result talks.
  talk = board_talk;
  talkarrow = 0;
}

void beach03control_object::decline() {
  // The answer is left at 2, which keeps the no lines valid: when the hero walks into the new
  // zone, the talk resumes at 21 with the woman glad to see him.
  end_talk(after_no_talk);
  select = 0;
  if (const womandive_object* woman = first<womandive_object>())
    make_talk_zone(*this, woman->x - zone_ahead);
}

void beach03control_object::ask_again() {
  // With the old answer cleared, neither yes nor no holds, and 13 shows the prompt afresh.
  answer = 0;
  talk = question_talk;
}

void beach03control_object::first_dive_thanks() { everyone_leaves(one_coin_timer); }

void beach03control_object::first_dive_regrets() { everyone_leaves(0); }

void beach03control_object::second_dive_reward() {
  everyone_leaves(three_coins_timer);
  talk = 6;
  talkarrow = 0;
  // Clearing both flags closes the second dive: second_dive is false again, and beach02, seeing
  // gamediveplus at 0, resets its own talk for a later offer.
  write(&control_object::diveplusplay, 0);
  write(&control_object::gamediveplus, 0);
}

// The talk ends: the helicopter climbs away, dropping the reward on a win (`coin_timer` 0:
// none), and the woman walks off for good.
void beach03control_object::everyone_leaves(int coin_timer) {
  end_talk(talk);
  each<helicopterbig_object>([coin_timer](helicopterbig_object& h) {
    h.climb();
    // Set to 1, the timer runs out almost at once, so the reward starts to fall as the helicopter
    // begins its climb.
    if (coin_timer != 0) h.timer[coin_timer] = 1;
  });
  if (womandive_object* woman = first<womandive_object>()) woman->walk_off();
  write(&control_object::helicopter, 1);
  write(&control_object::divedisappear, 1);
}

}  // namespace coinville
