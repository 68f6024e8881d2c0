#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/world.h"
#include "script/scratch_dir.h"
#include "script/script_line.h"
#include "script/script_runner.h"
#include "script/script_vars.h"

namespace script {

struct Comparison;

// One run of one script on its own world: reads the lines, carries out each command,
// counts the expectations. Commands that set things up and drive the game are in
// script_session.cpp, the expectations in script_expect.cpp.
class Session {
 public:
  // Saves go to the options' save folder, or to a scratch folder of the session's own.
  Session(engine::GameDef& def, std::string_view file, std::ostream& out, const RunOptions& options);
  ScriptResult run(std::string_view text);

  // Every command of the language, one line each, for --help.
  static void list_commands(std::ostream& out);

 private:
  using Args = std::span<const Word>;
  using Handler = void (Session::*)(Args);
  struct Command {
    const char* name;
    size_t min_args, max_args;
    Handler run;
    const char* usage;
    const char* help;  // what it does, in one line
  };
  // A variable named KIND.VAR, known to exist for the kind.
  struct VarRef {
    engine::KindId kind;
    std::string name;  // as written
    std::string var;
  };
  // What `down`, `up`, `press` and `hold` act on: a key, or the controller's stick or button.
  using Control = std::variant<engine::Key, engine::Pad>;
  // A value given in a script line, with how the line wrote it.
  struct Given {
    VarValue value;
    std::string shown;
  };

  static const Command commands[];
  static const Command expectations[];
  static void list(std::span<const Command> table, std::ostream& out);
  static void list_expectations(std::ostream& out);

  void dispatch(std::span<const Command> table, Args words, const char* what);

  // ---- setting up and driving the game
  void seed(Args);
  void start(Args);
  void room(Args);
  void create(Args);
  void remove(Args);
  void set(Args);
  void down(Args);
  void up(Args);
  void press(Args);
  void hold(Args);
  void touch(Args);
  void untouch(Args);
  void step(Args);
  void debugkeys(Args);
  void screenshot(Args);
  void include(Args);
  void run_lines(std::string_view text);

  // ---- expectations
  void expect(Args);
  void expect_room(Args);
  void expect_var(Args);
  void expect_count(Args);
  void expect_text(Args);
  void expect_no_text(Args);
  void expect_sound(Args);
  void expect_playing(Args);
  void expect_not_playing(Args);
  void check_playing(const Word& name, bool want);
  engine::SoundId sound(const Word& w) const;
  std::string sound_names(const std::vector<engine::SoundId>& sounds) const;
  void expect_ended(Args);
  void expect_slot(Args);
  const Comparison& comparison(const Word& w) const;
  void check(bool passed, const std::string& expected, const std::string& got);

  // ---- reading the words of a line (each stops the run with an error when it cannot)
  [[noreturn]] void error(const std::string& message) const;
  // Writes `FILE:LINE: message` for the current line, followed by the lines that included
  // its file.
  void report(const std::string& message) const;
  const std::string& plain(const Word& w) const;
  const std::string& quoted(const Word& w) const;
  double number(const Word& w) const;
  int64_t step_count(const Word& w) const;
  Control control(const Word& w) const;
  void set_down(Control c, bool down);
  engine::KindId kind(const Word& w) const;
  engine::KindId kind(std::string_view name) const;
  VarRef var_ref(const Word& w) const;
  // A number, a sprite name (for the sprite variable) or OTHERKIND.VAR, for `var`.
  Given value_for(std::string_view var, const Word& w);
  VarValue read(const VarRef& ref);

  // ---- running steps
  void need_game() const;
  void begin_steps();  // a step, press or hold command: the sound record starts afresh
  void run_steps(int64_t n);
  void apply_debug_keys();

  engine::GameDef& def_;
  std::optional<ScratchDir> scratch_;  // the run's own save slots, unless a folder was given
  engine::World world_;
  std::string file_;  // the file whose line runs now
  std::ostream& out_;
  int line_ = 0;
  std::vector<std::string> includers_;  // FILE:LINE of each `include` under way, outermost first
  ScriptResult result_;
  bool running_ = false;             // a game was started with `start` or `room`
  std::optional<bool> debug_keys_;   // as the last `debugkeys` command set it
  int64_t step_limit_;
  bool keys_only_;
  int64_t steps_run_ = 0;
};

}  // namespace script
