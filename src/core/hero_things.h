#pragma once
// The interactive things of the town that the hero uses with fire: the bed, the
// television, the benches, the carousel and the phone booth.
#include <string_view>
#include <vector>

#include "core/hero.h"

namespace coinville {

std::vector<std::string_view> interactive_thing_kinds();

// Uses the thing the hero touches, if it is one of them (fire was pressed).
void use_interactive_thing(hero_object& hero, engine::Instance& thing);

}  // namespace coinville
