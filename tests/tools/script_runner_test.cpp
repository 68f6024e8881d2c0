/*
 * Checks the script language by running small scripts against a test game and reading back the
 * counts, the error flag and the printed text. Most tests pass a script to expect_passes, which
 * wants silence and an exact number of passed expectations. The tables of failures and errors
 * compare whole messages instead, so any change of wording in the runner must be made here too.
 * Each run builds its own runner, so no game state passes from one script to the next.
 */
#include "script/script_runner.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/script_test_game.h"

namespace {

struct Outcome {
  script::ScriptResult result;
  std::string output;
};

// The fixed name t.script is what messages begin with, followed by the line number within the
// text.
Outcome run(const std::string& text, int64_t step_limit = script::ScriptRunner::default_step_limit) {
  std::ostringstream out;
  script::ScriptRunner runner(script_test::game(), out, step_limit);
  const script::ScriptResult result = runner.run(text, "t.script");
  return {result, out.str()};
}

// A script in which every expectation should pass.
void expect_passes(const std::string& text, int expectations) {
  const Outcome o = run(text);
  EXPECT_EQ(o.output, "");
  // The exact count catches an expectation that was skipped without a message; adding an expect
  // line to a script means raising its number.
  EXPECT_EQ(o.result.passed, expectations);
  EXPECT_EQ(o.result.failed, 0);
  EXPECT_FALSE(o.result.error);
}

// A set through a kind or group writes to every instance, while a read takes the first one. So
// after the block's weight becomes 2.5, thing_base.weight still reads 7 from the ball. A value may
// also be another variable: ball_object.x takes the block's 2.5. The final start replaces the
// yard's game with a new one in the hall, where no state_object exists.
TEST(ScriptRunner, RoomsInstancesAndVariables) {
  expect_passes(R"(
room yard
expect room yard
expect state_object.coins == 5      # the new game's state
expect count ball_object == 1
create block_object 30 40
expect count thing_base == 2
expect block_object.x == 30
expect block_object.y == 40
set thing_base.weight 7             # every member of the group
expect block_object.weight == 7
set block_object.weight 2.5
expect thing_base.weight == 7       # the first instance: the placed ball
set ball_object.x block_object.weight
expect ball_object.x == block_object.weight
set ball_object.sprite flat_sprite
expect ball_object.sprite == flat_sprite
expect ball_object.sprite != ball_sprite
set block_object.sprite ball_object.sprite
expect block_object.sprite == flat_sprite
expect dice_object.roll == 0        # no dice: reads 0
set dice_object.roll 4              # no dice: changes nothing
expect count dice_object == 0
start
expect room hall
expect count state_object == 0
expect count keys_object <= 1
)",
                17);
}

TEST(ScriptRunner, RemoveTakesEveryInstanceOfAKindOrGroupAtOnce) {
  // Two blocks are placed so that a removal that stops at the first would leave a count of 1.
  // Removing the group then takes the ball and the new block together, and the step at the end
  // shows that neither comes back.
  expect_passes(R"(
room yard
create block_object 30 40
create block_object 50 40
remove block_object
expect count block_object == 0
expect count ball_object == 1       # another kind of the same group stays
create block_object 30 40
remove thing_base
expect count thing_base == 0
remove dice_object                  # none there: nothing happens
step 1
expect count thing_base == 0
)",
                4);
}

TEST(ScriptRunner, BuiltInVariablesAreSetAndRead) {
  // In this order: direction needs the speed set before it.
  const char* const cases[][2] = {
      {"x", "3.5"},      {"y", "-2"},         {"gravity", "0.2"}, {"frame", "1"},
      {"image_speed", "0.5"}, {"depth", "-10"}, {"alpha", "0.25"}, {"timer0", "12"},
      {"timer11", "3"},  {"visible", "0"},    {"hspeed", "1.25"}, {"vspeed", "-3"},
      {"speed", "4"},    {"direction", "90"},
  };
  std::string text = "room yard\n";
  // Each value is read back right after it is set, because later entries change earlier ones:
  // setting speed and direction alters hspeed and vspeed. timer0 and timer11 are the two ends of
  // the timer range; timer12 is an unknown variable in the error table.
  for (const auto& [var, value] : cases)
    text += std::string("set ball_object.") + var + " " + value + "\nexpect ball_object." + var +
            " == " + value + "\n";
  expect_passes(text, int(std::size(cases)));
}

TEST(ScriptRunner, MotionAndAnimationFollowTheSteps) {
  // Direction 90 points up and y grows downwards, so speed 4 becomes vspeed -4 and three steps
  // take 12 off y. The frame advances by 3 * 0.5 = 1.5. The tolerance applies to ordering too: 1.5
  // passes as >= 1.5000000001.
  expect_passes(R"(
room yard
set ball_object.speed 4
set ball_object.direction 90
expect ball_object.vspeed == -4
expect ball_object.hspeed == 0
set ball_object.image_speed 0.5
step 3
expect ball_object.y == -2
expect ball_object.frame == 1.5
expect ball_object.frame == 1.5000000001   # within the shared tolerance
expect ball_object.frame >= 1.5000000001
expect ball_object.frame < 1.6
)",
                7);
}

TEST(ScriptRunner, KeysAndTouches) {
  // Both press and hold let go of the key after their last step, so a release is counted one step
  // later. Fire and ctrl feed the same counters: held is 1 after the press, 1 + 5 = 6 after hold
  // ctrl 5, and 6 + 2 = 8 after down fire with two steps. The touch at 50 50 leaves taps at 1.
  expect_passes(R"(
room hall
press fire
expect keys_object.fire_presses == 1
expect keys_object.fire_held == 1
step 1
expect keys_object.fire_releases == 1
hold ctrl 5
expect keys_object.fire_presses == 2
expect keys_object.fire_held == 6
step 1
expect keys_object.fire_releases == 2
down fire
expect keys_object.fire_presses == 2        # seen in the next step
step 2
expect keys_object.fire_presses == 3
expect keys_object.fire_held == 8
up fire
step 1
expect keys_object.fire_releases == 3
touch 5 5
step 1
expect keys_object.taps == 1
untouch
step 1
expect keys_object.untaps == 1
touch 50 50                                 # outside its box
step 1
untouch
step 1
expect keys_object.taps == 1
press enter
expect room yard
)",
                14);
}

TEST(ScriptRunner, TextsOfTheLastStep) {
  // A text matches only as a whole, with its blanks counted: one blank for two, or an extra one at
  // the end, is another text. Positions may be off by half a unit, as 100.5 49.5 shows; the
  // failure table has 100 51 refused for being off by one. The raw string leaves \" and \n for the
  // script parser to decode.
  expect_passes(R"(
room hall
step 1
expect text "HELLO  WORLD"
expect text "HELLO  WORLD" at 100 50
expect text "HELLO  WORLD" at 100.5 49.5
expect text "SCORE #1" at 400 20           # a # inside quotes is text
expect text "SAY \"HI\"\nBYE" at 400 40
expect no text "HELLO WORLD"
expect no text "HELLO  WORLD "
expect no text "SCORE"
)",
                8);
}

TEST(ScriptRunner, SoundsOfTheLastStepCommand) {
  // What counts is every step of the latest command that steps, so create leaves the record alone,
  // while step and hold begin a new one.
  expect_passes(R"(
room hall
create beeper_object 0 0
step 3
expect sound ping_sound
create label_object 0 0
expect sound ping_sound                    # still the last step command
create beeper_object 0 0
hold fire 3
expect sound ping_sound
)",
                3);
  // The extra step 1 replaces the record of step 3, so the ping heard earlier no longer counts.
  const Outcome later = run("room hall\ncreate beeper_object 0 0\nstep 3\nstep 1\nexpect sound ping_sound\n");
  EXPECT_EQ(later.output, "t.script:5: expected sound ping_sound, got no sound\n");
  // A press lasts one step, which is too short for the beeper to have played.
  const Outcome early = run("room hall\ncreate beeper_object 0 0\npress fire\nexpect sound ping_sound\n");
  EXPECT_EQ(early.result.failed, 1);
}

// ping_sound lasts 0.065 s: it sounds in the mix of the step that plays it and of the three
// after; a loop sounds until it is stopped.
TEST(ScriptRunner, SoundsPlayingInTheLastStep) {
  // The beeper plays in its third step. With the three steps after it, ping_sound is still in the
  // mix at step 6 and gone at step 7, which is why the script steps 3, 3 and 1. The hummer's sound
  // is a loop: it outlasts 1000 steps and ends when fire is pressed.
  expect_passes(R"(
room hall
expect not playing ping_sound
create beeper_object 0 0
step 3
expect playing ping_sound
step 3
expect playing ping_sound
step 1
expect not playing ping_sound
create hummer_object 0 0
step 1000
expect playing buzz_sound
press fire
expect not playing buzz_sound
)",
                6);
}

TEST(ScriptRunner, EndingTheGame) {
  // After the game has ended the script can still be asked about it.
  expect_passes("room hall\npress escape\nexpect ended\n", 1);
}

TEST(ScriptRunner, DebugKeysAreOffUntilTurnedOnAndOutliveARestart) {
  // The counter tells whether c was heeded: it stays 0 before debugkeys on, and it stays 1 after
  // debugkeys off. Key r resets the counter but not the switch, so the next c counts again from 0
  // to 1.
  expect_passes(R"(
room hall
press c
expect keys_object.debug_coins == 0
debugkeys on
press c
expect keys_object.debug_coins == 1
press r                                    # a restart clears the game-wide values
expect keys_object.debug_coins == 0
press c
expect keys_object.debug_coins == 1
debugkeys off
press c
expect keys_object.debug_coins == 1
)",
                5);
  // The switch can be set before any game runs, and start keeps it.
  expect_passes("debugkeys on\nstart\npress c\nexpect keys_object.debug_coins == 1\n", 1);
}

TEST(ScriptRunner, SeedFixesTheRandomNumbers) {
  // The expectation is a probe meant to fail: its message carries the number rolled, so comparing
  // two outputs compares two rolls.
  auto roll = [](const std::string& seed) {
    return run(seed + "room hall\ncreate dice_object 0 0\nexpect dice_object.roll == 0\n").output;
  };
  // Without a seed command the rolls still repeat from run to run.
  EXPECT_EQ(roll(""), roll(""));
  EXPECT_EQ(roll("seed 7\n"), roll("seed 7\n"));
  EXPECT_NE(roll("seed 7\n"), roll("seed 8\n"));
}

// The pixels of a PNG file as RGBA, row by row; empty when it cannot be read.
std::vector<uint8_t> read_png(const std::string& path, png_uint_32& width) {
  png_image png{};
  // libpng's simplified interface needs the version set before reading begins. The format is
  // chosen between the two calls, since both the buffer size and the conversion depend on it.
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
  // A row stride of 0 means tightly packed rows, which the index arithmetic of the screenshot test
  // relies on. The width is stored only on success.
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) return {};
  width = png.width;
  return pixels;
}

TEST(ScriptRunner, ScreenshotWritesTheLastFrame) {
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "script_runner_shots";
  std::filesystem::create_directories(dir);
  const std::filesystem::path shot = dir / "hall.png";
  // A picture left by an earlier run would otherwise hide a screenshot command that writes
  // nothing.
  std::filesystem::remove(shot);
  expect_passes("room hall\nstep 1\nscreenshot " + shot.string() + "\n", 0);
  png_uint_32 width = 0;
  const std::vector<uint8_t> pixels = read_png(shot.string(), width);
  // Must stop the test on a mismatch: after a failed read the width is still 0 and the vector is
  // empty, so the lookups below would run past its end.
  ASSERT_EQ(width, 800u);
  // Four bytes per pixel with red first: pixel 5, 5 is at (5 * 800 + 5) * 4 = 16020.
  auto red_at = [&](size_t x, size_t y) { return pixels[(y * width + x) * 4]; };
  EXPECT_EQ(red_at(5, 5), 255);     // the keys_object's white box at 0 0
  EXPECT_EQ(red_at(100, 100), 0);   // the room's black

  // The folder named missing is never created, so the file cannot be opened for writing. This is
  // an error that stops the script, not a failed expectation.
  const Outcome bad = run("room hall\nstep 1\nscreenshot " + (dir / "missing" / "x.png").string() + "\n");
  EXPECT_TRUE(bad.result.error);
  EXPECT_NE(bad.output.find("t.script:3: error: cannot write"), std::string::npos) << bad.output;
}

TEST(ScriptRunner, CommentsBlankLinesAndLineEndings) {
  // One script covers a comment line, an empty line, a line of blanks, a carriage return before
  // the newline, a leading tab, a trailing comment and a last line with no newline.
  expect_passes("# only a comment\n\n   \nroom hall\r\n\texpect room hall   # trailing\r\nstep 1", 1);
}

TEST(ScriptRunner, FailuresAreReportedAndTheRunGoesOn) {
  // Each message repeats the expectation and then says what was found. A variable on the right
  // shows its value in brackets, as in block_object.x (3), and a kind with no instance reads as no
  // sprite. The tolerance works against !=: 10.0000001 is near enough to 10 to count as equal, so
  // that line fails.
  const char* const cases[][2] = {
      {"room hall\nstep 1\nexpect keys_object.fire_presses == 2",
       "t.script:3: expected keys_object.fire_presses == 2, got 0"},
      {"room yard\nexpect room hall", "t.script:2: expected room hall, got yard"},
      {"room yard\nexpect count ball_object > 1", "t.script:2: expected count ball_object > 1, got 1"},
      {"room yard\nexpect ball_object.x < 10", "t.script:2: expected ball_object.x < 10, got 10"},
      {"room yard\nexpect ball_object.x != 10.0000001",
       "t.script:2: expected ball_object.x != 10.0000001, got 10"},
      {"room yard\ncreate block_object 3 0\nexpect ball_object.x == block_object.x",
       "t.script:3: expected ball_object.x == block_object.x (3), got 10"},
      {"room yard\nexpect ball_object.sprite == flat_sprite",
       "t.script:2: expected ball_object.sprite == flat_sprite, got ball_sprite"},
      {"room yard\nexpect block_object.sprite == ball_object.sprite",
       "t.script:2: expected block_object.sprite == ball_object.sprite (ball_sprite), got no sprite"},
      {"room hall\nstep 1\nexpect text \"HELLO  WORLD\" at 100 51",
       "t.script:3: expected text \"HELLO  WORLD\" at 100 51, got \"HELLO  WORLD\" at 100 50"},
      {"room hall\nstep 1\nexpect text \"HELLO\"",
       "t.script:3: expected text \"HELLO\", got \"HELLO  WORLD\" at 100 50, \"SCORE #1\" at 400 20, "
       "\"SAY \\\"HI\\\"\\nBYE\" at 400 40"},
      {"room yard\nstep 1\nexpect text \"HELLO\"", "t.script:3: expected text \"HELLO\", got no text"},
      {"room hall\nstep 1\nexpect no text \"SCORE #1\"",
       "t.script:3: expected no text \"SCORE #1\", got \"SCORE #1\" at 400 20"},
      {"room hall\ncreate beeper_object 0 0\nstep 3\nexpect sound buzz_sound",
       "t.script:4: expected sound buzz_sound, got ping_sound"},
      {"room hall\ncreate beeper_object 0 0\nstep 3\nexpect playing buzz_sound",
       "t.script:4: expected playing buzz_sound, got playing ping_sound"},
      {"room hall\ncreate hummer_object 0 0\nstep 1\nexpect not playing buzz_sound",
       "t.script:4: expected not playing buzz_sound, got playing buzz_sound"},
      {"room hall\nexpect playing ping_sound", "t.script:2: expected playing ping_sound, got no sound playing"},
      {"room hall\nexpect ended", "t.script:2: expected ended, got the game running"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    // A count is never below 0, so the added line passes in any room and proves that the run went
    // on.
    const Outcome o = run(std::string(text) + "\nexpect count keys_object >= 0\n");
    EXPECT_EQ(o.output, std::string(message) + "\n");
    EXPECT_EQ(o.result.failed, 1);
    EXPECT_EQ(o.result.passed, 1);  // the line after the failure ran
    EXPECT_FALSE(o.result.error);
  }
}

TEST(ScriptRunner, ErrorsStopTheScript) {
  // An error is a line that cannot be carried out, as opposed to an expectation that is not met.
  // An unknown room, sound, kind or variable is therefore an error even inside an expect line. The
  // first argument can be at fault before any game exists, but create and remove need one running.
  // The case with 10000001 steps is one above the default limit.
  const char* const cases[][2] = {
      {"frobnicate", "t.script:1: error: unknown command \"frobnicate\""},
      {"room cellar", "t.script:1: error: unknown room \"cellar\""},
      {"room \"hall\"", "t.script:1: error: malformed line: unexpected quoted text \"hall\""},
      {"create keys_object 0 0", "t.script:1: error: no game is running: begin with `start` or `room NAME`"},
      {"seed -3", "t.script:1: error: malformed line: the seed is a whole number from 0, got -3"},
      {"room hall\ncreate ghost_object 0 0", "t.script:2: error: unknown kind \"ghost_object\""},
      {"room hall\ncreate thing_base 0 0", "t.script:2: error: cannot create \"thing_base\": it is a group of kinds"},
      {"remove keys_object", "t.script:1: error: no game is running: begin with `start` or `room NAME`"},
      {"room hall\nremove ghost_object", "t.script:2: error: unknown kind \"ghost_object\""},
      {"room hall\ncreate keys_object 0", "t.script:2: error: malformed line, expected: create KIND X Y"},
      {"room hall\ncreate keys_object 0 zero", "t.script:2: error: malformed line: expected a number, got \"zero\""},
      {"room hall\nset keys_object.luck 3", "t.script:2: error: unknown variable \"keys_object.luck\""},
      {"room hall\nset .x 3", "t.script:2: error: malformed line: expected KIND.VAR, got \".x\""},
      {"room hall\nset keys_object.x frog",
       "t.script:2: error: malformed line: expected a number or KIND.VAR, got \"frog\""},
      {"room yard\nset ball_object.sprite no_sprite_here", "t.script:2: error: unknown sprite \"no_sprite_here\""},
      {"room yard\nset ball_object.sprite 3",
       "t.script:2: error: sprite takes a sprite name or KIND.sprite, got \"3\""},
      {"room yard\nset ball_object.x ball_object.sprite",
       "t.script:2: error: a sprite is not a number: \"ball_object.sprite\""},
      {"room hall\npress shift", "t.script:2: error: unknown key \"shift\""},
      {"room hall\ndown", "t.script:2: error: malformed line, expected: down KEY"},
      {"room hall\nstep", "t.script:2: error: malformed line, expected: step N"},
      {"room hall\nstep 2.5", "t.script:2: error: malformed line: expected a whole number of steps, got 2.5"},
      {"room hall\nhold fire -1", "t.script:2: error: malformed line: expected a whole number of steps, got -1"},
      {"room hall\nstep 10000001", "t.script:2: error: more than 10000000 steps in one script"},
      {"room hall\ndebugkeys maybe", "t.script:2: error: malformed line, expected: debugkeys on|off"},
      {"room hall\nexpect frogs", "t.script:2: error: unknown expectation \"frogs\""},
      {"room hall\nexpect room cellar", "t.script:2: error: unknown room \"cellar\""},
      {"room hall\nexpect sound boom_sound", "t.script:2: error: unknown sound \"boom_sound\""},
      {"room hall\nexpect playing boom_sound", "t.script:2: error: unknown sound \"boom_sound\""},
      {"room hall\nexpect not playing", "t.script:2: error: malformed line, expected: expect not playing NAME"},
      {"room hall\nexpect not heard ping_sound",
       "t.script:2: error: malformed line, expected: expect not playing NAME"},
      {"room hall\nexpect keys_object.timer12 == 0", "t.script:2: error: unknown variable \"keys_object.timer12\""},
      {"room hall\nexpect keys_object.x =< 3",
       "t.script:2: error: malformed line: the comparison is one of == != < <= > >=, got \"=<\""},
      {"room hall\nexpect keys_object.x == 1 2", "t.script:2: error: malformed line, expected: expect KIND.VAR OP VALUE"},
      {"room yard\nexpect ball_object.sprite < ball_sprite", "t.script:2: error: a sprite compares only with == or !="},
      {"room hall\nexpect count keys_object == many", "t.script:2: error: malformed line: expected a number, got \"many\""},
      {"room hall\nexpect text HELLO", "t.script:2: error: malformed line: the text must be in double quotes, got HELLO"},
      {"room hall\nexpect text \"HELLO", "t.script:2: error: malformed line: unterminated quoted text"},
      {"room hall\nexpect text \"HELLO\"x", "t.script:2: error: malformed line: quoted text must be followed by a blank"},
      {"room hall\nexpect te\"xt\"", "t.script:2: error: malformed line: a quote inside a word"},
      {"room hall\nexpect text \"A\" near 1 2", "t.script:2: error: malformed line, expected: expect text \"…\" [at X Y]"},
      {"room hall\nexpect no text", "t.script:2: error: malformed line, expected: expect no text \"…\""},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    // The two added lines would pass if the script went on, so a sum of 0 shows that it stopped at
    // the error.
    const Outcome o = run(std::string(text) + "\nroom hall\nexpect room hall\n");
    EXPECT_EQ(o.output, std::string(message) + "\n");
    EXPECT_TRUE(o.result.error);
    EXPECT_EQ(o.result.passed + o.result.failed, 0);  // nothing after the error ran
  }
}

TEST(ScriptRunner, StepLimitCoversTheWholeScript) {
  const Outcome o = run("room hall\nstep 6\nhold fire 4\nstep 1\n", 10);
  EXPECT_EQ(o.output, "t.script:4: error: more than 10 steps in one script\n");
  EXPECT_TRUE(o.result.error);
}

}  // namespace
