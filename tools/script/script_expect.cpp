/*
 * Compares the state of the running game with what a script line asks for. Session::expect takes a
 * word with a dot as a variable and sends other forms through the expectations table to their
 * handlers. A handler first reads its words, where a mistake throws and ends the script, then
 * looks at the world, canvas, mixer or slot, and hands the outcome to check. check alone changes
 * the counts, so a mistyped name is an error and never a failed expectation.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/numbers.h"
#include "script/script_session.h"

// The `expect` commands: each counts as passed or failed; a failure is reported and the
// script goes on.
namespace script {

// Pairs an operator as a script writes it with the test it stands for; expect_var and expect_count
// both use it.
struct Comparison {
  std::string_view name;
  bool (*holds)(double, double);  // within the game's shared tolerance
};

namespace {

// != is the negation of ==, so a difference within the tolerance passes == and fails !=.
const Comparison comparisons[] = {
    {"==", engine::near},
    {"!=", [](double a, double b) { return !engine::near(a, b); }},
    {"<", engine::below},
    {"<=", engine::at_most},
    {">", engine::above},
    {">=", engine::at_least},
};

using Texts = std::vector<const engine::DrawRecord*>;

// The pointers lead into the canvas's own records, so the result must be used before the canvas
// changes.
Texts texts_drawn(const engine::Canvas& canvas) {
  Texts out;
  for (const engine::DrawRecord& r : canvas.records())
    if (r.type == engine::DrawRecord::Type::text) out.push_back(&r);
  return out;
}

// Compares the whole text exactly: "HELLO WORLD" with one blank does not find "HELLO  WORLD" with
// two.
Texts reading(const Texts& texts, const std::string& text) {
  Texts out;
  std::copy_if(texts.begin(), texts.end(), std::back_inserter(out),
               [&](const engine::DrawRecord* r) { return r->text == text; });
  return out;
}

// The texts drawn in the last step, as a failure shows them (the first few of many).
std::string describe(const Texts& texts) {
  if (texts.empty()) return "no text";
  constexpr size_t most = 6;
  std::string out;
  for (size_t i = 0; i < texts.size() && i < most; ++i) {
    if (i > 0) out += ", ";
    out += quote(texts[i]->text) + " at " + show_number(texts[i]->x) + " " + show_number(texts[i]->y);
  }
  // With eight texts the first six are written out, followed by " and 2 more".
  if (texts.size() > most) out += " and " + std::to_string(texts.size() - most) + " more";
  return out;
}

}  // namespace

// The two numbers are the least and most words allowed after the name. They are only a first
// check: `text` lets 2 and 3 through, and its handler refuses them.
const Session::Command Session::expectations[] = {
    {"room", 1, 1, &Session::expect_room, "expect room NAME", "the current room"},
    {"count", 3, 3, &Session::expect_count, "expect count KIND OP N", "how many instances of KIND there are"},
    {"text", 1, 4, &Session::expect_text, "expect text \"…\" [at X Y]",
     "a text drawn in the last step (blanks matter; notices too), at a position if given"},
    {"no", 2, 2, &Session::expect_no_text, "expect no text \"…\"", "a text not drawn in the last step"},
    {"sound", 1, 1, &Session::expect_sound, "expect sound NAME", "a sound played during the last step command"},
    {"playing", 1, 1, &Session::expect_playing, "expect playing NAME",
     "a sound heard in the last step's mix, looped or not"},
    {"not", 2, 2, &Session::expect_not_playing, "expect not playing NAME",
     "a sound not heard in the last step's mix"},
    {"ended", 0, 0, &Session::expect_ended, "expect ended", "the game has asked to end the program"},
    {"slot", 1, 1, &Session::expect_slot, "expect slot NAME",
     "the running game is, byte for byte, the game saved in slot NAME"},
};

void Session::list_expectations(std::ostream& out) { list(expectations, out); }

// The dot decides the form: `state_object.coins == 5` is a variable, `room hall` goes to the
// table. A quoted word is never taken as a variable, even with a dot in it.
void Session::expect(Args args) {
  need_game();
  if (!args[0].quoted && args[0].text.find('.') != std::string::npos) {
    if (args.size() != 3) error("malformed line, expected: expect KIND.VAR OP VALUE");
    expect_var(args);
  } else {
    dispatch(expectations, args, "expectation");
  }
}

// Callers build both strings before the outcome is known, so they must be valid for a pass too.
void Session::check(bool passed, const std::string& expected, const std::string& got) {
  if (passed) {
    ++result_.passed;
    return;
  }
  ++result_.failed;
  report("expected " + expected + ", got " + got);
}

// The result refers to the static table, so it stays valid after the call. error throws, which is
// why nothing is returned after it.
const Comparison& Session::comparison(const Word& w) const {
  for (const Comparison& c : comparisons)
    if (!w.quoted && w.text == c.name) return c;
  error("malformed line: the comparison is one of == != < <= > >=, got " + quote(w.text));
}

void Session::expect_room(Args args) {
  const std::string& name = plain(args[0]);
  // Without this check a mistyped room would look like an ordinary failure.
  if (def_.rooms.find(name) < 0) error("unknown room " + quote(name));
  check(world_.room().name == name, "room " + name, world_.room().name);
}

void Session::expect_var(Args args) {
  const VarRef ref = var_ref(args[0]);
  const Comparison& op = comparison(args[1]);
  // value_for is given the variable's name so that it can refuse a number for a sprite, or a
  // sprite for a number, before the two are compared.
  const Given want = value_for(ref.var, args[2]);
  const VarValue got = read(ref);
  bool passed = false;
  if (got.is_sprite) {
    if (op.name != "==" && op.name != "!=") error("a sprite compares only with == or !=");
    // Equality of the sprites has to match what the operator asks: for two different sprites and
    // !=, false == false passes.
    passed = (got.sprite == want.value.sprite) == (op.name == "==");
  } else {
    passed = op.holds(got.number, want.value.number);
  }
  check(passed, ref.name + " " + std::string(op.name) + " " + want.shown, show(def_, got));
}

void Session::expect_count(Args args) {
  const engine::KindId k = kind(args[0]);
  const Comparison& op = comparison(args[1]);
  const double n = number(args[2]);
  const int got = world_.count(k);
  check(op.holds(got, n), "count " + args[0].text + " " + std::string(op.name) + " " + args[2].text,
        std::to_string(got));
}

void Session::expect_text(Args args) {
  const std::string& text = quoted(args[0]);
  // Accepts the text alone or the text, `at` and two numbers. The size is tested before args[1] is
  // read, as that word may not exist.
  if (args.size() != 1 && (args.size() != 4 || plain(args[1]) != "at"))
    error("malformed line, expected: expect text \"…\" [at X Y]");
  const bool at = args.size() == 4;
  const double x = at ? number(args[2]) : 0, y = at ? number(args[3]) : 0;
  const Texts drawn = texts_drawn(world_.canvas()), same = reading(drawn, text);
  // One match is enough when the same text is drawn several times. With a position both axes must
  // lie within half a unit: for `at 100 50`, a text at 100.4 50 passes and one at 100.6 50 does
  // not.
  const bool passed = std::any_of(same.begin(), same.end(), [&](const engine::DrawRecord* r) {
    return !at || (std::abs(r->x - x) <= 0.5 && std::abs(r->y - y) <= 0.5);
  });
  std::string expected = "text " + quote(text);
  if (at) expected += " at " + args[2].text + " " + args[3].text;
  // When the text was drawn in the wrong place, the message shows only where it was; otherwise it
  // shows whatever was drawn.
  check(passed, expected, describe(same.empty() ? drawn : same));
}

void Session::expect_no_text(Args args) {
  if (plain(args[0]) != "text") error("malformed line, expected: expect no text \"…\"");
  const std::string& text = quoted(args[1]);
  const Texts same = reading(texts_drawn(world_.canvas()), text);
  // On a failure the message lists the places where the unwanted text appeared.
  check(same.empty(), "no text " + quote(text), describe(same));
}

engine::SoundId Session::sound(const Word& w) const {
  const std::string& name = plain(w);
  const engine::SoundId id = def_.sounds.find(name);
  if (id == engine::no_sound) error("unknown sound " + quote(name));
  return id;
}

std::string Session::sound_names(const std::vector<engine::SoundId>& sounds) const {
  std::string names;
  for (const engine::SoundId s : sounds) names += (names.empty() ? "" : ", ") + def_.sounds.name(s);
  return names.empty() ? "no sound" : names;
}

void Session::expect_sound(Args args) {
  const engine::SoundId id = sound(args[0]);
  // A sound played several times is named once, in the order of first playing.
  std::vector<engine::SoundId> distinct;
  for (const engine::SoundId s : world_.mixer().played())
    if (std::find(distinct.begin(), distinct.end(), s) == distinct.end()) distinct.push_back(s);
  check(std::find(distinct.begin(), distinct.end(), id) != distinct.end(), "sound " + args[0].text,
        sound_names(distinct));
}

void Session::expect_playing(Args args) { check_playing(args[0], true); }

void Session::expect_not_playing(Args args) {
  if (plain(args[0]) != "playing") error("malformed line, expected: expect not playing NAME");
  check_playing(args[1], false);
}

// Serves both forms, with want telling which. It asks the mixer what is heard, not what was
// played, so a loop begun by an earlier command still counts.
void Session::check_playing(const Word& name, bool want) {
  const engine::SoundId id = sound(name);
  const std::vector<engine::SoundId> heard = world_.mixer().heard();
  const bool playing = std::find(heard.begin(), heard.end(), id) != heard.end();
  check(playing == want, std::string(want ? "" : "not ") + "playing " + name.text,
        heard.empty() ? "no sound playing" : "playing " + sound_names(heard));
}

void Session::expect_ended(Args) { check(world_.ended(), "ended", "the game running"); }

void Session::expect_slot(Args args) {
  const std::string& name = plain(args[0]);
  const std::optional<std::string> saved = world_.read_slot(name);
  if (!saved) {
    // A slot that cannot be read is a failed expectation, not an error, so the script goes on.
    check(false, "the game saved in slot " + name, "no slot " + name);
    return;
  }
  const std::string running = world_.save_state();
  // The lines are views into *saved and running, so both strings must outlive them.
  const std::vector<std::string_view> want = lines_of(*saved), got = lines_of(running);
  size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  // Both texts must end together. If one is only the beginning of the other, i stops at the
  // shorter one's end and that side is shown as "the end".
  const bool same = i == want.size() && i == got.size();
  const auto line = [&](const std::vector<std::string_view>& lines) {
    return i < lines.size() ? quote(lines[i]) : std::string("the end");
  };
  check(same, "the game saved in slot " + name,
        same ? "it" : "a game that differs at its line " + std::to_string(i + 1) + ": " + line(got) +
                          " where the slot has " + line(want));
}

}  // namespace script
