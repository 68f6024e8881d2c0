// city06's host: the inventor's offer and the code, the launch into his building, and the
// result talk when the hero comes back out of its doors, with a retry after each loss.
#include "core/coins.h"
#include "core/game_state.h"
#include "districts/city/security/security.h"

namespace coinville {

namespace {

constexpr double door_x = 400, doorway_y = 206;

const talk_if offer = var_is(&control_object::elevatorplay, 0);
const talk_if yes = offer && answered(1), no = offer && answered(2);
const talk_if played = var_is(&control_object::elevatorplay, 1);
const talk_if won = played && var_is(&control_object::gameelevator, 1);
const talk_if lost = played && var_is(&control_object::gameelevator, 2);
const talk_if retry = lost && answered(1), give_up = lost && answered(2);

constexpr const char* robot_line1 = "OH  WELL...  THEN  I'LL  JUST  HAVE  TO";
constexpr const char* robot_line2 = "BUILD  A  ROBOT  TO  DO  IT  FOR  ME!";

// The lines at 20 and 23, and at 30 of a retry, are the code: the game state draws them.
const talk_lines inventor_lines = {
    {0, offer, "HELLO  THERE,  YOUNG  MAN!"},
    {1, offer, "MY  NAME  IS  ALOYSIUS,"},
    {2, offer, "AND  I  AM  AN  INVENTOR!"},
    {3, offer, "MY  LATEST  PROJECT  IS  A  SECURITY"},
    {4, offer, "SYSTEM  FOR  THIS  OFFICE  BUILDING."},
    {5, offer, "BUT  SOMETHING  WENT  WRONG..."},
    {6, offer, "AS  SOON  AS  I  SWITCHED  IT  ON,"},
    {7, offer, "ITS  ROBOTS  THREW  ME  OUT"},
    {8, offer, "OF  MY  OWN  BUILDING!"},
    {9, offer, "THE  SYSTEM  MUST  BE  RESET  AT  ONCE,"},
    {10, offer, "BUT  THAT  CAN  ONLY  BE  DONE"},
    {11, offer, "BY  SOMEONE  WHO  GETS  INSIDE"},
    {12, offer, "AND  TYPES  THE  CODE  ON"},
    {13, offer, "THE  CONTROL  PANEL!"},
    {14, offer, "YOU  LOOK  QUICK  ON  YOUR  FEET..."},
    {15, offer, "WOULD  YOU  DO  IT  FOR  ME?"},
    {16, offer, yes_no_prompt},
    {17, yes, "WONDERFUL!  THANK  YOU!"},
    {18, yes, "THE  PANEL  IS  ON  THE  TENTH  FLOOR."},
    {19, yes, "LISTEN  CAREFULLY:  THE  CODE"},
    {20, yes, ""},
    {21, yes, "DON'T  FORGET  IT!  WITHOUT  THE  CODE"},
    {22, yes, "NOBODY  CAN  RESET  THE  SYSTEM!"},
    {23, yes, ""},
    {24, yes, "GOOD  LUCK,  AND  MIND  THE  ROBOTS!"},
    {25, yes, &city06control_object::launch_break_in},
    {17, no, robot_line1},
    {18, no, robot_line2},
    {19, no, &city06control_object::decline},
    // Back out of the doors, from talk 26.
    {26, won, "YOU  DID  IT!  WHAT  A  RELIEF!"},
    {27, won, "NOW  I  CAN  FINALLY  GET  BACK"},
    {28, won, "TO  MY  WORK!"},
    {29, won, "THANK  YOU  SO  MUCH!"},
    {30, won, &city06control_object::thank},
    {26, lost, "OH  NO,  THE  ROBOTS  CAUGHT  YOU!"},
    {27, lost, "WOULD  YOU  LIKE  TO  TRY  AGAIN?"},
    {28, lost, yes_no_prompt},
    {29, retry, "THAT'S  THE  SPIRIT!"},
    {30, retry, ""},
    {31, retry, "GOOD  LUCK  THIS  TIME!"},
    {32, retry, &city06control_object::launch_break_in},
    {29, give_up, robot_line1},
    {30, give_up, robot_line2},
    {31, give_up, &city06control_object::decline},
};

}  // namespace

void city06control_object::on_step() {
  call_back_hero<officeherofinish_object>(*this, read(&control_object::gameelevator), door_x,
                                          doorway_y);
  if (!exists<hero_object>() && !exists<officeherostart_object>() &&
      !exists<officeherofinish_object>())
    create<hero_object>(400, 256);
  talk_controller::on_step();
}

const talk_lines& city06control_object::lines() const { return inventor_lines; }

void city06control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandright_sprite");
  hero.frame = 0;
  hero.image_speed = 0;
}

// The same code every time: the retry clears only the last result.
void city06control_object::launch_break_in() {
  write(&control_object::elevatorplay, 1);
  write(&control_object::gameelevator, 0);
  launch<officeherostart_object>(26);
}

void city06control_object::decline() {
  write(&control_object::elevatorplay, 1);
  end_talk(talk);
  each<inventor_object>([](inventor_object& man) { man.timer[inventor_object::leave_timer] = inventor_object::first_stride; });
}

// The coin falls where he stands; then he turns to the doors.
void city06control_object::thank() {
  end_talk(talk);
  each<inventor_object>([this](inventor_object& man) {
    create<coin_object>(man.x, man.y);
    man.set_sprite("inventorwalkleft_sprite");
    man.frame = 0;
    man.image_speed = 0;
    man.timer[inventor_object::win_timer] = inventor_object::first_stride;
  });
}

}  // namespace coinville
