// city03's host: the ticket seller's offer of the last ticket, the launch into the theatre,
// the refusal, and after the show the quiz's lines, verdict and coins.
#include "core/coins.h"
#include "core/game_state.h"
#include "core/score_lamps.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "core/walkin.h"
#include "districts/city/theatre/theatre.h"
#include "districts/city/theatre/theatre_queue.h"

namespace coinville {

namespace {

using namespace theatre_street;

// Runs the ticket seller's talk as one numbered script, in which magicplay and the hero's answer
// choose the branch and some rows call back into the controller. Accepting sends the hero off with
// the talk held at 10; on_step() notices that he is gone and makes his way back, the quiz and its
// lamps. The script then goes on at 10 with the quiz, records the result and drops the coins.
// Refusing leads to the sold-out lines instead.
const talk_if offer = var_is(&control_object::magicplay, 0);
const talk_if after = var_is(&control_object::magicplay, 1);
const talk_if taken = offer && answered(1), refused = offer && answered(2);
// The same answer means something else once magicplay turns from 0 to 1: a yes passes from taken
// to quiz, a no from refused to sold_out. The second half of the talk therefore needs no new
// question.
const talk_if quiz = after && answered(1), sold_out = after && answered(2);

// Reads the points from the quiz object, which has to live until the verdict's rows are done;
// pay_out() removes it.
talk_if scored(double points) {
  return quiz && var_is(&magicquestionscontrol_object::questionpoints, points);
}

// Rows may share a number as long as their conditions exclude each other, as at 5, 10, 22 and 30.
// The numbers 19, 23 and 28 have no row here; each comes straight after one of the three
// questions.
const talk_lines seller_lines = {
    {0, offer, "WELL,  WELL!  LUCK  IS  ON  YOUR  SIDE  TODAY!"},
    {1, offer, "I  HAVE  ONE  SINGLE  TICKET  LEFT"},
    {2, offer, "FOR  TODAY'S  MAGIC  SHOW!"},
    {3, offer, "WOULD  YOU  LIKE  TO  HAVE  IT?"},
    {4, offer, yes_no_prompt},
    {5, taken, "HERE  YOU  ARE:  THE  LAST  TICKET  IS  YOURS!"},
    {6, taken, "A  LITTLE  HINT:  WATCH  THE  TRICKS"},
    {7, taken, "VERY  CAREFULLY.  AFTER  THE  SHOW"},
    {8, taken, "THAT  MIGHT  EARN  YOU  A  FEW  COINS..."},
    {9, taken, "ENJOY  THE  SHOW!"},
    {10, taken, &city03control_object::launch_show},
    {5, refused, "NO  PROBLEM!  HAVE  A  NICE  DAY!"},
    {6, refused, &city03control_object::decline},
    // Back out of the theatre, still at talk 10.
    {10, quiz, "WELCOME  BACK!  I  HOPE  YOU  ENJOYED  THE  SHOW!",
     &city03control_object::welcome_back},
    {11, quiz, "NOW  LET'S  SEE  HOW  CAREFULLY"},
    {12, quiz, "YOU  WATCHED  THE  TRICKS!"},
    {13, quiz, "I  WILL  ASK  YOU  THREE  QUESTIONS"},
    {14, quiz, "ABOUT  THE  SHOW.  FOR  EVERY  RIGHT"},
    {15, quiz, "ANSWER  YOU  WIN  ONE  COIN!"},
    {16, quiz, "READY?  HERE  WE  GO!"},
    {17, quiz, "FIRST:  WHAT  COLOURS  WERE  THE  BIRDS"},
    {18, quiz, "FROM  THE  HAT,  IN  THE  ORDER  THEY  CAME?"},
    {20, quiz, "IN  THE  SECOND  TRICK  THE  MAGICIAN"},
    {21, quiz, "MADE  FLOWERS  GROW  ON  THE  STAGE."},
    {22, quiz && &city03control_object::asks_blue, "HOW  MANY  BLUE  FLOWERS  DID  YOU  SEE?",
     &city03control_object::ask_flowers},
    {22, quiz && &city03control_object::asks_red, "HOW  MANY  RED  FLOWERS  DID  YOU  SEE?",
     &city03control_object::ask_flowers},
    {24, quiz, "FOR  HIS  LAST  TRICK  THE  MAGICIAN"},
    {25, quiz, "TELEPORTED  HIMSELF  INTO  A  CABINET."},
    {26, quiz, "IN  WHICH  ORDER  DID  THE  THREE  CABINETS"},
    {27, quiz, "SHOW  WHAT  THEY  HELD?"},
    {29, quiz, &city03control_object::judge},
    {30, scored(0), "OH  DEAR...  NOT  ONE  RIGHT  ANSWER."},
    {31, scored(0), "SO  NO  COINS  FOR  YOU  THIS  TIME."},
    {30, scored(1), "YOU  GOT  ONE  ANSWER  RIGHT!"},
    {31, scored(1), "THAT  MAKES  ONE  COIN  FOR  YOU!"},
    {30, scored(2), "YOU  GOT  TWO  ANSWERS  RIGHT!"},
    {31, scored(2), "THAT  MAKES  TWO  COINS  FOR  YOU!"},
    {30, scored(3), "YOU  GOT  ALL  THREE  ANSWERS  RIGHT!"},
    {31, scored(3), "THAT  MAKES  THREE  COINS  FOR  YOU!"},
    {32, quiz, "THANK  YOU  FOR  COMING.  GOODBYE!"},
    {33, quiz, &city03control_object::pay_out},
    // After a refusal, once the man has bought the ticket.
    {7, sold_out, "I'M  SORRY,  THE  SHOW  IS  SOLD  OUT  NOW."},
    {8, sold_out, "MAYBE  NEXT  TIME!  GOODBYE!"},
    {9, sold_out, &city03control_object::sold_out_bye},
};

constexpr double lamp_y = 20, lamp_x[] = {360, 400, 440};
constexpr double return_x = door_x + 100, man_start_x = -100;
constexpr double coin_lift = 20, free_x = 400;

}  // namespace

void city03control_object::on_create() {
  flowercolour = random().integer(1, 2);
  arm_appear_chain(*this, &control_object::theatreappear);
}

void city03control_object::on_step() {
  // Comes before the talk's step, so that the talk already finds the quiz object in the step that
  // makes it.
  set_up_return();
  talk_controller::on_step();
}

// The street has no hero only while he is at the show: his way back out and the quiz are
// made when none of his walkers is on its way either.
void city03control_object::set_up_return() {
  // The list also keeps the return from being made twice: the heroshadowend_object created below
  // stops the next step here. judge() turns the hero into a heromagicfinish_object, so without
  // that entry a second walker and quiz would appear behind the banner. Any further stage of his
  // walk belongs in this list.
  if (exists<hero_object>() || exists<heromagicstart_object>() || exists<heroshadow_object>() ||
      exists<heroshadowend_object>() || exists<heromagicend_object>() ||
      exists<heromagicfinish_object>())
    return;
  create<heroshadowend_object>(return_x, doorway_y);
  create<magicquestionscontrol_object>(0, 0);
  create<hammerpoint1_object>(lamp_x[0], lamp_y);
  create<hammerpoint2_object>(lamp_x[1], lamp_y);
  create<hammerpoint3_object>(lamp_x[2], lamp_y);
}

void city03control_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(flowercolour));
}

const talk_lines& city03control_object::lines() const { return seller_lines; }

void city03control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herowalkup_sprite", 3);
  seller_shows(*this, 0);
}

// Leaves the talk's number alone; a caller that wants the talk to go on elsewhere sets it itself,
// as decline() does.
void city03control_object::free_hero_facing_right() {
  destroy_all<talkarrow1_object>();
  if (hero_object* h = hero()) {
    show_still(*h, "herostandright_sprite");
    h->freeze = 0;
  }
}

// The talk waits at 10 while he is away; the show's start records it.
void city03control_object::launch_show() {
  destroy_all<talkarrow1_object>();
  launch<heromagicstart_object>(10);
  select = 1;  // the offer's question is never put again
  seller_shows(*this, 1);
}

void city03control_object::decline() {
  // Marks the show as past although he never saw it, which makes his no select the sold_out rows.
  write(&control_object::magicplay, 1);
  free_hero_facing_right();
  create<manline3_object>(man_start_x, ground_y);
  // 7 is the first sold_out row, so the next talk opens there and not with the offer.
  talk = 7;
  talkarrow = 0;
}

void city03control_object::welcome_back() { seller_shows(*this, 0); }

void city03control_object::ask_flowers() {
  // Sets the flag under the same condition that chose the row at 22, so the question shown and the
  // choice opened agree on the colour.
  each<magicquestionscontrol_object>([this](magicquestionscontrol_object& q) {
    if (asks_blue()) q.blueflowerselect = 1;
    if (asks_red()) q.redflowerselect = 1;
  });
}

// The hero stands aside for the banner while the result is recorded.
void city03control_object::judge() {
  if (hero_object* h = hero()) world().change_kind(*h, engine::kind_id<heromagicfinish_object>());
  const double points = read(&magicquestionscontrol_object::questionpoints);
  // No right answer is recorded as 2, not 0; one to three right answers all give 1.
  write(&control_object::gamemagic, points != 0 ? 1 : 2);
  create<magicend_object>(0, 0);
}

// One coin per right answer, from the seller's window: the first falls straight, the next two
// drift apart.
void city03control_object::pay_out() {
  // Has to be read before the quiz object is destroyed below.
  const double points = read(&magicquestionscontrol_object::questionpoints);
  each<womanticket_object>([&](womanticket_object& seller) {
    const double at_x = seller.x, at_y = seller.y - coin_lift;
    // The two tests together give as many coins as points: 1 drops the straight one, 2 the
    // drifting pair, 3 all of them.
    if (points == 1 || points == 3) create<coin_object>(at_x, at_y);
    if (points >= 2) {
      create<coinmagicright_object>(at_x, at_y);
      create<coinmagicleft_object>(at_x, at_y);
    }
  });
  destroy_all<magicquestionscontrol_object>();
  if (hero_object* h = hero()) h->x = free_x;
  free_hero_facing_right();
  seller_idles_after(*this, womanticket_object::idle_after);
}

void city03control_object::sold_out_bye() {
  free_hero_facing_right();
  seller_idles_after(*this, womanticket_object::idle_after);
}

// ---------------------------------------------------------------- the seller

void womanticket_object::on_create() { show_still(*this, "womanticket_sprite"); }

void womanticket_object::on_timer(int n) {
  if (n == wave_timer) show_still(*this, "womanticket_sprite");
  // The idle alarm is dropped, and not armed again here, when the hero is away or frozen in a
  // talk. Testing exactly_one first ensures that first() has a hero to give.
  if (n != idle_timer || !exactly_one<hero_object>() || first<hero_object>()->freeze != 0) return;
  frame = 0;
  // At 0.005 a frame lasts 200 steps.
  image_speed = 0.005;
}

void seller_shows(const engine::Instance& by, double f) {
  by.each<womanticket_object>([f](womanticket_object& seller) { show_still(seller, "womanticket_sprite", f); });
}

void seller_idles_after(const engine::Instance& by, double after) {
  by.each<womanticket_object>([after](womanticket_object& seller) {
    // Setting the timer again replaces a countdown still running, so the wait starts afresh from
    // the latest call.
    seller.timer[womanticket_object::idle_timer] = after;
  });
}

}  // namespace coinville
