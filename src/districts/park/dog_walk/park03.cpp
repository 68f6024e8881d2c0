// park03's controller: the man with his dog brought on, his talk in which OSCAR runs off,
// and the room's animals.
#include "core/game_state.h"
#include "core/still_picture.h"
#include "districts/park/animals/animals.h"
#include "districts/park/dog_walk/dog_walk.h"

namespace coinville {

namespace {

// The zone starts 70 px ahead of the man and the dog 140 px behind him, all three off the left
// edge.
constexpr double zone_x = -30, man_x = -100, man_y = 256, dog_x = -240, dog_y = 228;
constexpr double horse_from_x = 100, horse_spread = 150, horse_y = 222;
constexpr double birds_after = 300;

// True only until dog_runs_off writes 3. After that the plain row 11 gives the same words without
// the action, so the dog is sent off once.
const talk_if dog_there = var_is(&control_object::manpark, 2);

const talk_lines dog_owner_lines = {
    {0, "WALKING  THE  DOG  IN  A  PEACEFUL  PLACE"},
    {1, "LIKE  THIS  SHOULD  BE  RELAXING,"},
    {2, "BUT  OSCAR  HERE  NEVER  LETS  ME"},
    {3, "CATCH  MY  BREATH!"},
    {4, "I  HAVE  TO  KEEP  AN  EYE  ON  HIM  ALL  THE  TIME,"},
    {5, "OR  HE  RUNS  OFF  AND  GETS  HIMSELF"},
    {6, "INTO  ALL  SORTS  OF  TROUBLE!"},
    {7, "STILL,  HE  SEEMS  QUITE  CALM"},
    {8, "JUST  NOW..."},
    {9, "PERHAPS  I  CAN  FINALLY  SIT  ON  A  BENCH"},
    {10, "FOR  A  MINUTE  OR  TWO!"},
    {11, dog_there, "OSCAR!  COME  BACK  HERE!", &park03control_object::dog_runs_off},
    {11, "OSCAR!  COME  BACK  HERE!"},
    {12, &park03control_object::run_after_dog},
};

}  // namespace

void park03control_object::on_create() {
  // Lands anywhere from x 100 up to 250.
  create<horse_object>(horse_from_x + random().real(horse_spread), horse_y);
  create<duck_object>(random().real(800), duck_object::water_y);
  timer[birds_timer] = birds_after;
}

void park03control_object::on_step() {
  room_controller::on_step();
  // Creating park04's controller raises manpark from 0 to 1. Writing 2 at once keeps this block
  // from bringing on a second man and dog in a later step.
  if (read(&control_object::manpark) == 1) {
    write(&control_object::manpark, 2);
    // The zone has to exist before the man: his on_create gives his walking speed to the zones it
    // finds, and one made afterwards would stay behind.
    make_talk_zone(*this, zone_x);
    create<parkman_object>(man_x, man_y);
    create<parkdog_object>(dog_x, dog_y);
  }
  start_talk_on_fire();
  keep_talk_arrow();
}

void park03control_object::on_timer(int n) {
  if (n == birds_timer) create<birdcontrol_object>(0, 0);
}

const talk_lines& park03control_object::lines() const { return dog_owner_lines; }

void park03control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herostandleft_sprite");
  each<parkman_object>([](parkman_object& man) { man.stand_for_talk(); });
  each<parkdog_object>([](parkdog_object& dog) { dog.sit_for_talk(); });
}

void park03control_object::dog_runs_off() {
  // 3 marks the dog as gone while the man still stands calling; park01 does not react to it yet.
  write(&control_object::manpark, 3);
  each<parkman_object>([](parkman_object& man) { man.call_dog(); });
  each<parkdog_object>([](parkdog_object& dog) { dog.run_off(); });
}

void park03control_object::run_after_dog() {
  end_only_talk();
  // park01 waits for exactly 4: it then writes 5 and sends the dog in 200 steps later, the man 100
  // steps after him.
  write(&control_object::manpark, 4);
  each<parkman_object>([](parkman_object& man) { man.run_after_dog(); });
}

}  // namespace coinville
