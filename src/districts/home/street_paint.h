#pragma once
// The painting steps of the home street's backgrounds: brick houses with their roofs,
// windows and doors, gardens behind a white picket fence, trees and street lamps. Flat
// fills in the town's palette, lit from the upper left, without outlines.
#include <vector>

#include "core/art/dice.h"
#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "districts/home/art_kit.h"
#include "engine/image.h"

namespace coinville::home_art {

using art::Dice;
using engine::Image;
using palette::Shades;

inline constexpr int pavement_top = 296;  // where the street's actors stand
inline constexpr int fence_top = 272;     // the picket fence along the gardens

// A box lit from the upper left: its top row light, its right column and bottom row shadow.
void shaded_box(Image& img, int x, int y, int w, int h, const Shades& m);
// A flat box in one colour.
void flat_box(Image& img, int x, int y, int w, int h, engine::Color c);

// Paints a sketch onto the background, its origin at (x, y).
void paint_sketch(Image& img, const art::Sketch& k, int x, int y);

// ---- houses

struct HouseLook {
  int left = 0, width = 180;
  int storeys = 2;         // 1 a cottage, 2 a town house
  double door_x = -1;      // the front door's middle, or -1 for none
  Shades door_paint = palette::material::dark_brown;
  bool chimney = true;
};

// A brick house standing on the pavement line, with its roof, windows and front door.
void house(Image& img, const HouseLook& look);
// The top of a house's facade (for things that must stand clear of it).
int facade_top(int storeys);
// A front door with its frame and step, its middle at x.
void front_door(Image& img, int x, const Shades& paint);

// ---- gardens

void leafy_tree(Image& img, int x, int crown_y, int radius);
// Lawn and a flowering hedge between x0 and x1, behind the fence.
void garden(Image& img, int x0, int x1, Dice& dice);
// The white picket fence from x0 to x1, open where `gates` are (a door's middle).
void picket_fence(Image& img, int x0, int x1, const std::vector<double>& gates);
// A street lamp on the pavement's back edge; its cap's top at cap_top.
void street_lamp(Image& img, int x, int cap_top);

// Houses and gardens between x0 and x1, a house around every door that stands there, the
// others chosen by the dice; both ends are gardens, so that rooms meet at their seams.
void terrace(Image& img, int x0, int x1, Dice& dice, const std::vector<double>& doors = {});

}  // namespace coinville::home_art
