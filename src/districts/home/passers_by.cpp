/*
 * Each host control decides in brings_on whether its man appears and supplies the numbered lines
 * of his talk, whose last entry has no words and calls walk_on.
 */
#include "districts/home/passers_by.h"

#include "core/kinds.h"
#include "core/var_names.h"

namespace coinville {

namespace {

const talk_lines bridge_man_lines = {
    {0, "LOVELY  DAY  FOR  A  WALK,  DON'T  YOU  THINK?"},
    {1, {}, &walkin_host<manbridge_object>::walk_on},
};

const talk_lines diner_man_lines = {
    {0, "I'M  HEADING  FOR  THE  DINER"},
    {1, "TO  GRAB  A  QUICK  MEAL!"},
    {2, "THE  SERVICE  THERE  IS  ALWAYS  TOP-NOTCH!"},
    {3, {}, &walkin_host<mandiner_object>::walk_on},
};

}  // namespace

bool home05control_object::brings_on() { return take_appear_chain(*this, &control_object::manbridge); }

const talk_lines& home05control_object::lines() const { return bridge_man_lines; }

bool home08control_object::brings_on() {
  // Setting dinerman along with the yes makes it come once: a later call finds 1 and returns
  // false, even while dinerplay is still 1.
  if (read(&control_object::dinerplay) != 1 || dinerman != 0) return false;
  dinerman = 1;
  return true;
}

const talk_lines& home08control_object::lines() const { return diner_man_lines; }

void home08control_object::bind(engine::VarVisitor& v) {
  walkin_host::bind(v);
  v(NAMED(dinerman));
}

void define_passers_by(engine::GameDef& def) {
  add_kinds<manbridge_object, mandiner_object, home05control_object, home08control_object>(def.kinds);
}

}  // namespace coinville
