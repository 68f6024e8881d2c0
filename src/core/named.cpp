/*
 * Reaches kinds and variables by name, so that callers need not include the classes behind them.
 * Each call resolves the kind name through the game's definition and passes the id to the world.
 * Variables are found by sending a visitor over those the instance binds.
 */
#include "core/named.h"

namespace coinville {

// An unknown name gives engine::no_kind, which can_hand_over tests for.
engine::KindId kind_named(const engine::Instance& self, std::string_view kind) {
  return self.world().def().kinds.resolve(kind);
}

int count_named(const engine::Instance& self, std::string_view kind) {
  return self.world().count(kind_named(self, kind));
}

bool exists_named(const engine::Instance& self, std::string_view kind) {
  return count_named(self, kind) > 0;
}

engine::Instance* first_named(const engine::Instance& self, std::string_view kind) {
  return self.world().first(kind_named(self, kind));
}

engine::Instance* create_named(const engine::Instance& self, std::string_view kind, double x,
                               double y) {
  return self.world().create(kind_named(self, kind), x, y);
}

void destroy_named(const engine::Instance& self, std::string_view kind) {
  self.world().destroy_all(kind_named(self, kind));
}

void place_in_room(engine::GameDef& def, std::string_view room, engine::Placed placed) {
  const int index = def.rooms.find(room);
  // A room not yet defined is skipped without notice, so rooms have to be added before things are
  // placed in them.
  if (index >= 0) def.rooms.at(index).placed.push_back(std::move(placed));
}

namespace {

// Finds one variable by name and reads or writes it.
class OneVar : public engine::VarVisitor {
 public:
  // A null assign means read only. Otherwise just the address is kept, so the value must outlive
  // the visit.
  OneVar(std::string_view name, const double* assign) : name_(name), assign_(assign) {}
  void var(const char* name, double& value) override {
    if (name_ != name) return;
    if (assign_) value = *assign_;
    found_ = value;
  }
  double found() const { return found_; }

 private:
  std::string_view name_;
  const double* assign_;
  // Stays 0 when no variable has the name, so a missing variable reads like one that holds 0.
  double found_ = 0;
};

}  // namespace

double var_named(engine::Instance& inst, std::string_view var) {
  OneVar v(var, nullptr);
  engine::World::visit_vars(inst, v);
  return v.found();
}

void set_var_named(engine::Instance& inst, std::string_view var, double value) {
  OneVar v(var, &value);
  engine::World::visit_vars(inst, v);
}

}  // namespace coinville
