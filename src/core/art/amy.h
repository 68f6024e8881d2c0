#pragma once
#include "core/art/figure.h"

namespace coinville::art {

// AMY, who bakes the pie in the home street and brings it to the park's picnic: hair in a
// bun, a warm top under a white apron, a teal skirt.
inline constexpr FigureLook amy{.skin = palette::material::skin_light,
                                .hair = Hair::bun,
                                .hair_colour = palette::material::brown,
                                .top = palette::material::orange_cloth,
                                .sleeves = Sleeves::long_sleeves,
                                .bottom = Bottom::skirt,
                                .bottom_colour = palette::material::teal_cloth,
                                .shoes = palette::material::dark_brown,
                                .apron = true};

}  // namespace coinville::art
