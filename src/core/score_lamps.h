#pragma once
// A row of up to five score lamps, one per attempt: grey until lit, green for a success,
// red for a miss. The carnival's strength tester lights one per swing, the theatre's quiz
// one per question. A group: the lamp of an attempt is found by its number.
#include <string_view>

#include "engine/world.h"

namespace coinville {

class score_lamp : public engine::Instance {
  COINVILLE_KIND(score_lamp)

 public:
  void on_create() override;
};
class hammerpoint1_object : public score_lamp { COINVILLE_KIND(hammerpoint1_object) };
class hammerpoint2_object : public score_lamp { COINVILLE_KIND(hammerpoint2_object) };
class hammerpoint3_object : public score_lamp { COINVILLE_KIND(hammerpoint3_object) };
class hammerpoint4_object : public score_lamp { COINVILLE_KIND(hammerpoint4_object) };
class hammerpoint5_object : public score_lamp { COINVILLE_KIND(hammerpoint5_object) };

// Shows the look on the lamp of attempt `k` (1 to 5).
void light_lamp(const engine::Instance& by, double k, std::string_view look);

// The lamps' kinds and their pictures.
void define_score_lamps(engine::GameDef& def);

}  // namespace coinville
