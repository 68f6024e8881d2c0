// The animals' kinds, and where they live.
#include "core/kinds.h"
#include "districts/zoo/animals/animal_art.h"
#include "districts/zoo/animals/animals.h"

namespace coinville {

namespace {
// Registers the animals' kinds together with their pictures, and puts the animals into two rooms
// at fixed places. The koalas' heights must lie within the bands given in their constructors.
constexpr double kangaroo_x = 150, panda_x = 430, panda_y = 262;
constexpr double giraffe2_x = 600, giraffe3_x = 720, giraffe_y = 182;
constexpr double koalaright_x = 604, koalaright_y = 230, koalaleft_x = 756, koalaleft_y = 200;
}  // namespace

void define_zoo_animals(engine::GameDef& def) {
  add_kinds<flamingo1_object, flamingo2_object, flamingo3_object, panda_object, kangaroo_object,
            koalaright_object, koalaleft_object, giraffe2_object, giraffe3_object>(def.kinds);
  zoo_art::define_animal_art(def);
}

void house_zoo04_animals(engine::RoomDef& zoo04) {
  // Starting at 150, hops of 80 pixels keep it on 70, 150 and 230.
  zoo04.place<kangaroo_object>(kangaroo_x, kangaroo_object::ground_y);
  zoo04.place<panda_object>(panda_x, panda_y);
  zoo04.place<giraffe2_object>(giraffe2_x, giraffe_y);
  zoo04.place<giraffe3_object>(giraffe3_x, giraffe_y);
}

// Each koala hangs on the near side of its trunk.
void house_zoo05_koalas(engine::RoomDef& zoo05) {
  // The earlier painter is copied into the new one before being replaced, and may be empty. It
  // runs first, so the trees lie over the street.
  zoo05.background = [painted = zoo05.background](engine::Image& img) {
    if (painted) painted(img);
    zoo_art::paint_koala_trees(img);
  };
  zoo05.place<koalaright_object>(koalaright_x, koalaright_y);
  zoo05.place<koalaleft_object>(koalaleft_x, koalaleft_y);
}

}  // namespace coinville
