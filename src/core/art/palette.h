#pragma once
// The town's one palette: every picture of the game takes its colours from here.
#include "engine/color.h"

namespace coinville::palette {

using engine::Color;

inline constexpr Color ink = Color::rgb(0x1a1c2c);         // outlines, darkest shadow
inline constexpr Color night = Color::rgb(0x29366f);       // deep shadow, night sky
inline constexpr Color dusk = Color::rgb(0x3b5dc9);        // water shadow, blue clothes
inline constexpr Color sky = Color::rgb(0x41a6f6);         // sky top
inline constexpr Color sky_light = Color::rgb(0x73eff7);   // sky horizon, glass
inline constexpr Color cloud = Color::rgb(0xf4f4f4);       // clouds, white
inline constexpr Color grey1 = Color::rgb(0x94b0c2);       // stone light, metal
inline constexpr Color grey2 = Color::rgb(0x566c86);       // stone, road
inline constexpr Color grey3 = Color::rgb(0x333c57);       // asphalt, dark metal
inline constexpr Color leaf_dark = Color::rgb(0x257179);   // far trees, shade
inline constexpr Color leaf = Color::rgb(0x38b764);        // grass, leaves
inline constexpr Color leaf_light = Color::rgb(0xa7f070);  // lit grass, highlights
inline constexpr Color sun = Color::rgb(0xffcd75);         // sand light, skin light, lamps
inline constexpr Color orange = Color::rgb(0xef7d57);      // roofs, warm clothes
inline constexpr Color red = Color::rgb(0xb13e53);         // brick, red clothes, hearts
inline constexpr Color wine = Color::rgb(0x5d275d);        // dark clothes, hair shadow
inline constexpr Color skin1 = Color::rgb(0xf2c6a0);
inline constexpr Color skin2 = Color::rgb(0xc68b6a);
inline constexpr Color skin3 = Color::rgb(0x8a5a44);
inline constexpr Color wood = Color::rgb(0x9c6b43);        // wood, hair
inline constexpr Color wood_dark = Color::rgb(0x5e3b25);   // bark, dark hair

// A material in its three shades: lit (upper left), base, and shadow (right and lower edge).
struct Shades {
  Color light, base, shadow;
};

// The materials every picture shares, so that one cloth or one skin looks the same everywhere.
namespace material {
inline constexpr Shades skin_light{sun, skin1, skin2};
inline constexpr Shades skin_medium{skin1, skin2, skin3};
inline constexpr Shades skin_dark{skin2, skin3, wood_dark};
inline constexpr Shades white_cloth{cloud, cloud, grey1};
inline constexpr Shades light_blue{sky_light, sky, dusk};
inline constexpr Shades blue{sky, dusk, night};
inline constexpr Shades navy{dusk, night, ink};
inline constexpr Shades red_cloth{orange, red, wine};
inline constexpr Shades orange_cloth{sun, orange, red};
inline constexpr Shades yellow_cloth{cloud, sun, orange};
inline constexpr Shades green_cloth{leaf_light, leaf, leaf_dark};
inline constexpr Shades teal_cloth{leaf, leaf_dark, night};
inline constexpr Shades purple_cloth{red, wine, ink};
inline constexpr Shades grey_cloth{grey1, grey2, grey3};
inline constexpr Shades dark_cloth{grey2, grey3, ink};
inline constexpr Shades brown{orange, wood, wood_dark};
inline constexpr Shades dark_brown{wood, wood_dark, ink};
inline constexpr Shades blond{cloud, sun, wood};
inline constexpr Shades black_hair{grey3, ink, ink};
inline constexpr Shades grey_hair{cloud, grey1, grey2};
inline constexpr Shades metal{cloud, grey1, grey2};
inline constexpr Shades stone{grey1, grey2, grey3};
inline constexpr Shades leaves{leaf_light, leaf, leaf_dark};
inline constexpr Shades glass{cloud, sky_light, sky};
}  // namespace material

}  // namespace coinville::palette
