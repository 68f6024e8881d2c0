/*
 * Runs one game definition through the talk, cloud, coin and challenge definers in turn.
 */
#include "core/challenge.h"
#include "core/clouds.h"
#include "core/coins.h"
#include "core/talk.h"

namespace coinville {

void define_talk_frame(engine::GameDef& def) {
  define_talk(def);
  define_clouds(def);
  define_coins(def);
  define_challenge_frame(def);
}

}  // namespace coinville
