/*
 * Runs a script line by line against a world of its own. run_lines splits a line and dispatch
 * finds its handler in a table, checks the number of words and calls it. Handlers read their words
 * through helpers such as plain, number and var_ref, which throw LineError on a mistake; run_lines
 * catches it, reports the place and stops the script. Steps go through begin_steps and then
 * run_steps, which clear the played sounds and keep the step limit. An include calls run_lines
 * again, with file_ and line_ swapped for its duration.
 */
#include "script/script_session.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <utility>

#include "script/script_files.h"

namespace script {

namespace {

// A line that cannot be run: ends the script.
struct LineError {
  std::string message;
};

// Included files nest no deeper than this: deeper is a file that includes itself.
constexpr size_t include_depth_limit = 16;

// The commands that reach into the game instead of playing it.
bool reaches_into_game(std::string_view command) {
  for (const std::string_view c : {"room", "create", "remove", "set", "debugkeys"})
    if (command == c) return true;
  return false;
}

// Looks at the first word only, so a comment or a quoted text that mentions screenshot does not
// count.
bool takes_screenshots(const std::vector<std::string_view>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](std::string_view text) {
    const SplitLine line = split_line(text);
    return !line.words.empty() && !line.words[0].quoted && line.words[0].text == "screenshot";
  });
}

}  // namespace

// The two numbers bound the words after the command. Handlers may index args up to the lower one
// without a test.
const Session::Command Session::commands[] = {
    {"seed", 1, 1, &Session::seed, "seed N", "fix the random generator"},
    {"start", 0, 0, &Session::start, "start", "start the game at its first room (the title screen)"},
    {"room", 1, 1, &Session::room, "room NAME",
     "start in room NAME as a new game would be there (game state made, hero at 400 256 in a town room)"},
    {"create", 3, 3, &Session::create, "create KIND X Y", "create an instance (its creation handler runs)"},
    {"remove", 1, 1, &Session::remove, "remove KIND", "remove every instance of KIND (or of a group of kinds)"},
    {"set", 2, 2, &Session::set, "set KIND.VAR VALUE",
     "set a variable on every instance of KIND; VALUE: a number, a sprite name or OTHERKIND.VAR"},
    {"down", 1, 1, &Session::down, "down KEY", "hold a key from the next step on"},
    {"up", 1, 1, &Session::up, "up KEY", "let a key go from the next step on"},
    {"press", 1, 1, &Session::press, "press KEY", "down, one step, up"},
    {"hold", 2, 2, &Session::hold, "hold KEY N", "down, N steps, up"},
    {"touch", 2, 2, &Session::touch, "touch X Y", "a touch (or the left mouse button) at a screen position"},
    {"untouch", 0, 0, &Session::untouch, "untouch", "the end of the touch"},
    {"step", 1, 1, &Session::step, "step N", "run N steps"},
    {"expect", 1, 5, &Session::expect, "expect WHAT …", "check the game (the expect lines below)"},
    {"debugkeys", 1, 1, &Session::debugkeys, "debugkeys on|off", "the debug keys (C adds a coin, R clears play flags)"},
    {"screenshot", 1, 1, &Session::screenshot, "screenshot FILE.png", "write the last drawn frame"},
    {"include", 1, 1, &Session::include, "include FILE",
     "run the lines of another script here (FILE relative to this file's folder)"},
};

Session::Session(engine::GameDef& def, std::string_view file, std::ostream& out, const RunOptions& options)
    : def_(def),
      world_(def),
      file_(file),
      out_(out),
      step_limit_(options.step_limit),
      keys_only_(options.keys_only) {
  // The scratch folder must exist before its path is read on the next line. As a member it lasts
  // as long as the session, so a script can load what it saved.
  if (options.save_dir.empty()) scratch_.emplace();
  world_.set_save_dir(options.save_dir.empty() ? scratch_->path() : options.save_dir);
}

void Session::list(std::span<const Command> table, std::ostream& out) {
  for (const Command& c : table) {
    if (std::string_view(c.name) == "expect") continue;  // listed by its forms
    const std::string_view usage = c.usage;
    // Padded by characters, not bytes: a usage may hold "…".
    const auto width = size_t(std::count_if(usage.begin(), usage.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
    // Pads the usage to 30 columns: `step N` has 6 characters and gets 24 blanks. One of 30 or
    // more still gets a single blank.
    out << "  " << usage << std::string(width < 30 ? 30 - width : 1, ' ') << c.help << '\n';
  }
}

void Session::list_commands(std::ostream& out) {
  list(commands, out);
  // Has no table entry, since expect knows this form by its dot; this row exists only for the list
  // and must not be dispatched, as its handler is null.
  const Command var_form = {"", 0, 0, nullptr, "expect KIND.VAR OP VALUE",
                            "a variable of KIND's first instance; VALUE may be OTHERKIND.VAR"};
  list({&var_form, 1}, out);
  list_expectations(out);
}

ScriptResult Session::run(std::string_view text) {
  run_lines(text);
  return result_;
}

void Session::run_lines(std::string_view text) {
  const std::vector<std::string_view> lines = lines_of(text);
  // Only the draw record is needed unless the script takes screenshots, which need the
  // pixels of every frame (pictures painted earlier stay on the canvas).
  if (takes_screenshots(lines)) world_.canvas().set_rasterize(true);
  for (const std::string_view text_line : lines) {
    // Also stops the outer file after an error in an included one, without a second report.
    if (result_.error) break;
    // Raised before the line is read, so that messages count from 1 and comments and empty lines
    // count too.
    ++line_;
    try {
      const SplitLine line = split_line(text_line);
      if (!line.error.empty()) error("malformed line: " + line.error);
      if (!line.words.empty()) dispatch(commands, line.words, "command");
    } catch (const LineError& e) {
      report("error: " + e.message);
      // LineError is not a std::exception, so it needs its own handler; the one below is for what
      // the game or the library throws.
      result_.error = true;
    } catch (const std::exception& e) {
      report(std::string("error: the game failed: ") + e.what());
      result_.error = true;
    }
  }
}

// Serves commands and expectations alike, with what naming the sort in the message. words must
// hold at least one word.
void Session::dispatch(std::span<const Command> table, Args words, const char* what) {
  const Word& name = words[0];
  // The address tells the command table from the expectations. Without that test, --keys-only
  // would also refuse `expect room`, which only looks at the game.
  if (table.data() == commands && keys_only_ && !name.quoted && reaches_into_game(name.text))
    error("`" + name.text + "` is not allowed with --keys-only: the game is played by keys alone");
  for (const Command& c : table) {
    // A quoted name matches nothing and falls through to the unknown message.
    if (name.quoted || name.text != c.name) continue;
    const Args args = words.subspan(1);
    if (args.size() < c.min_args || args.size() > c.max_args)
      error(std::string("malformed line, expected: ") + c.usage);
    (this->*c.run)(args);
    return;
  }
  error(std::string("unknown ") + what + " " + quote(name.text));
}

// ---------------------------------------------------------------- reading words

void Session::error(const std::string& message) const { throw LineError{message}; }

void Session::report(const std::string& message) const {
  out_ << file_ << ':' << line_ << ": " << message;
  // Goes backwards, so the nearest including line is named first and the outermost script last.
  for (auto at = includers_.rbegin(); at != includers_.rend(); ++at) out_ << " (included from " << *at << ')';
  out_ << '\n';
}

const std::string& Session::plain(const Word& w) const {
  if (w.quoted) error("malformed line: unexpected quoted text " + quote(w.text));
  return w.text;
}

const std::string& Session::quoted(const Word& w) const {
  if (!w.quoted) error("malformed line: the text must be in double quotes, got " + w.text);
  return w.text;
}

double Session::number(const Word& w) const {
  const auto v = parse_number(plain(w));
  if (!v) error("malformed line: expected a number, got " + quote(w.text));
  return *v;
}

int64_t Session::step_count(const Word& w) const {
  const double v = number(w);
  if (v < 0 || v != std::floor(v)) error("malformed line: expected a whole number of steps, got " + w.text);
  // The cap comes before the conversion, since a double too large for int64_t has no defined
  // result. With a limit of 10000000, a count of 99999999 becomes 10000001, still one too many.
  return int64_t(std::min(v, double(step_limit_) + 1));  // run_steps refuses more
}

// Keys are tried before the controller, so a name known to both would mean the key. plain has
// already refused a quoted word when w.text is read directly.
Session::Control Session::control(const Word& w) const {
  if (const auto k = engine::key_from_name(plain(w))) return *k;
  if (const auto p = engine::pad_from_name(w.text)) return *p;
  error("unknown key " + quote(w.text));
}

engine::KindId Session::kind(std::string_view name) const {
  const engine::KindId k = def_.kinds.find(name);
  if (k == engine::no_kind) error("unknown kind " + quote(name));
  return k;
}

engine::KindId Session::kind(const Word& w) const { return kind(plain(w)); }

// Splits at the first dot: `ball_object.weight` gives the kind ball_object and the variable
// weight. Nothing before or after the dot is malformed. The names are checked even when no
// instance exists.
Session::VarRef Session::var_ref(const Word& w) const {
  const std::string& t = plain(w);
  const size_t dot = t.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == t.size())
    error("malformed line: expected KIND.VAR, got " + quote(t));
  VarRef ref{kind(std::string_view(t).substr(0, dot)), t, t.substr(dot + 1)};
  if (!kind_has_var(def_, ref.kind, ref.var)) error("unknown variable " + quote(t));
  return ref;
}

Session::Given Session::value_for(std::string_view var, const Word& w) {
  const std::string& t = plain(w);
  Given given{{}, t};
  // A number is tried first because 1.5 has a dot as well and would be taken for KIND.VAR.
  if (const auto n = parse_number(t)) {
    given.value.number = *n;
  } else if (t.find('.') != std::string::npos) {
    given.value = read(var_ref(w));
    // A failure then shows the source and its value, as in `state_object.coins (5)`.
    given.shown += " (" + show(def_, given.value) + ")";
  } else if (is_sprite_var(var)) {
    given.value = {true, 0, def_.sprites.find(t)};
    if (given.value.sprite == engine::no_sprite) error("unknown sprite " + quote(t));
  } else {
    error("malformed line: expected a number or KIND.VAR, got " + quote(t));
  }
  // The branches above go by how the word looks. This catches what they let through: a number for
  // a sprite, or another kind's variable of the wrong type.
  if (given.value.is_sprite != is_sprite_var(var))
    error(is_sprite_var(var) ? "sprite takes a sprite name or KIND.sprite, got " + quote(t)
                             : "a sprite is not a number: " + quote(t));
  return given;
}

VarValue Session::read(const VarRef& ref) {
  // A kind with no instance reads 0 (and no sprite), as the game's own code does.
  engine::Instance* inst = world_.first(ref.kind);
  const auto v = inst ? read_var(*inst, ref.var) : std::nullopt;
  // The same default covers an instance that does not have the variable.
  return v.value_or(VarValue{is_sprite_var(ref.var), 0, engine::no_sprite});
}

// ---------------------------------------------------------------- setting up

void Session::seed(Args args) {
  const double n = number(args[0]);
  // The bound is 2 to the 64th, the first value that no longer fits the uint64_t below.
  if (n < 0 || n != std::floor(n) || n >= 18446744073709551616.0)
    error("malformed line: the seed is a whole number from 0, got " + args[0].text);
  world_.random().reseed(uint64_t(n));
}

void Session::start(Args) {
  if (def_.rooms.size() == 0) error("the game has no rooms");
  world_.start();
  running_ = true;
  // `debugkeys` may come before the game is started, so the setting is applied again here.
  apply_debug_keys();
}

void Session::room(Args args) {
  // A failure throws before running_ is set, so an unknown room does not count as a running game.
  if (!world_.start_in(plain(args[0]))) error("unknown room " + quote(args[0].text));
  running_ = true;
  apply_debug_keys();
}

void Session::create(Args args) {
  const engine::KindId k = kind(args[0]);
  const double x = number(args[1]), y = number(args[2]);
  // Comes after the words are read, so a mistyped kind or number is reported first.
  need_game();
  if (!world_.create(k, x, y)) error("cannot create " + quote(args[0].text) + ": it is a group of kinds");
}

void Session::remove(Args args) {
  const engine::KindId k = kind(args[0]);
  need_game();
  world_.destroy_all(k);
}

void Session::set(Args args) {
  const VarRef target = var_ref(args[0]);
  // Read once before the loop: with `set ball_object.x ball_object.x` every ball gets the first
  // ball's x, whatever the loop has written by then.
  const Given given = value_for(target.var, args[1]);
  need_game();
  // With no instance of the kind this does nothing, and it is no error.
  for (engine::Instance* inst : world_.all(target.kind)) write_var(*inst, target.var, given.value);
}

void Session::debugkeys(Args args) {
  const std::string& v = plain(args[0]);
  if (v != "on" && v != "off") error("malformed line, expected: debugkeys on|off");
  // Until this line runs the setting is empty, and apply_debug_keys leaves the global alone.
  debug_keys_ = v == "on";
  apply_debug_keys();
}

void Session::screenshot(Args args) {
  const std::string& path = plain(args[0]);
  need_game();
  if (!engine::write_png(path, world_.canvas().image())) error("cannot write " + quote(path));
}

void Session::include(Args args) {
  // Tested before the new entry is added, so sixteen nested includes work and the seventeenth is
  // refused.
  if (includers_.size() == include_depth_limit) error("includes nest too deep: does a file include itself?");
  // Uses the current file's folder, so a nested include starts from the included file and not from
  // the first script. An absolute path replaces the folder.
  const std::string path = (std::filesystem::path(file_).parent_path() / plain(args[0])).string();
  std::string text;
  if (!read_script_file(path, text)) error("cannot read " + quote(path));
  // Must be recorded before file_ and line_ are swapped, or it would name the included file.
  includers_.push_back(file_ + ':' + std::to_string(line_));
  const std::string outer_file = std::exchange(file_, path);
  // Zero, because run_lines adds one before it reads the first line.
  const int outer_line = std::exchange(line_, 0);
  run_lines(text);
  // Reached after a script error too, since run_lines catches it. The position is restored so that
  // later messages name the outer file again.
  file_ = outer_file;
  line_ = outer_line;
  includers_.pop_back();
}

// ---------------------------------------------------------------- driving the game

void Session::set_down(Control c, bool down) {
  // A Control holds either a key or a controller input, and the two have separate calls.
  engine::Input& in = world_.input();
  if (const auto* k = std::get_if<engine::Key>(&c))
    down ? in.key_down(*k) : in.key_up(*k);
  else
    down ? in.pad_down(std::get<engine::Pad>(c)) : in.pad_up(std::get<engine::Pad>(c));
}

void Session::down(Args args) { set_down(control(args[0]), true); }
void Session::up(Args args) { set_down(control(args[0]), false); }

void Session::press(Args args) {
  const Control c = control(args[0]);
  // Comes before the key goes down: with no game running it throws, and the key is not left held.
  begin_steps();
  set_down(c, true);
  run_steps(1);
  // Released after the step, so the game meets the release in the next step that runs, not within
  // this command.
  set_down(c, false);
}

void Session::hold(Args args) {
  const Control c = control(args[0]);
  // A bad count throws here, before the input or the played sounds are changed. With 0 the key
  // goes down and up without a step between.
  const int64_t n = step_count(args[1]);
  begin_steps();
  set_down(c, true);
  run_steps(n);
  set_down(c, false);
}

// Both touch commands use finger 0, so a script has one touch at a time.
void Session::touch(Args args) { world_.input().touch_down(0, number(args[0]), number(args[1])); }
void Session::untouch(Args) { world_.input().touch_up(0); }

void Session::step(Args args) {
  const int64_t n = step_count(args[0]);
  begin_steps();
  run_steps(n);
}

void Session::need_game() const {
  if (!running_) error("no game is running: begin with `start` or `room NAME`");
}

void Session::begin_steps() {
  need_game();
  // Empties the list that `expect sound` reads, so it holds only what the coming steps play.
  world_.mixer().clear_played();
}

void Session::run_steps(int64_t n) {
  // The limit covers the whole script with its includes. With a limit of 100 and 99 steps run,
  // `step 2` is refused outright and runs neither step. Subtracting keeps the sum from
  // overflowing.
  if (n > step_limit_ - steps_run_)
    error("more than " + std::to_string(step_limit_) + " steps in one script");
  steps_run_ += n;
  for (int64_t i = 0; i < n; ++i) {
    apply_debug_keys();  // a restart in the step before cleared it with the other globals
    world_.step();
  }
}

void Session::apply_debug_keys() {
  // Three cases: not set by the script leaves the global alone, on writes 1 and off writes 0.
  if (debug_keys_) world_.globals()["debugkeys"] = *debug_keys_ ? 1 : 0;
}

}  // namespace script
