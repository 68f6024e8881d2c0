// The town bus, the cars of the ride, the stop sign and the map's cursor: bright props with
// an ink outline and the light from the upper left.
#include "core/bus/bus_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/art/figure.h"
#include "core/art/hero.h"
#include "core/art/sketch.h"
#include "core/frame_art.h"

namespace coinville {

namespace {

using namespace palette;
using art::Sketch;
using engine::Image;
namespace material = palette::material;

constexpr int wheel_frames = 4;  // a quarter turn of the hub's four bolts

struct Box {
  double x0, y0, x1, y1;  // pixels x0..x1-1 by y0..y1-1
};

// Copies the pixels of `src` (top left at x, y) that fall inside `clip`.
void blit_inside(Image& dst, const Image& src, int x, int y, const Box& clip) {
  for (int sy = 0; sy < src.height(); ++sy)
    for (int sx = 0; sx < src.width(); ++sx) {
      const int dx = x + sx, dy = y + sy;
      if (dx < clip.x0 || dx >= clip.x1 || dy < clip.y0 || dy >= clip.y1) continue;
      if (src.at(sx, sy).a > 0) dst.put(dx, dy, src.at(sx, sy));
    }
}

// Glass with the sky's reflection: a lit band along the top and one slanting streak.
void glass(Image& img, const Box& b) {
  img.fill_rect(int(b.x0), int(b.y0), int(b.x1 - b.x0), int(b.y1 - b.y0), sky_light);
  img.fill_rect(int(b.x0), int(b.y0), int(b.x1 - b.x0), 2, cloud);
  for (int y = int(b.y0); y < int(b.y1); ++y) {
    const int streak = int(b.x0) + 6 + (int(b.y1) - y) / 2;
    img.fill_rect(streak, y, 3, 1, cloud);
  }
}

// A wheel: tyre, hub and four bolts, turned a quarter of a right angle per frame.
void wheel(Sketch& k, double cx, double cy, double r, int frame) {
  k.ellipse(cx, cy, r, r, material::dark_cloth);
  k.ellipse(cx, cy, r * 0.5, r * 0.5, material::metal);
  const double turn = frame * std::numbers::pi / 2 / wheel_frames;
  for (int b = 0; b < 4; ++b) {
    const double a = turn + b * std::numbers::pi / 2;
    k.dot(cx + r * 0.3 * std::cos(a), cy + r * 0.3 * std::sin(a), grey3);
  }
}

// ---------------------------------------------------------------- the bus

constexpr int bus_width = 438, bus_height = 130;
constexpr int bus_origin_x = 219, bus_origin_y = 4;  // so that it stands at the kerb at y 200
constexpr double bus_wheel_y = 112, bus_wheel_r = 17;
constexpr double bus_wheels[] = {90, 350};

// The side windows, rear to front, and the door between them in the middle of the bus, where
// the hero gets on and off.
constexpr Box bus_windows[] = {
    {14, 22, 64, 58},   {72, 22, 122, 58},  {130, 22, 180, 58},  // behind the door
    {246, 22, 296, 58}, {304, 22, 354, 58}, {362, 22, 398, 58},  // in front; the driver's
    {404, 18, 430, 62},                                          // the windscreen
};
constexpr Box bus_door = {201, 20, 237, 108};
constexpr Box door_panes[] = {{205, 24, 217, 100}, {221, 24, 233, 100}};
constexpr int hero_window = 3;

struct Rider {
  int window;
  art::FigureLook look;
};

// Townsfolk on their way, and the driver at the front.
std::vector<Rider> townsfolk_aboard() {
  using art::FigureLook, art::Hair;
  return {
      {0, FigureLook{.hair = Hair::bun,
                     .hair_colour = material::grey_hair,
                     .top = material::purple_cloth,
                     .glasses = true}},
      {2, FigureLook{.skin = material::skin_dark,
                     .hair = Hair::curly,
                     .hair_colour = material::black_hair,
                     .top = material::green_cloth}},
      {4, FigureLook{.skin = material::skin_medium,
                     .hair = Hair::long_hair,
                     .hair_colour = material::blond,
                     .top = material::orange_cloth}},
      {5, FigureLook{.hair_colour = material::dark_brown,
                     .headwear = art::Headwear::cap,
                     .headwear_colour = material::navy,
                     .top = material::navy,
                     .moustache = true}},
  };
}

// A rider seen from the side through a window: head and shoulders above the sill.
void seat(Image& img, const art::FigureLook& look, const Box& window) {
  const engine::SpriteFrames f = art::paint_figure(look, art::Pose::stand, art::Facing::right);
  const int head_top = 14;  // the figure's picture row of the top of the head
  const int x = int((window.x0 + window.x1) / 2) - f.origin_x;
  const int y = int(window.y0) + 5 - head_top;
  blit_inside(img, f.frames[0], x, y, window);
}

// The body with holes for the glass, the trim, the door, the lamps and the wheels.
Image bus_body(int frame) {
  Sketch k(bus_width, bus_height, 0, 0);
  k.layer(art::plain_layer());  // the dark wheel wells behind the wheels
  for (double wx : bus_wheels) k.rect(wx - 24, 86, wx + 24, 110, material::dark_cloth);
  k.layer();
  k.polygon({{4, 16}, {12, 6}, {424, 6}, {434, 18}, {434, 90}, {4, 90}}, material::yellow_cloth);
  k.rect(4, 86, 66, 108, material::yellow_cloth);
  k.rect(114, 86, 326, 108, material::yellow_cloth);
  k.rect(374, 86, 434, 108, material::yellow_cloth);
  for (const Box& w : bus_windows) k.cut_rect(w.x0, w.y0, w.x1, w.y1);
  k.layer();  // the red band along the side
  k.rect(4, 66, 434, 76, material::red_cloth);
  k.layer();  // the roof's air box and the destination board
  k.rect(150, 1, 290, 6, material::metal);
  k.rect(404, 9, 430, 16, material::dark_cloth);
  k.dots(407, 11, 427, 13, sun);
  k.layer();  // the folding door, its two panes of glass
  k.rect(bus_door.x0, bus_door.y0, bus_door.x1, bus_door.y1, material::metal);
  for (const Box& p : door_panes) k.cut_rect(p.x0, p.y0, p.x1, p.y1);
  k.layer();  // lamps, bumpers and the mirror
  k.ellipse(428, 94, 4, 4, material::yellow_cloth);
  k.rect(4, 78, 10, 92, material::red_cloth);
  k.rect(1, 100, 22, 108, material::metal);
  k.rect(416, 100, 437, 108, material::metal);
  k.rect(433, 28, 437, 42, material::dark_cloth);
  k.layer();
  for (double wx : bus_wheels) wheel(k, wx, bus_wheel_y, bus_wheel_r, frame);
  return k.render();
}

engine::SpriteFrames bus_picture(bool hero_aboard) {
  Image inside(bus_width, bus_height);
  for (const Box& w : bus_windows) glass(inside, w);
  for (const Box& p : door_panes) glass(inside, p);
  for (const Rider& r : townsfolk_aboard()) seat(inside, r.look, bus_windows[r.window]);
  if (hero_aboard) seat(inside, art::hero_look(), bus_windows[hero_window]);

  engine::SpriteFrames out;
  for (int f = 0; f < wheel_frames; ++f) {
    Image frame = inside;
    frame.blit(bus_body(f), 0, 0);
    out.frames.push_back(frame);
  }
  out.origin_x = bus_origin_x;
  out.origin_y = bus_origin_y;
  return out;
}

// ---------------------------------------------------------------- the cars

// A car's cabin: its foot from `back` to `front` on the waist line, its roof at `roof`, the
// rear and front slants `rake_back` and `rake_front` wide, the pillar between its windows.
struct CarLook {
  double back, front, roof, rake_back, rake_front, pillar;
  palette::Shades paint;
  bool roof_sign = false;
};

constexpr int car_width = 124, car_height = 50;
constexpr int car_origin_x = 62, car_origin_y = -26;  // at y 280 its wheels touch y 355
constexpr double car_waist = 26, car_wheel_y = 40, car_wheel_r = 9;

engine::SpriteFrames car_picture(CarLook c) {
  // The slants' x at height y, inset by the window frame.
  const double top = c.roof + 3, sill = car_waist - 2;
  const auto rear_at = [&](double y) {
    return c.back + c.rake_back * (car_waist - y) / (car_waist - c.roof) + 3;
  };
  const auto front_at = [&](double y) {
    return c.front - c.rake_front * (car_waist - y) / (car_waist - c.roof) - 3;
  };
  // Drawn from the picture's top left; its origin is set apart, below the picture.
  engine::SpriteFrames out =
      sketched_frames(wheel_frames, car_width, car_height, 0, 0, [&](Sketch& k, int frame) {
        k.layer();
        k.polygon({{c.back, car_waist + 2},
                   {c.back + c.rake_back, c.roof},
                   {c.front - c.rake_front, c.roof},
                   {c.front, car_waist + 2}},
                  c.paint);
        k.polygon({{4, 28}, {8, 22}, {116, 22}, {120, 28}, {120, 42}, {4, 42}}, c.paint);
        if (c.roof_sign) k.rect(52, c.roof - 5, 70, c.roof, material::yellow_cloth);
        k.layer();
        k.polygon(
            {{rear_at(sill), sill}, {rear_at(top), top}, {c.pillar - 2, top}, {c.pillar - 2, sill}},
            material::glass);
        k.polygon({{c.pillar + 2, sill},
                   {c.pillar + 2, top},
                   {front_at(top), top},
                   {front_at(sill), sill}},
                  material::glass);
        k.layer();
        k.rect(113, 28, 120, 33, material::yellow_cloth);  // headlight
        k.rect(4, 28, 9, 33, material::red_cloth);         // rear light
        k.rect(2, 37, 20, 43, material::metal);
        k.rect(104, 37, 122, 43, material::metal);
        k.layer();
        for (double wx : {28.0, 96.0}) wheel(k, wx, car_wheel_y, car_wheel_r, frame);
      });
  out.origin_x = car_origin_x;
  out.origin_y = car_origin_y;
  return out;
}

// ---------------------------------------------------------------- the stop sign

// A round-cornered plate on a pole, with a small bus above the lettering that the sign's
// text object writes; the pole stands on the pavement line.
engine::SpriteFrames busstop_picture() {
  return sketched_frames(1, 52, 160, 26, 118, [](Sketch& k, int) {
    k.layer();
    k.rect(-2, -76, 2, 40, material::metal);  // the pole, down to the pavement line at +40
    k.rect(-6, 36, 6, 40, material::dark_cloth);
    k.layer();
    k.ellipse(0, -96, 24, 22, material::white_cloth);
    k.layer(art::plain_layer());  // a red ring round the plate's face
    k.ellipse(0, -96, 22, 20, material::red_cloth);
    k.ellipse(0, -96, 18, 16, material::white_cloth);
    k.layer(art::plain_layer());  // the pictogram: a little bus in blue
    k.rect(-9, -110, 9, -102, material::blue);
    k.dots(-7, -109, -3, -106, sky_light);
    k.dots(-1, -109, 3, -106, sky_light);
    k.dots(5, -109, 8, -106, sky_light);
    k.dots(-6, -102, -4, -100, ink);
    k.dots(4, -102, 6, -100, ink);
  });
}

// ---------------------------------------------------------------- the map's cursor

// Four corners round the chosen stop and an arrow above it, drawing in and out.
engine::SpriteFrames busmapselect_picture() {
  constexpr int spread[] = {0, 1, 2, 1};
  return sketched_frames(4, 64, 84, 32, 52, [&](Sketch& k, int frame) {
    const double reach = 17 + spread[frame];
    k.layer();
    for (double sx : {-1.0, 1.0})
      for (double sy : {-1.0, 1.0}) {
        const double cx = sx * reach, cy = sy * reach;  // the corner's outer point
        k.rect(std::min(cx, cx - sx * 8), std::min(cy, cy - sy * 3), std::max(cx, cx - sx * 8),
               std::max(cy, cy - sy * 3), material::yellow_cloth);
        k.rect(std::min(cx, cx - sx * 3), std::min(cy, cy - sy * 8), std::max(cx, cx - sx * 3),
               std::max(cy, cy - sy * 8), material::yellow_cloth);
      }
    const double tip = -reach - 6;  // the arrow bobs towards the stop
    k.polygon({{-7, tip - 7}, {7, tip - 7}, {0, tip}}, material::yellow_cloth);
    k.rect(-3, tip - 14, 3, tip - 6, material::yellow_cloth);
  });
}

}  // namespace

void define_bus_pictures(engine::GameDef& def) {
  def.sprites.define("bus_sprite", [] { return bus_picture(false); });
  def.sprites.define("bushero_sprite", [] { return bus_picture(true); });
  // A red hatchback, a blue saloon, a green van and an orange taxi.
  const CarLook cars[] = {
      {22, 94, 10, 4, 18, 60, material::red_cloth},
      {28, 94, 12, 10, 18, 62, material::light_blue},
      {6, 112, 4, 2, 16, 88, material::green_cloth},
      {28, 94, 12, 10, 18, 62, material::orange_cloth, true},
  };
  for (int i = 0; i < 4; ++i)
    def.sprites.define("car" + std::to_string(i + 1) + "_sprite",
                       [look = cars[i]] { return car_picture(look); });
  def.sprites.define("busstop_sprite", busstop_picture);
  def.sprites.define("busmapselect_sprite", busmapselect_picture);
}

}  // namespace coinville
