#pragma once
// The painting steps of the home street's backgrounds: brick houses with their roofs,
// windows and doors, gardens behind a white picket fence, trees and street lamps. Flat
// fills in the town's palette, lit from the upper left, without outlines.
#include <vector>

#include "core/art/background_paint.h"
#include "core/art/dice.h"
#include "core/art/palette.h"
#include "core/art/sketch.h"
#include "districts/home/art_kit.h"
#include "engine/image.h"

namespace coinville::home_art {

using art::Dice;
using engine::Image;
using palette::Shades;

// The town's painting steps, which the home street's pictures use throughout.
using art::flat_box;
using art::leafy_tree;
using art::paint_sketch;
using art::pavement_top;
using art::shaded_box;

inline constexpr int fence_top = 272;  // the picket fence along the gardens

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
