// The diner's pictures: the waiter, the customers at the counter and in the window of home09,
// the juice, and the counter with its stools.
#include "core/art/palette.h"
#include "core/frame_art.h"
#include "districts/home/diner/diner.h"
#include "districts/home/diner/diner_people.h"

namespace coinville::diner_art {

using art::FigureLook;
using art::Hair;
using art::Headwear;
using namespace palette;

namespace {

// ---------------------------------------------------------------- looks

FigureLook waiter_look() {
  FigureLook l;
  l.skin = material::skin_medium;
  l.hair = Hair::short_cut;
  l.hair_colour = material::black_hair;
  l.headwear = Headwear::cap;  // the soda fountain's paper cap
  l.headwear_colour = material::white_cloth;
  l.top = material::white_cloth;
  l.sleeves = art::Sleeves::long_sleeves;
  l.bottom_colour = material::dark_cloth;
  l.apron = true;
  l.apron_colour = material::red_cloth;
  l.moustache = true;
  return l;
}

FigureLook look(palette::Shades skin, Hair hair, palette::Shades hair_colour,
                palette::Shades top, palette::Shades bottom) {
  FigureLook l;
  l.skin = skin;
  l.hair = hair;
  l.hair_colour = hair_colour;
  l.top = top;
  l.bottom_colour = bottom;
  return l;
}

// Customers 1 and 3 share one picture in the window, so they share one look.
FigureLook customer1_look() {
  return look(material::skin_light, Hair::short_cut, material::dark_brown, material::green_cloth,
              material::navy);
}
FigureLook customer2_look() {
  return look(material::skin_dark, Hair::bun, material::black_hair, material::purple_cloth,
              material::dark_cloth);
}
FigureLook customer4_look() {
  FigureLook l = look(material::skin_medium, Hair::short_cut, material::brown,
                      material::yellow_cloth, material::blue);
  l.headwear = Headwear::cap;
  l.headwear_colour = material::light_blue;
  return l;
}
FigureLook left1_look() {
  return look(material::skin_light, Hair::long_hair, material::blond, material::orange_cloth,
              material::blue);
}
FigureLook left2_look() {
  FigureLook l = look(material::skin_medium, Hair::none, material::grey_hair, material::grey_cloth,
                      material::dark_brown);
  l.sleeves = art::Sleeves::long_sleeves;
  l.moustache = true;
  l.glasses = true;
  return l;
}
FigureLook juice_customer_look() {
  return look(material::skin_dark, Hair::curly, material::dark_brown, material::red_cloth,
              material::grey_cloth);
}

using Poses = std::vector<Seated>;
const Poses three_poses = {Seated::hands_forward, Seated::lean_back, Seated::chin_in_hand};
const Poses drinking = {Seated::hands_forward, Seated::drink};
const Poses stretching = {Seated::hands_forward, Seated::lean_back};

// Seen through the window of home09 (customers at y 216): nothing below its sill at y 250.
constexpr int window_sill_row = 250 - int(window_customer_y);

engine::SpritePainter at_counter(FigureLook l, Poses poses) {
  return [=] { return seated_person(l, Seen::from_behind, poses); };
}
engine::SpritePainter in_window(FigureLook l, Poses poses) {
  return [=] { return seated_person(l, Seen::from_behind, poses, window_sill_row, true); };
}

// ---------------------------------------------------------------- the waiter

// His right hand on the counter top (8 px below his origin), wiping to and fro.
engine::SpriteFrames waiter_wiping() {
  std::vector<WaiterHand> frames;
  for (double dx : {-6, -2, 2, 6, 2, -2}) frames.push_back({.hand = art::Point{-14 + dx, 8}, .cloth = true});
  return standing_waiter(waiter_look(), frames);
}

// He takes a juice from under the counter, sets it down 27 px to his right (frame 2, where
// the sliding juice takes over) and gives it a push.
engine::SpriteFrames waiter_serving() {
  using art::Point;
  return standing_waiter(waiter_look(), {{},
                                         {.hand = Point{-20, 9}, .glass = true},
                                         {.hand = Point{-27, 4}},
                                         {.hand = Point{-14, 4}},
                                         {.hand = Point{-2, 4}},
                                         {.hand = Point{-8, 0}},
                                         {},
                                         {}});
}

// ---------------------------------------------------------------- counter and juice

constexpr double stools[] = {left_customer_x[0], left_customer_x[1], shared_customer_x[0], shared_customer_x[1],
                             shared_customer_x[2], shared_customer_x[3], juice_customer_x};
constexpr double counter_left = 110, counter_right = 650;

// From the counter's top surface (row 0, at counter_top_y) down to the floor line (row 76).
engine::SpriteFrames counter_picture() {
  return sketched_frames(1, 800, 80, 0, 0, [](art::Sketch& k, int) {
    k.rect(counter_left, 18, counter_right, 72, material::red_cloth);  // the front
    k.layer();
    k.rect(counter_left - 6, 0, counter_right + 6, 15, material::yellow_cloth);  // the top
    k.rect(counter_left - 6, 15, counter_right + 6, 18, material::metal);        // its edge
    k.layer({.outline = false});
    k.rect(counter_left + 1, 42, counter_right - 1, 45, material::white_cloth);
    k.rect(counter_left + 1, 66, counter_right - 1, 71, material::dark_cloth);  // kick plate
    for (double x : stools) {
      k.layer();
      k.rect(x - 2, 40, x + 2, 73, material::metal);
      k.ellipse(x, 73, 9, 2.5, material::metal);
      k.layer();
      k.ellipse(x, 37, 11, 4, material::red_cloth);
    }
  });
}

engine::SpriteFrames juice_picture() {
  return sketched_frames(1, 12, 16, 6, 15, [](art::Sketch& k, int) { juice_glass(k, 0, 0); });
}

}  // namespace

void define_diner_pictures(engine::GameDef& def) {
  const FigureLook waiter = waiter_look();
  def.sprites.define("waiter_sprite", [waiter] { return standing_waiter(waiter, {{}}); });
  def.sprites.define("waiterclean_sprite", waiter_wiping);
  def.sprites.define("waitertalk_sprite", [waiter] { return standing_waiter(waiter, {{.talking = true}}); });
  def.sprites.define("waiterserve_sprite", waiter_serving);
  def.sprites.define("juice_sprite", juice_picture);
  def.sprites.define("dinercounter_sprite", counter_picture);
  def.sprites.define("customer_sprite",
                     at_counter(juice_customer_look(), {Seated::hands_forward, Seated::wave, Seated::drink}));
  def.sprites.define("customerleft1_sprite", at_counter(left1_look(), {Seated::chin_in_hand, Seated::hands_forward}));
  def.sprites.define("customerleft2_sprite", at_counter(left2_look(), drinking));
  def.sprites.define("customermiddle1_sprite", at_counter(customer1_look(), three_poses));
  def.sprites.define("customermiddle2_sprite", at_counter(customer2_look(), drinking));
  def.sprites.define("customerright1_sprite", at_counter(customer1_look(), three_poses));
  def.sprites.define("customerright2_sprite", at_counter(customer4_look(), stretching));
  def.sprites.define("windowcustomer1_sprite", in_window(customer1_look(), three_poses));
  def.sprites.define("windowcustomer2_sprite", in_window(customer2_look(), drinking));
  def.sprites.define("windowcustomer3_sprite", in_window(customer4_look(), stretching));
}

}  // namespace coinville::diner_art
