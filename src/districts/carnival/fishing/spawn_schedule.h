#pragma once
// When the river clean-up's cans and bottles are let go, as data: at a count of the
// control's steps, what enters on each of the four lanes. Within an entry the items go in
// lane by lane from the top, a lane's can before its bottle.
#include <array>

namespace coinville::fishing {

enum trash : int { none = 0, can = 1, bottle = 2, can_and_bottle = can | bottle };

struct spawn_entry {
  int count;
  std::array<trash, 4> lanes;
};

inline constexpr spawn_entry spawn_schedule[] = {
    {50, {can, none, none, none}},
    {200, {none, bottle, none, none}},
    {350, {bottle, none, can, none}},
    {450, {can, none, none, none}},
    {600, {bottle, none, none, bottle}},
    {800, {none, bottle, can, none}},
    {900, {can, none, none, none}},
    {950, {none, none, none, can}},
    {1100, {none, none, bottle, can}},
    {1150, {none, bottle, bottle, none}},
    {1300, {none, bottle, none, bottle}},
    {1350, {can, none, none, none}},
    {1500, {can, none, bottle, can}},
    {1650, {none, can, none, can}},
    {1750, {none, none, none, can}},
    {1800, {bottle, none, none, bottle}},
    {1850, {none, can, none, can}},
    {1900, {none, bottle, none, none}},
    {2000, {can, none, bottle, none}},
    {2050, {can, none, none, none}},
    {2100, {none, bottle, none, none}},
    {2200, {none, none, none, bottle}},
    {2250, {none, bottle, can, none}},
    {2300, {can, none, none, can}},
    {2400, {none, none, bottle, none}},
    {2500, {none, can, none, can}},
    {2550, {none, bottle, bottle, none}},
    {2650, {none, none, none, bottle}},
    {2700, {none, can, can, none}},
    {2750, {can, none, bottle, none}},
    {2850, {none, bottle, none, none}},
    {2900, {none, none, none, can}},
    {2950, {can_and_bottle, none, bottle, bottle}},
    {3150, {none, none, none, can}},
};

}  // namespace coinville::fishing
