/*
 * Looks up an instance's variables by name for scripts and converts values to and from script
 * text. Reads and writes try the built-in names first, then search the variables the instance
 * lists, so a built-in hides a listed variable of the same name. A name added to read_var needs a
 * matching branch in write_var, while kind_has_var follows read_var by itself.
 */
#include "script/script_vars.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace script {

namespace {

// Finds a variable by name among those World::visit_vars lists.
class VarFinder : public engine::VarVisitor {
 public:
  explicit VarFinder(std::string_view name) : name_(name) {}
  void var(const char* name, double& value) override {
    if (!found && name_ == name) found = &value;
  }
  double* found = nullptr;

 private:
  std::string_view name_;
};

// The result points at the variable's own storage, so write_var can assign through it; null when
// no name matches.
double* find_var(engine::Instance& inst, std::string_view var) {
  VarFinder finder(var);
  engine::World::visit_vars(inst, finder);
  return finder.found;
}

VarValue number(double v) { return VarValue{false, v, engine::no_sprite}; }

}  // namespace

bool is_sprite_var(std::string_view var) { return var == "sprite"; }

std::optional<VarValue> read_var(engine::Instance& inst, std::string_view var) {
  if (is_sprite_var(var)) return VarValue{true, 0, inst.sprite};
  if (var == "speed") return number(inst.speed());
  if (var == "direction") return number(inst.direction());
  if (var == "visible") return number(inst.visible ? 1 : 0);
  if (double* v = find_var(inst, var)) return number(*v);
  return std::nullopt;
}

bool write_var(engine::Instance& inst, std::string_view var, const VarValue& value) {
  // Refuses a type mismatch before anything changes, so the sprite branch below needs no name
  // check.
  if (value.is_sprite != is_sprite_var(var)) return false;
  if (value.is_sprite) {
    inst.sprite = value.sprite;
  } else if (var == "speed") {
    inst.set_speed(value.number);
  } else if (var == "direction") {
    inst.set_direction(value.number);
  } else if (var == "visible") {
    inst.visible = value.number != 0;
  } else if (double* v = find_var(inst, var)) {
    *v = value.number;
  } else {
    return false;
  }
  return true;
}

bool kind_has_var(const engine::GameDef& def, engine::KindId kind, std::string_view var) {
  for (const engine::KindInfo* info : def.kinds.all()) {
    // Groups and kinds without a maker are skipped; a group is answered through its matching
    // members.
    if (info->group || !info->make || !def.kinds.matches(info->id, kind)) continue;
    const std::unique_ptr<engine::Instance> prototype = info->make();
    if (read_var(*prototype, var)) return true;
  }
  return false;
}

std::optional<double> parse_number(std::string_view text) {
  // from_chars accepts no leading plus: "+3" becomes "3", while "+-3" keeps its plus and fails.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, v);
  // Rejects trailing text such as "3x", and also "inf" and "nan", which from_chars parses.
  if (ec != std::errc() || stop != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string show_number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v == 0 ? 0.0 : v);  // no "-0"
  return buf;
}

std::string show(const engine::GameDef& def, const VarValue& value) {
  if (!value.is_sprite) return show_number(value.number);
  if (value.sprite == engine::no_sprite) return "no sprite";
  return def.sprites.name(value.sprite);
}

}  // namespace script
