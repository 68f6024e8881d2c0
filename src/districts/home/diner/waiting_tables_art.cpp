// The pictures and sounds of waiting tables: the four items (in the hands, on the table and
// big in a bubble), the speech bubbles, the faces, the tables and the seated diners.
#include "core/art/palette.h"
#include "core/frame_art.h"
#include "districts/home/diner/diner_people.h"
#include "districts/home/diner/waiting_tables.h"

namespace coinville::diner_art {

using art::FigureLook;
using art::Hair;
using art::Sketch;
using engine::SoundSpec;
using engine::Tone;
using engine::Wave;
namespace material = palette::material;

namespace {

// ---------------------------------------------------------------- items

// Drawn around the origin, standing on row 6, `s` times the size of the item in the hands.
void cake(Sketch& k, double s) {
  k.ellipse(0, 5 * s, 7 * s, 1.5 * s, material::white_cloth);  // the plate
  k.layer();
  k.rect(-5 * s, -2 * s, 6 * s, 4 * s, material::yellow_cloth);  // the sponge
  k.layer({.outline = false});
  k.rect(-5 * s, 0.5 * s, 6 * s, 1.5 * s, material::white_cloth);  // the cream
  k.layer();
  k.rect(-5 * s, -3.5 * s, 6 * s, -1.5 * s, material::white_cloth);  // the icing
  k.ellipse(2.5 * s, -4.5 * s, 1.8 * s, 1.6 * s, material::red_cloth);  // a strawberry
}

void coffee(Sketch& k, double s) {
  k.ellipse(0, 5 * s, 6.5 * s, 1.4 * s, material::white_cloth);  // the saucer
  k.layer();
  k.ellipse(4.8 * s, 1 * s, 2.2 * s, 2.2 * s, material::white_cloth);  // the handle
  k.cut_rect(3.6 * s, 0.2 * s, 5 * s, 1.8 * s);
  k.layer();
  k.rect(-4 * s, -2 * s, 4 * s, 4.5 * s, material::white_cloth);
  k.layer({.outline = false});
  k.ellipse(0, -1.5 * s, 3.2 * s, 0.8 * s, material::dark_brown);
  k.layer({.outline = false, .shade = false});
  k.rect(-1 * s, -6 * s, 0, -4 * s, material::grey_cloth);  // steam
  k.rect(1 * s, -7 * s, 2 * s, -5 * s, material::grey_cloth);
}

void ice_cream(Sketch& k, double s) {
  k.ellipse(0, 5 * s, 4 * s, 1.2 * s, material::glass);  // the foot of the glass
  k.rect(-1 * s, 1 * s, 1 * s, 5 * s, material::glass);
  k.layer();
  k.ellipse(-2.5 * s, -2.5 * s, 2.8 * s, 2.4 * s, material::white_cloth);
  k.ellipse(2.5 * s, -2.5 * s, 2.8 * s, 2.4 * s, material::brown);
  k.ellipse(0, -4.5 * s, 2.8 * s, 2.4 * s, material::orange_cloth);
  k.layer();
  k.polygon({{-6 * s, -1 * s}, {6 * s, -1 * s}, {3 * s, 2 * s}, {-3 * s, 2 * s}}, material::glass);
  k.layer();
  k.ellipse(0.5 * s, -7.5 * s, 1.3 * s, 1.3 * s, material::red_cloth);  // the cherry
}

void juice(Sketch& k, double s) {
  k.rect(-3 * s, -5 * s, 3 * s, 6 * s, material::glass);
  k.layer({.outline = false});
  k.rect(-2 * s, -3 * s, 2 * s, 5 * s, material::orange_cloth);
  k.layer({.outline = false, .shade = false});
  k.rect(1 * s, -9 * s, 2 * s, -4 * s, material::red_cloth);  // the straw
  k.rect(2 * s, -10 * s, 3 * s, -9 * s, material::red_cloth);
}

using ItemPainter = void (*)(Sketch&, double);
constexpr ItemPainter item_painters[4] = {cake, coffee, ice_cream, juice};

// In the hands and on the table: 16 by 16, standing 6 rows below the origin, so that on the
// tray (7 px below the item's place) it stands on the tray's top.
engine::SpritePainter small_item(int item, bool flipped = false) {
  return [item, flipped] {
    return sketched_frames(1, 18, 18, 9, 10, [&](Sketch& k, int) {
      k.set_mirrored(flipped);
      item_painters[item - 1](k, 1);
    });
  };
}

// In a bubble: twice the size; frame 1, the warning, on a red disc.
engine::SpritePainter big_item(int item) {
  return [item] {
    return sketched_frames(2, 40, 40, 20, 20, [&](Sketch& k, int frame) {
      if (frame == 1) {
        k.ellipse(0, 0, 16, 16, material::red_cloth);
        k.layer();
      }
      item_painters[item - 1](k, 2);
    });
  };
}

// ---------------------------------------------------------------- bubbles and faces

// A white speech bubble around its position, its tail towards the diner who asks.
engine::SpritePainter bubble(double tail_side) {
  return [tail_side] {
    return sketched_frames(1, 80, 56, 40, 26, [tail_side](Sketch& k, int) {
      k.polygon({{tail_side * 14, 10}, {tail_side * 34, 22}, {tail_side * 22, 8}},
                material::white_cloth);
      k.ellipse(0, 0, 26, 20, material::white_cloth);
    });
  };
}

engine::SpriteFrames face(bool happy) {
  return sketched_frames(1, 34, 34, 17, 17, [happy](Sketch& k, int) {
    k.ellipse(0, 0, 14, 14, happy ? material::yellow_cloth : material::light_blue);
    const engine::Color ink = palette::ink;
    k.dots(-6, -5, -3, -1, ink);
    k.dots(3, -5, 6, -1, ink);
    // The mouth: a curve, its ends turned up in a smile or down in a frown.
    static constexpr double curve[] = {0, 1, 2, 2, 3, 3, 3, 3, 3, 2, 2, 1, 0};
    for (int i = 0; i < 13; ++i) {
      const double y = happy ? 3 + curve[i] : 7 - curve[i];
      k.dots(i - 6, y, i - 5, y + 2, ink);
    }
    if (!happy) k.dots(6, -1, 8, 3, palette::cloud);  // a tear
  });
}

// ---------------------------------------------------------------- tables and diners

// A table in a checked cloth, its top around its position (where the dishes stand).
engine::SpritePainter table(palette::Shades checks) {
  return [checks] {
    return sketched_frames(1, 92, 56, 46, 12, [checks](Sketch& k, int) {
      k.rect(-36, 18, -32, 40, material::dark_brown);  // legs
      k.rect(32, 18, 36, 40, material::dark_brown);
      k.layer();
      k.rect(-41, -8, 41, 20, material::white_cloth);
      k.layer({.outline = false, .shade = false});
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 21; ++col)
          if ((row + col) % 2 == 0) k.rect(-40 + col * 4, -7 + row * 4, -36 + col * 4, -3 + row * 4, checks);
    });
  };
}

FigureLook diner(palette::Shades skin, Hair hair, palette::Shades hair_colour, palette::Shades top) {
  FigureLook l;
  l.skin = skin;
  l.hair = hair;
  l.hair_colour = hair_colour;
  l.top = top;
  return l;
}

struct DinerLook {
  const char* plain;
  const char* ordering;  // only the three who order
  FigureLook look;
};

std::vector<DinerLook> diners() {
  FigureLook man_left = diner(material::skin_light, Hair::short_cut, material::brown, material::light_blue);
  man_left.glasses = true;
  FigureLook man_back = diner(material::skin_dark, Hair::spiky, material::black_hair, material::orange_cloth);
  man_back.beard = true;
  FigureLook man_right = diner(material::skin_medium, Hair::short_cut, material::grey_hair, material::grey_cloth);
  man_right.moustache = true;
  return {
      {"dinermanleft_sprite", "dinermanleftorder_sprite", man_left},
      {"dinerwomanleft_sprite", nullptr,
       diner(material::skin_medium, Hair::ponytail, material::black_hair, material::red_cloth)},
      {"dinerwomanback_sprite", "dinerwomanbackorder_sprite",
       diner(material::skin_light, Hair::curly, material::brown, material::teal_cloth)},
      {"dinermanback_sprite", nullptr, man_back},
      {"dinermanright_sprite", "dinermanrightorder_sprite", man_right},
      {"dinerwomanright_sprite", nullptr,
       diner(material::skin_dark, Hair::long_hair, material::dark_brown, material::yellow_cloth)},
  };
}

// ---------------------------------------------------------------- sounds

Tone blip(double start, double freq, double length, Wave wave = Wave::square) {
  return {.wave = wave, .start = start, .freq = freq, .attack = 0.003, .sustain = length,
          .decay = 0.03, .duty = 0.25};
}

// A request: a soft pop rising like a question.
SoundSpec bubble_sound() {
  Tone pop = blip(0, 520, 0.04, Wave::triangle);
  pop.freq_end = 1040;
  return {.tones = {pop, blip(0.06, 1040, 0.03, Wave::triangle)}, .volume = 0.4};
}

// The item in the hands changes: a quiet tick, heard often, never in the way.
SoundSpec order_sound() {
  return {.tones = {blip(0, 880, 0.015, Wave::triangle)}, .volume = 0.2};
}

// A right serve: a quick major arpeggio.
SoundSpec happyface_sound() {
  return {.tones = {blip(0, 784, 0.04), blip(0.05, 988, 0.04), blip(0.1, 1175, 0.08)},
          .volume = 0.32};
}

}  // namespace

void define_waiting_tables_pictures(engine::GameDef& def) {
  for (int item = 1; item <= 4; ++item) {
    def.sprites.define(std::string(item_picture(item)), small_item(item));
    def.sprites.define(std::string(item_bubble_picture(item)), big_item(item));
  }
  def.sprites.define("dinercoffeeflipped_sprite", small_item(2, true));
  def.sprites.define("dinerbubbleleft_sprite", bubble(+1));
  def.sprites.define("dinerbubbleback_sprite", bubble(-1));
  def.sprites.define("dinerbubbleright_sprite", bubble(-1));
  def.sprites.define("dinerhappyface_sprite", [] { return face(true); });
  def.sprites.define("dinersadface_sprite", [] { return face(false); });
  def.sprites.define("dinertablefront_sprite", table(material::red_cloth));
  def.sprites.define("dinertableback_sprite", table(material::blue));
  for (const DinerLook& d : diners()) {
    const FigureLook l = d.look;
    def.sprites.define(d.plain, [l] {
      return seated_person(l, Seen::from_front, {Seated::hands_forward, Seated::cheer});
    });
    if (d.ordering)
      def.sprites.define(d.ordering, [l] { return seated_person(l, Seen::from_front, {Seated::wave}); });
  }
}

void define_waiting_tables_sounds(engine::GameDef& def) {
  def.sounds.define("bubble_sound", bubble_sound);
  def.sounds.define("order_sound", order_sound);
  def.sounds.define("happyface_sound", happyface_sound);
}

}  // namespace coinville::diner_art
