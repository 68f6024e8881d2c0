/*
 * Keeps the game's shared variables going from step to step: it draws the random choices when the
 * state is made, runs the clocks, drops flags whose room has been left and turns passing challenge
 * results into lasting records. Two tables of member pointers drive this, so the step loops over
 * rows instead of naming each challenge. Other objects write the play and result flags, and
 * on_step copies them into the records, which nothing here sets back. Escape is handled here too,
 * with the warning on screen serving as the memory of the first press. The bind list gives the
 * variables the names by which they are reached.
 */
#include "core/game_state.h"

#include "core/named.h"
#include "core/notices.h"
#include "core/var_names.h"

namespace coinville {

namespace {

// One challenge's flags and its lasting records.
struct ChallengeRecord {
  // These are pointers to members, not values: a row names which variables to use, and
  // this->*c.play reads the one belonging to the running object.
  double control_object::*play;
  // Holds 0 for no result, 1 for won and 2 for lost; on_step tests for exactly 1 and 2.
  double control_object::*result;
  double control_object::*everplayed;
  double control_object::*everwon;
  // Independent of everwon: a challenge lost once and won on a retry ends with both at 1, so
  // neither tells the latest result.
  double control_object::*everlost;
};

// One row per challenge, with the members in the order of the struct. All five have the same type,
// so the compiler accepts a swapped pair and the wrong record would be set. A challenge without a
// row here never gets its records written by on_step, however its flags change.
const ChallengeRecord challenge_records[] = {
    {&control_object::catchplay, &control_object::gamecatch, &control_object::everplayed_catch,
     &control_object::everwon_catch, &control_object::everlost_catch},
    {&control_object::dinerplay, &control_object::gamediner, &control_object::everplayed_diner,
     &control_object::everwon_diner, &control_object::everlost_diner},
    {&control_object::logplay, &control_object::gamelog, &control_object::everplayed_log,
     &control_object::everwon_log, &control_object::everlost_log},
    {&control_object::climbplay, &control_object::gameclimb, &control_object::everplayed_climb,
     &control_object::everwon_climb, &control_object::everlost_climb},
    {&control_object::sealplay, &control_object::gameseal, &control_object::everplayed_seal,
     &control_object::everwon_seal, &control_object::everlost_seal},
    {&control_object::wellplay, &control_object::gamewell, &control_object::everplayed_well,
     &control_object::everwon_well, &control_object::everlost_well},
    {&control_object::sandplay, &control_object::gamesand, &control_object::everplayed_sand,
     &control_object::everwon_sand, &control_object::everlost_sand},
    {&control_object::pumpplay, &control_object::gamepump, &control_object::everplayed_pump,
     &control_object::everwon_pump, &control_object::everlost_pump},
    {&control_object::diveplay, &control_object::gamedive, &control_object::everplayed_dive,
     &control_object::everwon_dive, &control_object::everlost_dive},
    {&control_object::fishingplay, &control_object::gamefishing,
     &control_object::everplayed_fishing, &control_object::everwon_fishing,
     &control_object::everlost_fishing},
    {&control_object::hammerplay, &control_object::gamehammer, &control_object::everplayed_hammer,
     &control_object::everwon_hammer, &control_object::everlost_hammer},
    {&control_object::throwplay, &control_object::gamethrow, &control_object::everplayed_throw,
     &control_object::everwon_throw, &control_object::everlost_throw},
    {&control_object::skateplay, &control_object::gameskate, &control_object::everplayed_skate,
     &control_object::everwon_skate, &control_object::everlost_skate},
    {&control_object::dojoplay, &control_object::gamedojo, &control_object::everplayed_dojo,
     &control_object::everwon_dojo, &control_object::everlost_dojo},
    {&control_object::magicplay, &control_object::gamemagic, &control_object::everplayed_magic,
     &control_object::everwon_magic, &control_object::everlost_magic},
    {&control_object::elevatorplay, &control_object::gameelevator,
     &control_object::everplayed_elevator, &control_object::everwon_elevator,
     &control_object::everlost_elevator},
    {&control_object::spotplay, &control_object::gamespot, &control_object::everplayed_spot,
     &control_object::everwon_spot, &control_object::everlost_spot},
    {&control_object::mazeplay, &control_object::gamemaze, &control_object::everplayed_maze,
     &control_object::everwon_maze, &control_object::everlost_maze},
    {&control_object::balloonplay, &control_object::gameballoon,
     &control_object::everplayed_balloon, &control_object::everwon_balloon,
     &control_object::everlost_balloon},
    {&control_object::chaseplay, &control_object::gamechase, &control_object::everplayed_chase,
     &control_object::everwon_chase, &control_object::everlost_chase},
    {&control_object::coneplay, &control_object::gamecone, &control_object::everplayed_cone,
     &control_object::everwon_cone, &control_object::everlost_cone},
    {&control_object::diveplusplay, &control_object::gamediveplus,
     &control_object::everplayed_diveplus, &control_object::everwon_diveplus,
     &control_object::everlost_diveplus},
};

// Flags of scenes that are rebuilt on every visit: cleared while their room's
// controller is away.
struct VisitFlag {
  // May hold any value other than 0 while raised; on_step puts it back to 0.
  double control_object::*flag;
  // The name of the object whose presence means the room is still being visited. It is looked up
  // as text, so a misspelt name is not caught when compiling, and the flag would be cleared on the
  // next step.
  const char* room_controller;
};

// A flag belongs here if it must not outlive its room. The state object persists through room
// changes, so without a row a raised flag would still be up on the next visit.
const VisitFlag visit_flags[] = {
    {&control_object::bumpercars, "carnival07control_object"},
    {&control_object::zooentrance, "home06control_object"},
};

// A first Escape only warns: a stray press must not throw away the game played since the
// last save. A second one within this many steps restarts.
constexpr int64_t restart_warning_steps = 120;

constexpr engine::Key fire_keys[] = {engine::Key::space, engine::Key::enter, engine::Key::alt,
                                     engine::Key::z,     engine::Key::x,     engine::Key::e};

}  // namespace

void control_object::on_create() {
  // E is named by the prompts, so it fires like the others.
  for (engine::Key k : fire_keys) input().map(k, engine::Key::fire);
  // Taken by reference, so each draw moves the world's own generator on; a copy would leave that
  // generator where it was and later draws elsewhere could repeat these numbers.
  engine::Random& r = random();
  // Both bounds can be drawn, so each digit is 1 to 9 and never 0. That keeps 0 free to mean a
  // digit not typed yet in digit1 to digit4.
  code1 = r.integer(1, 9);
  code2 = r.integer(1, 9);
  code3 = r.integer(1, 9);
  code4 = r.integer(1, 9);
  magicbird = r.integer(1, 6);
  magicdoor = r.integer(1, 6);
  sandselect = r.integer(1, 2);
  artifact = r.integer(1, 4);
}

// Runs once a step and works from the values it finds then. A flag raised and lowered again
// between two runs leaves no record, so whoever sets a result must leave it standing until this
// has run.
void control_object::on_step() {
  clockminutes += 1;
  clockhours += 1;
  // The test is for equality, which works because the counter starts at 0 and grows by exactly 1:
  // after 3999 comes 4000, stored as 0 at once, so other objects see 0 to 3999 between steps.
  // Setting it to a fraction or to more than 4000 would let it run past the wrap.
  if (clockminutes == 4000) clockminutes = 0;
  // 32000 is eight times 4000, so both counters, starting together at 0, return to 0 together at
  // every eighth wrap of the shorter one.
  if (clockhours == 32000) clockhours = 0;
  // With no block2_object left there is nothing to stand at, so the prompt is dropped. Otherwise a
  // 1 carried in from the last room could stay up in a room that has none.
  if (!exists_named(*this, "block2_object")) interact = 0;
  for (const VisitFlag& v : visit_flags)
    if (this->*v.flag != 0 && !exists_named(*this, v.room_controller)) this->*v.flag = 0;
  // A one-way step taken on leaving: 1 becomes 2 once home04control_object is gone. It does not
  // repeat, since 2 no longer matches, and coming back does not undo it.
  if (applereturn == 1 && !exists_named(*this, "home04control_object")) applereturn = 2;
  for (const ChallengeRecord& c : challenge_records) {
    // Any value but 0 counts, so logplay at 2, a declined offer, sets everplayed_log as well.
    if (this->*c.play != 0) this->*c.everplayed = 1;
    // Records are only ever raised here. If gamecatch is 2 on one step, back to 0 for a retry and
    // later 1, everlost_catch and everwon_catch both end at 1.
    if (this->*c.result == 1) this->*c.everwon = 1;
    if (this->*c.result == 2) this->*c.everlost = 1;
  }
}

void control_object::on_timer(int n) {
  // Other timer numbers are ignored. Code that raises coinshow relies on timer 1 being started as
  // well, or the display does not end here.
  if (n == 1) coinshow = 0;
}

// No flag remembers the first press: the visible warning does. With presses at steps 0 and 50 the
// second finds the notice and restarts; with presses at 0 and 130 the notice has run out, so the
// second one warns again.
void control_object::on_key_pressed(engine::Key k) {
  if (k != engine::Key::escape) return;
  if (!notice_shows(world(), notice_text::restart_warning))
    return show_notice(world(), notice_text::restart_warning, restart_warning_steps);
  // Sounds are stopped before the restart, so that none plays on into the new game.
  world().mixer().stop_all();
  world().restart_game();
}

// Hands each variable to the visitor with its name, and the visitor decides what to do with it. A
// field added to the class must be added here too, or code that works through names cannot find
// it. Renaming a field changes the name it is known by.
void control_object::bind(engine::VarVisitor& v) {
  // Each call returns something that can be called again, so the whole list is one expression and
  // takes a single semicolon, after the last entry.
  v(NAMED(coins))(NAMED(coinshow))(NAMED(interact))(NAMED(interactitem))(NAMED(interactarcade))
   (NAMED(arcadecabinet))(NAMED(clockminutes))(NAMED(clockhours))(NAMED(destination))
   (NAMED(customer1))(NAMED(customer2))(NAMED(customer3))(NAMED(customer4))(NAMED(applepie))
   (NAMED(applereturn))(NAMED(oldman))(NAMED(animal))(NAMED(rubberboat))(NAMED(bumpercars))
   (NAMED(zooentrance))(NAMED(lantern))(NAMED(manbridge))(NAMED(manpark))(NAMED(boypark))
   (NAMED(billboard))(NAMED(skateintro))(NAMED(balloonappear))(NAMED(theatreappear))
   (NAMED(zooappear))(NAMED(pierappear))(NAMED(divedisappear))(NAMED(diveplus))
   (NAMED(helicopter))(NAMED(skatepossible))(NAMED(divepossible))(NAMED(magicflowerblue))
   (NAMED(magicflowerred))(NAMED(chaselevel))(NAMED(throwlevel))(NAMED(code1))(NAMED(code2))
   (NAMED(code3))(NAMED(code4))(NAMED(magicbird))(NAMED(magicdoor))(NAMED(sandselect))
   (NAMED(artifact))(NAMED(digit1))(NAMED(digit2))(NAMED(digit3))(NAMED(digit4))
   (NAMED(vgracewin))(NAMED(vgknightwin))(NAMED(vgalienwin))(NAMED(vgrobotwin))
   (NAMED(catchplay))(NAMED(gamecatch))(NAMED(dinerplay))(NAMED(gamediner))(NAMED(logplay))
   (NAMED(gamelog))(NAMED(climbplay))(NAMED(gameclimb))(NAMED(sealplay))(NAMED(gameseal))
   (NAMED(wellplay))(NAMED(gamewell))(NAMED(sandplay))(NAMED(gamesand))(NAMED(pumpplay))
   (NAMED(gamepump))(NAMED(diveplay))(NAMED(gamedive))(NAMED(fishingplay))(NAMED(gamefishing))
   (NAMED(hammerplay))(NAMED(gamehammer))(NAMED(throwplay))(NAMED(gamethrow))(NAMED(skateplay))
   (NAMED(gameskate))(NAMED(dojoplay))(NAMED(gamedojo))(NAMED(magicplay))(NAMED(gamemagic))
   (NAMED(elevatorplay))(NAMED(gameelevator))(NAMED(spotplay))(NAMED(gamespot))(NAMED(mazeplay))
   (NAMED(gamemaze))(NAMED(balloonplay))(NAMED(gameballoon))(NAMED(chaseplay))(NAMED(gamechase))
   (NAMED(coneplay))(NAMED(gamecone))(NAMED(diveplusplay))(NAMED(gamediveplus))
   (NAMED(everplayed_catch))(NAMED(everwon_catch))(NAMED(everlost_catch))
   (NAMED(everplayed_diner))(NAMED(everwon_diner))(NAMED(everlost_diner))(NAMED(everplayed_log))
   (NAMED(everwon_log))(NAMED(everlost_log))(NAMED(everplayed_climb))(NAMED(everwon_climb))
   (NAMED(everlost_climb))(NAMED(everplayed_seal))(NAMED(everwon_seal))(NAMED(everlost_seal))
   (NAMED(everplayed_well))(NAMED(everwon_well))(NAMED(everlost_well))(NAMED(everplayed_sand))
   (NAMED(everwon_sand))(NAMED(everlost_sand))(NAMED(everplayed_pump))(NAMED(everwon_pump))
   (NAMED(everlost_pump))(NAMED(everplayed_dive))(NAMED(everwon_dive))(NAMED(everlost_dive))
   (NAMED(everplayed_fishing))(NAMED(everwon_fishing))(NAMED(everlost_fishing))
   (NAMED(everplayed_hammer))(NAMED(everwon_hammer))(NAMED(everlost_hammer))
   (NAMED(everplayed_throw))(NAMED(everwon_throw))(NAMED(everlost_throw))
   (NAMED(everplayed_skate))(NAMED(everwon_skate))(NAMED(everlost_skate))
   (NAMED(everplayed_dojo))(NAMED(everwon_dojo))(NAMED(everlost_dojo))(NAMED(everplayed_magic))
   (NAMED(everwon_magic))(NAMED(everlost_magic))(NAMED(everplayed_elevator))
   (NAMED(everwon_elevator))(NAMED(everlost_elevator))(NAMED(everplayed_spot))
   (NAMED(everwon_spot))(NAMED(everlost_spot))(NAMED(everplayed_maze))(NAMED(everwon_maze))
   (NAMED(everlost_maze))(NAMED(everplayed_balloon))(NAMED(everwon_balloon))
   (NAMED(everlost_balloon))(NAMED(everplayed_chase))(NAMED(everwon_chase))
   (NAMED(everlost_chase))(NAMED(everplayed_cone))(NAMED(everwon_cone))(NAMED(everlost_cone))
   (NAMED(everplayed_diveplus))(NAMED(everwon_diveplus))(NAMED(everlost_diveplus));
}

// This adds the kind to the definition and creates no object; the random draws wait until an
// instance is made and on_create runs.
void define_game_state(engine::GameDef& def) { def.kinds.add<control_object>(); }

}  // namespace coinville
