/*
 * Times the radio in the bare yard by running it step by step and noting the step at which each
 * sound or note picture first appears. The tune is read from the mixer's record of played sounds,
 * the pictures from the instances in the world. A last test creates note pictures directly to see
 * that both choices occur.
 */
#include <map>
#include <vector>

#include "core/scenery/radio.h"
#include "core/town_melody.h"
#include "scenery_fixture.h"

namespace scenery_test {
namespace {

using coinville::music_object;
using coinville::radio_object;

class Radio : public Scenery {
 protected:
  // The yard has not stepped yet when the radio is put in, so step 1 of each test is also the
  // radio's first.
  void SetUp() override {
    open_yard();
    radio = static_cast<radio_object*>(create("radio_object", 300, 288));
  }

  // The note sound played in the last step, or "".
  std::string note_played() {
    for (int n = 1; n <= 9; ++n) {
      const std::string name = "music" + std::to_string(n) + "_sound";
      if (times_played(name) > 0) return name;
    }
    return "";
  }

  radio_object* radio = nullptr;
};

TEST_F(Radio, PlaysTheTuneANoteEvery20StepsAndStartsAgainAfterTheLast) {
  std::vector<int> note_steps;
  std::vector<std::string> notes;
  for (int s = 1; s <= 20 * 34; ++s) {
    // Without clearing, a note from an earlier step would still count as played and be recorded
    // again.
    world.mixer().clear_played();
    steps();
    const std::string note = note_played();
    if (note.empty()) continue;
    note_steps.push_back(s);
    notes.push_back(note);
  }
  ASSERT_EQ(notes.size(), 34u);
  EXPECT_EQ(note_steps[0], 20);
  EXPECT_EQ(note_steps[1], 40);
  EXPECT_EQ(note_steps[2], 60);
  for (size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(note_steps[i], 20 * int(i + 1));
    // The tune has 32 notes, so the 33rd and 34th (i = 32 and 33) must be sounds 0 and 1 again.
    EXPECT_EQ(notes[i], coinville::town_melody::sound_at(int(i % 32))) << i;
  }
  EXPECT_EQ(radio->musicplay, 2);  // two notes into its second round
}

TEST_F(Radio, SendsUpANotePictureEvery50StepsThatStays30Steps) {
  std::vector<int> made;
  std::map<engine::InstanceId, int> born;
  for (int s = 1; s <= 400; ++s) {
    steps();
    for (engine::Instance* note : world.all(engine::kind_id<music_object>())) {
      // A picture stays for many steps; its id tells whether it is new, so its birth step is
      // stored once.
      if (born.contains(note->id())) continue;
      born[note->id()] = s;
      made.push_back(s);
      const auto* m = static_cast<music_object*>(note);
      // Somewhere in the box above the radio, with its picture by its choice.
      EXPECT_GE(note->x, 300 - 30);
      EXPECT_LT(note->x, 300 + 30);
      EXPECT_GE(note->y, 288 - 70);
      EXPECT_LT(note->y, 288 - 40);
      ASSERT_TRUE(m->musicselect == 1 || m->musicselect == 2);
      EXPECT_TRUE(note->shows(m->musicselect == 1 ? "music1_sprite" : "music2_sprite"));
      EXPECT_EQ(note->image_speed, 0.1);
    }
    // Each lives for 30 steps: at most one is up at a time.
    for (engine::Instance* note : world.all(engine::kind_id<music_object>()))
      EXPECT_LT(s - born[note->id()], 30) << "made at " << born[note->id()];
    EXPECT_LE(count<music_object>(), 1);
  }
  // The first comes at step 10 and the rest 50 apart; the next would be at 410, past the 400 steps
  // run.
  EXPECT_EQ(made, (std::vector<int>{10, 60, 110, 160, 210, 260, 310, 360}));
}

TEST_F(Radio, BothPicturesComeUp) {
  int singles = 0, pairs = 0;
  for (int s = 0; s < 40; ++s) {
    music_object* note = static_cast<music_object*>(create("music_object", 100, 100));
    (note->musicselect == 1 ? singles : pairs) += 1;
  }
  EXPECT_GT(singles, 5);
  EXPECT_GT(pairs, 5);
}

}  // namespace
}  // namespace scenery_test
