/*
 * Names fixed RGB colours as compile-time constants, so that the backgrounds share one set of
 * values; being inline, they can be included by several source files without clashing definitions.
 */
#pragma once
// The town's palette, as the backgrounds use it.
#include "engine/color.h"

namespace coinville::town_colours {

using engine::Color;
// Not pure black: its blue (0x2c) outweighs red (0x1a) and green (0x1c).
inline constexpr Color ink = Color::rgb(0x1a1c2c);
inline constexpr Color night = Color::rgb(0x29366f);
inline constexpr Color dusk = Color::rgb(0x3b5dc9);
inline constexpr Color sky = Color::rgb(0x41a6f6);
inline constexpr Color sky_light = Color::rgb(0x73eff7);
inline constexpr Color cloud = Color::rgb(0xf4f4f4);
// The greys darken as their number rises, grey_1 being the lightest.
inline constexpr Color grey_1 = Color::rgb(0x94b0c2);
inline constexpr Color grey_2 = Color::rgb(0x566c86);
inline constexpr Color grey_3 = Color::rgb(0x333c57);
inline constexpr Color leaf_dark = Color::rgb(0x257179);
inline constexpr Color leaf = Color::rgb(0x38b764);
inline constexpr Color leaf_light = Color::rgb(0xa7f070);
inline constexpr Color sun = Color::rgb(0xffcd75);
inline constexpr Color orange = Color::rgb(0xef7d57);
inline constexpr Color red = Color::rgb(0xb13e53);
inline constexpr Color wine = Color::rgb(0x5d275d);
inline constexpr Color wood = Color::rgb(0x9c6b43);
inline constexpr Color wood_dark = Color::rgb(0x5e3b25);

}  // namespace coinville::town_colours
