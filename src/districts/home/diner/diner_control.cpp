// The diner's controller: the counter customers, the hero's return from work, and the
// waiter's dialogue with its ends.
#include "core/coins.h"
#include "core/var_names.h"
#include "districts/home/diner/diner.h"

namespace coinville {

namespace {

constexpr double step_back = 8;  // the hero steps up to the counter to talk, and back after

const talk_if offer = var_is(&control_object::dinerplay, 0);
const talk_if worked = var_is(&control_object::dinerplay, 1);
const talk_if declined = worked && var_is(&control_object::gamediner, 0) && answered(2);
const talk_if won = worked && var_is(&control_object::gamediner, 1);
const talk_if lost = worked && var_is(&control_object::gamediner, 2);
const talk_if yes = offer && answered(1);
const talk_if no = offer && answered(2);

// The talk values where the talks after the answer begin.
constexpr double after_decline = 13, after_work = 15;

const talk_lines waiter_lines = {
    {0, offer, "HELLO!"},
    {1, offer, "IF  YOU'RE  LOOKING  FOR  WORK,"},
    {2, offer, "YOU'VE  COME  TO  THE  RIGHT  PLACE!"},
    {3, offer, "I'M  HAVING  QUITE  A  HARD  TIME  KEEPING"},
    {4, offer, "UP  WITH  ALL  THE  ORDERS,  SO  ANY  HELP"},
    {5, offer, "WOULD  BE  GREATLY  APPRECIATED!"},
    {6, offer, "CAN  I  INTEREST  YOU  IN  WAITING  TABLES  HERE?"},
    {7, offer, yes_no_prompt},
    {8, yes, "EXCELLENT!  YOU  CAN  START  RIGHT  AWAY!"},
    {9, yes, "JUST  ONE  PIECE  OF  ADVICE,  THOUGH!"},
    {10, yes, "WE  STRIVE  TO  MAINTAIN  A  CUSTOMER"},
    {11, yes, "HAPPINESS  RATING  OF  AT  LEAST  75  PERCENT,"},
    {12, yes, "SO  TRY  TO  PUT  A  SMILE  ON  EVERYONE'S  FACE!"},
    {13, yes, "YOU  CAN  DO  IT!"},
    {14, yes, &dinercontrol_object::launch_work},
    {8, no, "THE  WORK  IS  HARD  AND  THE  PAY  IS  LOW,"},
    {9, no, "SO  I  CAN'T  SAY  I  BLAME  YOU  FOR"},
    {10, no, "TURNING  DOWN  MY  OFFER!"},
    {11, no, "LOOKS  LIKE  I'LL  BE  WORKING  OVERTIME  TODAY!"},
    {12, no, &dinercontrol_object::decline},
    {13, declined, "CLOSING  TIME  CAN'T  COME  SOON  ENOUGH!"},
    {14, declined, &dinercontrol_object::close_talk},
    {15, won, "GREAT  WORK!  I  KNEW  YOU  HAD  IT  IN  YOU!"},
    {16, won, "I'M  REALLY  GLAD  YOU  DROPPED  BY  TODAY!"},
    {17, won, "THANKS  FOR  HELPING  OUT!"},
    {18, won, &dinercontrol_object::pay},
    {19, won, "THANKS  AGAIN!"},
    {20, won, &dinercontrol_object::close_talk},
    {15, lost, "THAT  DIDN'T  GO  TOO  WELL!"},
    {16, lost, "I  BET  IT  WAS  TOUGHER  THAN  YOU  EXPECTED!"},
    {17, lost, "IT'LL  BE  QUITE  A  TASK  FOR  ME  TO  MAKE  ALL"},
    {18, lost, "THOSE  UNHAPPY  CUSTOMERS  SMILE  AGAIN!"},
    {19, lost, &dinercontrol_object::console},
    {20, lost, "CLOSING  TIME  CAN'T  COME  SOON  ENOUGH!"},
    {21, lost, &dinercontrol_object::close_talk},
};

}  // namespace

const talk_lines& dinercontrol_object::lines() const { return waiter_lines; }

void dinercontrol_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(dinertalk));
}

// ---------------------------------------------------------------- step

void dinercontrol_object::on_step() {
  room_controller::on_step();  // no clouds indoors
  const bool work_over = read(&control_object::dinerplay) != 0 && read(&control_object::gamediner) != 0;
  call_back_hero<dinerherostop_object>(*this, work_over ? 1 : 0, dinerherostop_object::start_x,
                                       dinerherostop_object::start_y);
  keep_shared_customers<customermiddle1_object, customermiddle2_object, customerright1_object,
                        customerright2_object>(*this, counter_customer_y);
  start_talk_on_fire();
  keep_talk_arrow();
  put_question();
}

// The hero steps up to the counter, seen from behind, and the waiter turns to him.
void dinercontrol_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herowalkup_sprite");
  hero.frame = 3;
  hero.image_speed = 0;
  hero.y -= step_back;
  destroy_all<waiter_object>();
  create<waitertalk_object>(waiter_x, waiter_y);
}

// ---------------------------------------------------------------- ends

void dinercontrol_object::end_with(double next_talk) {
  end_talk(next_talk);
  destroy_all<waitertalk_object>();
  create<waiter_object>(waiter_x, waiter_y);
}

void dinercontrol_object::end_facing_waiter(double next_talk) {
  if (hero_object* h = hero()) {
    const waitertalk_object* waiter = first<waitertalk_object>();
    const bool left_of_waiter = h->x <= (waiter ? waiter->x : waiter_x);
    h->set_sprite(left_of_waiter ? "herostandright_sprite" : "herostandleft_sprite");
    h->frame = 0;
    h->image_speed = 0;
    h->y += step_back;
  }
  end_with(next_talk);
}

void dinercontrol_object::launch_work() {
  end_with(after_work);
  launch<dinerherostart_object>(after_work, 0, step_back);
}

void dinercontrol_object::decline() {
  end_facing_waiter(after_decline);
  write(&control_object::dinerplay, 1);
}

void dinercontrol_object::pay() {
  end_facing_waiter(19);
  create<coin_object>(waiter_x, waiter_y);
}

void dinercontrol_object::console() { end_facing_waiter(20); }

void dinercontrol_object::close_talk() {
  dinertalk = 1;
  end_facing_waiter(talk);
  destroy_all<block2_object>();
}

// ---------------------------------------------------------------- back from work

// The hero is back at the counter, facing the waiter, who turns to him for the result talk.
void dinerherostop_object::on_arrive(hero_object&) {
  destroy_all<block2_object>();
  destroy_all<waiter_object>();
  // A serve still under way would otherwise end in a second waiter beside the talking one.
  destroy_all<waiterserve_object>();
  create<waitertalk_object>(waiter_x, waiter_y);
  play("talk_sound");
}

}  // namespace coinville
