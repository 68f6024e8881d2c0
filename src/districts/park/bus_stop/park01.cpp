// park01's controller: the man who missed the bus and his talk, the chase's timers, the duck,
// and the toy-boat boy's step.
#include "core/game_state.h"
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/park/animals/animals.h"
#include "districts/park/bus_stop/park01.h"
#include "districts/park/dog_walk/dog_walk.h"
#include "engine/numbers.h"

namespace coinville {

namespace {

constexpr double chase_start_steps = 200, owner_behind_steps = 100;
constexpr double left_entry = -100, right_entry = 900, dog_y = 228, man_y = 256;

const talk_lines bus_man_lines = {
    {0, "I  RAN  MY  HEART  OUT  FOR  THAT  BUS,"},
    {1, "AND  I  STILL  MISSED  IT  BY  A  WHISKER!"},
    {2, "THE  NEXT  ONE  WON'T  BE  ALONG  FOR  AGES..."},
    {3, "RATHER  THAN  STANDING  HERE  WAITING,"},
    {4, "I  THINK  I'LL  TAKE  A  NICE  STROLL"},
    {5, "THROUGH  THE  PARK  INSTEAD!"},
    {6, &park01control_object::send_man_on},
};

}  // namespace

void park01control_object::on_create() {
  create<duck_object>(random().real(800), duck_object::water_y);
}

void park01control_object::on_step() {
  room_controller::on_step();
  if (read(&control_object::manpark) == 4 && !exists<busman_object>()) {
    write(&control_object::manpark, 5);
    timer[dog_from_left] = chase_start_steps;
  }
  // The log river is won in home11, and home10's reset clears its result on every way from
  // there to the park: the lasting record of the win counts.
  if (read(&control_object::everwon_log) == 1 && read(&control_object::boypark) == 1)
    write(&control_object::boypark, 2);
  if (exactly_one<hero_object>() && manbus == 0) {
    manbus = 1;
    create<busman_object>(left_entry, man_y);
  }
  start_talk_on_fire();
  keep_talk_arrow();
}

void park01control_object::on_timer(int n) {
  switch (n) {
    case dog_from_left:
      create<parkdog_object>(left_entry, dog_y);
      timer[man_from_left] = owner_behind_steps;
      return;
    case man_from_left:
      create<parkman_object>(left_entry, man_y);
      return;
    case dog_from_right:
      create<parkdog_object>(right_entry, dog_y);
      timer[man_from_right] = owner_behind_steps;
      return;
    case man_from_right:
      create<parkman_object>(right_entry, man_y);
      return;
  }
}

void park01control_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(manbus));
}

const talk_lines& park01control_object::lines() const { return bus_man_lines; }

void park01control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herostandleft_sprite");
  each<busman_object>([](busman_object& man) { man.stand(); });
}

void park01control_object::send_man_on() {
  end_only_talk();
  each<busman_object>([](busman_object& man) { man.stroll(); });
}

}  // namespace coinville
