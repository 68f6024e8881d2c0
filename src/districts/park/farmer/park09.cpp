// park09's controller: the farmer's one talk, the two snails and the duck.
#include "core/still_picture.h"
#include "core/var_names.h"
#include "districts/park/animals/animals.h"
#include "districts/park/farmer/farmer.h"

namespace coinville {

namespace {

// Sets up the room's animals and stages the farmer's side of a talk. The last talk row calls back
// into the controller, which closes the talk. Each turn of the farmer takes two pictures: he faces
// front at once, and a timer swaps in the side view 10 steps later, one timer for turning to the
// hero and another for turning back.
constexpr double turn_steps = 10;
constexpr double near_places[] = {100, 200, 300}, far_places[] = {500, 600, 700};

const talk_lines farmer_lines = {
    {0, "I'M  SORRY  FOR  BLOCKING  THE  ROAD!"},
    {1, "MY  RUSTY  OLD  TRACTOR  HAD  TO  CHOOSE"},
    {2, "TODAY  OF  ALL  DAYS  TO  BREAK  DOWN!"},
    {3, &park09control_object::end_farmer_talk},
};

double one_of(engine::Random& random, const double (&places)[3]) { return places[random.integer(0, 2)]; }

void show_farmer(const engine::Instance& by, std::string_view picture) {
  by.each<farmer_object>([&](farmer_object& farmer) { show_still(farmer, picture); });
}

}  // namespace

void park09control_object::on_create() {
  snaillocation = random().integer(1, 2);
  // One draw decides both snails, so they never share a side: with 1 the first starts at 100 to
  // 300 and the second at 500 to 700, at least 200 px apart, and with 2 the sides swap.
  const bool first_near = snaillocation == 1;
  create<snail1_object>(one_of(random(), first_near ? near_places : far_places), snail1_object::creep_y);
  create<snail2_object>(one_of(random(), first_near ? far_places : near_places), snail2_object::creep_y);
  create<duck_object>(random().real(800), duck_object::water_y);
}

void park09control_object::on_timer(int n) {
  if (n == turn_to_hero_timer) show_farmer(*this, "farmerright_sprite");
  if (n == turn_back_timer) {
    show_farmer(*this, "farmerleft_sprite");
    // Restarts the farmer's own timer, so his scratching is due again look_steps after he faces
    // left.
    each<farmer_object>([](farmer_object& farmer) { farmer.timer[farmer_object::scratch_timer] = farmer_object::look_steps;
    });
  }
}

void park09control_object::bind(engine::VarVisitor& v) {
  talk_controller::bind(v);
  v(NAMED(snaillocation));
}

const talk_lines& park09control_object::lines() const { return farmer_lines; }

void park09control_object::on_talk_start(hero_object& hero) {
  show_still(hero, "herostandleft_sprite");
  show_farmer(*this, "farmerturn_sprite");
  timer[turn_to_hero_timer] = turn_steps;
}

void park09control_object::end_farmer_talk() {
  end_only_talk();
  show_farmer(*this, "farmerturn_sprite");
  timer[turn_back_timer] = turn_steps;
}

}  // namespace coinville
