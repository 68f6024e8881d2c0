#include "core/hero_things.h"

#include <string_view>

#include "core/named.h"
#include "core/still_picture.h"

namespace coinville {

namespace {

// The hero leaves his place to a figure that brings him back later; where the game
// has no such figure he stays, so that he is never lost.
bool can_hand_over(const hero_object& hero, std::string_view stand_in) {
  return kind_named(hero, stand_in) != engine::no_kind;
}

void go_to_bed(hero_object& hero, engine::Instance& bed) {
  if (!can_hand_over(hero, "saveloadcontrol_object")) return;
  hero.destroy();
  show_still(bed, "bed2_sprite");
  create_named(hero, "saveloadcontrol_object", 0, 0);
}

void watch_television(hero_object& hero, engine::Instance& television) {
  if (!can_hand_over(hero, "herotelevision_object")) return;
  television.timer[0] = 1;
  // Two columns of eight pieces, at rows 224, 228 and so on to 252, make sixteen.
  for (double column : {320.0, 336.0})
    for (double row = 224; row <= 252; row += 4)
      create_named(hero, "whitenoise_object", column, row);
  create_named(hero, "herotelevision_object", hero.x, hero.y);
  hero.destroy();
}

void sit_on_bench(hero_object& hero, double seat_x) {
  if (!can_hand_over(hero, "herobench_object")) return;
  create_named(hero, "herobench_object", seat_x, 246);
  hero.destroy();
}

void sit_on_left_bench(hero_object& hero, engine::Instance&) {
  // The room is told by its controller, which decides the seat's x: 102 in park07, 302 in park02.
  // With neither controller present nothing happens.
  if (exists_named(hero, "park07control_object")) return sit_on_bench(hero, 102);
  if (exists_named(hero, "park02control_object")) return sit_on_bench(hero, 302);
}

void sit_on_right_bench(hero_object& hero, engine::Instance&) {
  if (exists_named(hero, "park07control_object")) sit_on_bench(hero, 702);
}

void ride_carousel(hero_object& hero, engine::Instance&) {
  const engine::KindId floor = kind_named(hero, "carouselfloor_object");
  // Tested before the hero is destroyed: without a floor there is nothing to receive horsechange,
  // so he stays.
  if (hero.world().count(floor) == 0) return;
  for (engine::Instance* f : hero.world().all(floor)) set_var_named(*f, "horsechange", 1);
  hero.destroy();
}

void enter_phone_booth(hero_object& hero, engine::Instance& booth) {
  engine::Instance* detective = first_named(hero, "phoneboothdetective_object");
  // With phonecall at 1 the hero himself takes the booth picture and is held by freeze. Otherwise
  // the booth takes that picture and he is destroyed.
  if (detective && var_named(*detective, "phonecall") == 1) {
    hero.freeze = 1;
    hero.play("talk_sound");
    show_still(hero, "herophonebooth_sprite");
    hero.x = 646;
    hero.y = 232;
    return;
  }
  booth.set_sprite("herophonebooth_sprite");
  booth.frame = 0;
  hero.destroy();
}

struct Thing {
  std::string_view kind;
  void (*use)(hero_object&, engine::Instance&);
};

const Thing things[] = {
    {"bed_object", go_to_bed},
    {"television_object", watch_television},
    {"benchleft_object", sit_on_left_bench},
    {"benchright_object", sit_on_right_bench},
    {"carouselhorsefront_object", ride_carousel},
    {"phonebooth_object", enter_phone_booth},
};

}  // namespace

std::vector<std::string_view> interactive_thing_kinds() {
  std::vector<std::string_view> kinds;
  for (const Thing& t : things) kinds.push_back(t.kind);
  return kinds;
}

void use_interactive_thing(hero_object& hero, engine::Instance& thing) {
  // Kinds are compared by exact name, so a kind derived from a listed one needs its own row.
  for (const Thing& t : things)
    if (thing.kind_name() == t.kind) return t.use(hero, thing);
}

}  // namespace coinville
