/*
 * Registers the three kinds of drop, which differ in picture and sideways drift.
 */
#include "core/splash_drops.h"

#include "core/kinds.h"

namespace coinville {

void define_splash_drops(engine::GameDef& def) {
  add_kinds<dropright_object, dropleft_object, dropmiddle_object>(def.kinds);
}

}  // namespace coinville
