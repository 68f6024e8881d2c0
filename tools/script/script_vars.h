#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/world.h"

namespace script {

// A value a script reads or writes: a number, or a picture for the `sprite` variable
// (which scripts name and compare by the sprite's name).
struct VarValue {
  bool is_sprite = false;
  double number = 0;
  engine::SpriteId sprite = engine::no_sprite;
};

bool is_sprite_var(std::string_view var);

// The variable of an instance by name: the built-ins (speed and direction in polar form,
// visible as 1 or 0, the sprite) and the kind's own variables. Empty when unknown.
std::optional<VarValue> read_var(engine::Instance& inst, std::string_view var);
// False when the instance has no such variable or the value is of the other type.
bool write_var(engine::Instance& inst, std::string_view var, const VarValue& value);

// Whether instances of a kind (for a group: of any of its members) have the variable.
bool kind_has_var(const engine::GameDef& def, engine::KindId kind, std::string_view var);

// A finite number as a script writes it (1, -2.5, +3, 1e3); empty for anything else.
std::optional<double> parse_number(std::string_view text);

// How a script shows a value: numbers in short form, sprites by name.
std::string show(const engine::GameDef& def, const VarValue& value);
std::string show_number(double v);

}  // namespace script
