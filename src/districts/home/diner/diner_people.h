#pragma once
// The people of the diner, drawn by the town's figure painter: the customers on their stools
// (seen from behind, as they face the counter), the diners at the tables of `dinergame`
// (seen from the front), and the waiter behind the counter.
#include <optional>
#include <vector>

#include "core/art/figure.h"
#include "engine/sprite.h"

namespace coinville::diner_art {

// What a seated person does with the hands.
enum class Seated {
  hands_forward,  // on the counter or the table
  lean_back,      // hands behind the head
  chin_in_hand,   // an elbow on the counter, the chin on the hand
  drink,          // a glass at the mouth
  wave,           // one hand up high: calling, ordering
  cheer,          // both hands up: just served
};

enum class Seen { from_front, from_behind };

// A seated person, one frame per entry of `poses`. Rows below `crop_below` (relative to the
// origin) are left out, for figures seen through a window; those sit on a stool of their own
// (`on_stool`), as the window shows no counter.
engine::SpriteFrames seated_person(const art::FigureLook& look, Seen seen,
                                   const std::vector<Seated>& poses,
                                   std::optional<int> crop_below = {}, bool on_stool = false);

// The waiter standing behind the counter, seen from the front, one frame per hand place of
// his right hand (the picture's left). A hand without a place hangs down.
struct WaiterHand {
  std::optional<art::Point> hand;  // relative to the origin
  bool cloth = false;              // a wiping cloth under the hand
  bool glass = false;              // a juice in the hand
  bool talking = false;            // the other hand up and the mouth open
};
engine::SpriteFrames standing_waiter(const art::FigureLook& look,
                                     const std::vector<WaiterHand>& frames);

// A juice glass (orange, with a straw) standing on (x, bottom) of a sketch.
void juice_glass(art::Sketch& k, double x, double bottom);

}  // namespace coinville::diner_art
