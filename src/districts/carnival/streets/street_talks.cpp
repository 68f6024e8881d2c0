// The talks of the carnival's street rooms: the family at the bus stop, the old couple at
// the gate, and the old man from the beach by the bumper cars.
#include "core/game_state.h"
#include "core/text.h"
#include "core/var_names.h"
#include "core/walkin.h"
#include "districts/carnival/streets/streets.h"

namespace coinville {

namespace {

constexpr double dinghy_family_after = 200;
enum carnival07_timer { dinghy_family_timer = 0 };

const talk_lines family_lines = {
    {0, "THERE'S  LOTS  TO  SEE  AND  DO  IN  THIS  TOWN!"},
    {1, "JUST  TODAY  ALONE,  WE'VE  VISITED  THE"},
    {2, "ZOO,  THE  ARCADE  AND  THIS  CARNIVAL!"},
    {3, "I  WONDER  WHAT  OUR  NEXT  STOP  WILL  BE!"},
    {4, {}, &walkin_host<carnival_family, carnivalman_object>::walk_on},
};

const talk_lines couple_lines = {
    {0, "WE  ENJOYED  GOING  TO  THE  CARNIVAL  WHEN  WE"},
    {1, "WERE  YOUNG,  BUT  NOWADAYS  A  GENTLE  WALK"},
    {2, "ALONG  THE  PIER  IS  MORE  TO  OUR  LIKING!"},
    {3, &carnival02control_object::stroll_on},
};

const talk_lines old_man_lines = {
    {0, "I'M  GLAD  WE  DECIDED  TO"},
    {1, "COME  TO  THIS  CARNIVAL!"},
    {2, "MY  GRANDCHILDREN  HAVE  ALREADY"},
    {3, "FORGOTTEN  ABOUT  THE  CANCELLED  BOAT  TRIP!"},
    {4, {}, &walkin_host<dinghy_family, oldmancarnival_object>::walk_on},
};

}  // namespace

// ---------------------------------------------------------------- carnival01

carnival01control_object::carnival01control_object()
    : walkin_host({.zone_x = -30, .person_x = -100, .person_y = 256,
                   .hero_faces = "herostandleft_sprite"}) {}

// In the first step with the hero in the room (not while he sits in the bus).
bool carnival01control_object::brings_on() {
  if (carnivalpeople != 0 || !exactly_one<hero_object>()) return false;
  carnivalpeople = 1;
  return true;
}

void carnival01control_object::bring_on_others() {
  create<carnivalwoman_object>(-150, 256);
  create<carnivalgirl_object>(-200, 268);
  create<carnivalboy_object>(-250, 268);
}

const talk_lines& carnival01control_object::lines() const { return family_lines; }

void carnival01control_object::bind(engine::VarVisitor& v) {
  walkin_host::bind(v);
  v(NAMED(carnivalpeople));
}

// ---------------------------------------------------------------- carnival02

void carnival02control_object::on_step() {
  if (take_appear_chain(*this, &control_object::pierappear)) {
    make_talk_zone(*this, 170);
    create<piergrandpa_object>(100, 264);
    create<piergranny_object>(50, 264);
  }
  talk_controller::on_step();
}

void carnival02control_object::on_draw(engine::Canvas& c) {
  draw_text(c, *this, 314, 140, "CARNIVAL", engine::white, engine::Align::center);
  draw_text(c, *this, 476, 140, "PIER", engine::white, engine::Align::center);
  talk_controller::on_draw(c);
}

bool carnival02control_object::may_start_talk() const { return exists<piergrandpa_object>(); }

void carnival02control_object::on_talk_start(hero_object& hero) {
  hero.set_sprite("herostandleft_sprite");
  hero.frame = 0;
  hero.image_speed = 0;
  if (piergrandpa_object* him = first<piergrandpa_object>()) him->frame = 1;
  if (piergranny_object* her = first<piergranny_object>()) her->frame = 0;
}

void carnival02control_object::stroll_on() {
  end_talk(talk);
  each<pier_stroller>([](pier_stroller& walker) { walker.stroll_on(); });
}

const talk_lines& carnival02control_object::lines() const { return couple_lines; }

// ---------------------------------------------------------------- carnival07

carnival07control_object::carnival07control_object()
    : walkin_host({.zone_x = -30, .person_x = -100, .person_y = 262,
                   .hero_faces = "herostandleft_sprite"}) {}

void carnival07control_object::on_create() {
  talk = 0;
  talkarrow = 0;
  build_ride();
}

// The dinghy family waits for a lost pump. The pump's own result is set back on the way
// from the beach, so the lasting record of the loss is what tells it.
void carnival07control_object::on_step() {
  walkin_host::on_step();
  if (read(&control_object::everlost_pump) == 1 && read(&control_object::oldman) == 0) {
    write(&control_object::oldman, 1);
    timer[dinghy_family_timer] = dinghy_family_after;
  }
  if (read(&control_object::bumpercars) == 0) build_ride();
}

void carnival07control_object::on_timer(int n) {
  if (n == dinghy_family_timer) bring_on();
}

void carnival07control_object::bring_on_others() {
  create<boycarnival_object>(-150, 268);
  create<girlcarnival_object>(-200, 268);
}

// Every visit starts the ride from its start places.
void carnival07control_object::build_ride() {
  destroy_all<bumper_car>();
  destroy_all<lane_car>();
  greenmove = 1;
  purplemove = 0;
  write(&control_object::bumpercars, 1);
  create<bumpercarblue_object>(250, 190);
  create<bumpercarred_object>(550, 190);
  create<bumpercargreenback_object>(290, 178);
  create<bumpercarpurpleback_object>(610, 178);
}

const talk_lines& carnival07control_object::lines() const { return old_man_lines; }

void carnival07control_object::bind(engine::VarVisitor& v) {
  walkin_host::bind(v);
  v(NAMED(greenmove))(NAMED(purplemove));
}

}  // namespace coinville
