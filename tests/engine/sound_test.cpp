/*
 * Checks sound from tone descriptions to mixed output, one layer at a time: synthesise turns a
 * SoundSpec into samples, SoundBank makes and keeps them by id, Limiter holds a signal under a
 * ceiling, and Mixer sums the playing voices into stereo frames. Sizes and sample indices are
 * written for 48000 samples a second, so 0.1 s is 4800 samples. The mixer tests compare output
 * with the bank's own samples times a gain, so they depend on how far each voice has already
 * advanced.
 */
#include "engine/sound.h"

#include "engine/names.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A tone at full level for `seconds`, with no envelope ramps of its own.
Tone flat(Wave wave, double freq, double seconds) {
  Tone tone;
  tone.wave = wave;
  tone.freq = freq;
  tone.attack = tone.decay = 0;
  tone.sustain = seconds;
  tone.volume = 1;
  return tone;
}

SoundSpec sound_of(std::vector<Tone> tones, double volume = 0.5, int max_copies = 4) {
  SoundSpec spec;
  spec.tones = std::move(tones);
  spec.volume = volume;
  spec.max_copies = max_copies;
  return spec;
}

double peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  double best = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) best = std::max(best, double(std::fabs(s[i])));
  return best;
}

// Counts sign changes between neighbours, with 0 taken as positive: -0.1, 0, 0.1 is one crossing.
// Unlike in peak, `to` is not cut back, so it must not exceed the size.
int zero_crossings(const std::vector<float>& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

// The late tone ends at start 0.1 + attack 0.01 + sustain 0.1 + decay 0.09 = 0.3 s, which is 14400
// samples; the square one ends at 0.1 s and adds nothing.
TEST(Synth, LengthIsTheLastToneEnd) {
  Tone late = flat(Wave::sine, 300, 0.1);
  late.start = 0.1;
  late.attack = 0.01;
  late.decay = 0.09;
  EXPECT_EQ(synthesise(sound_of({flat(Wave::square, 440, 0.1), late})).size(), 14400u);
  EXPECT_TRUE(synthesise(SoundSpec{}).empty());
}

TEST(Synth, EveryWavePeaksAtTheSoundVolume) {
  for (Wave wave : {Wave::square, Wave::triangle, Wave::saw, Wave::sine}) {
    const double p = peak(synthesise(sound_of({flat(wave, 440, 0.1)}, 0.5)));
    EXPECT_GT(p, 0.49) << int(wave);
    EXPECT_LE(p, 0.5 + 1e-6) << int(wave);
  }
  const double noise = peak(synthesise(sound_of({flat(Wave::noise, 2000, 0.1)}, 0.5)));
  EXPECT_GT(noise, 0.4);
  EXPECT_LE(noise, 0.5 + 1e-6);
}

TEST(Synth, LoudVoicesAreClampedToFullScale) {
  const auto s = synthesise(sound_of({flat(Wave::square, 440, 0.1), flat(Wave::square, 440, 0.1)}, 1));
  EXPECT_FLOAT_EQ(peak(s), 1.0f);
}

TEST(Synth, BothEndsFadeOverTwoMilliseconds) {
  const auto s = synthesise(sound_of({flat(Wave::square, 440, 0.1)}, 0.5));
  // 2 ms at 48000 samples a second is 96 samples. A square wave has constant magnitude, so a lower
  // level can only come from the fade: at i = 48 the bound is 0.25.
  const size_t fade = 96, n = s.size();
  EXPECT_EQ(s.front(), 0.0f);
  EXPECT_EQ(s.back(), 0.0f);
  for (size_t i = 0; i < fade; ++i) {
    ASSERT_LE(std::fabs(s[i]), 0.5 * double(i) / fade + 1e-6) << i;
    ASSERT_LE(std::fabs(s[n - 1 - i]), 0.5 * double(i) / fade + 1e-6) << i;
  }
  EXPECT_FLOAT_EQ(std::fabs(s[fade]), 0.5f);
  EXPECT_FLOAT_EQ(std::fabs(s[n - 1 - fade]), 0.5f);
}

TEST(Synth, EnvelopeRisesHoldsAndFalls) {
  Tone tone = flat(Wave::square, 440, 0.1);
  // Attack, sustain and decay each take 4800 samples, so they meet at 4800 and 9600, and the
  // samples looked at below sit in the middle of each.
  tone.attack = tone.decay = 0.1;
  const auto s = synthesise(sound_of({tone}, 0.5));
  EXPECT_NEAR(std::fabs(s[2400]), 0.25, 0.01);   // half-way up
  EXPECT_FLOAT_EQ(std::fabs(s[7200]), 0.5f);     // sustained
  EXPECT_NEAR(std::fabs(s[12000]), 0.25, 0.01);  // half-way down
}

TEST(Synth, SameSpecSameSamples) {
  Tone noise = flat(Wave::noise, 3000, 0.1);
  Tone tone = flat(Wave::square, 440, 0.1);
  tone.freq_end = 880;
  tone.vibrato_rate = 6;
  tone.vibrato_depth = 0.05;
  tone.duty = 0.25;
  const SoundSpec spec = sound_of({noise, tone});
  EXPECT_EQ(synthesise(spec), synthesise(spec));
}

TEST(Synth, SlidesChangePitchTheirWay) {
  struct Case { double from, to; };
  for (Case c : {Case{200, 2000}, Case{2000, 200}}) {
    Tone tone = flat(Wave::sine, c.from, 0.5);
    tone.freq_end = c.to;
    const auto s = synthesise(sound_of({tone}));
    // Each fifth is 4800 of the 24000 samples. Upwards, the last fifth must cross zero more than
    // twice as often as the first; downwards, the same comparison must come out false.
    const size_t fifth = s.size() / 5;
    const int early = zero_crossings(s, 0, fifth), late = zero_crossings(s, s.size() - fifth, s.size());
    EXPECT_EQ(late > 2 * early, c.to > c.from) << early << " then " << late;
  }
}

TEST(Synth, NoiseChangesOncePerPeriodOfItsPitch) {
  EXPECT_NE(synthesise(sound_of({flat(Wave::noise, 440, 0.1)})),
            synthesise(sound_of({flat(Wave::square, 440, 0.1)})));
  for (double freq : {1000.0, 4000.0}) {
    const auto s = synthesise(sound_of({flat(Wave::noise, freq, 0.1)}));
    int changes = 0;
    // Inside the fades the changing gain would make neighbours differ within one period. At 1000
    // Hz the range should hold 4400 * 1000 / 48000 = 91.7 changes.
    for (size_t i = 201; i < 4600; ++i) changes += s[i] != s[i - 1];  // between the fades
    EXPECT_NEAR(changes, 4400 * freq / sample_rate, 2) << freq;
  }
}

TEST(Synth, NonsenseParametersGiveQuietSafeSamples) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Tone backwards = flat(Wave::saw, -50, -1);
  backwards.start = -3;
  backwards.attack = nan;
  Tone silent = flat(Wave::sine, nan, 0.01);
  silent.freq_end = 0;
  Tone empty_duty = flat(Wave::square, 0, 0.01);
  empty_duty.duty = 0;
  const auto s = synthesise(sound_of({backwards, silent, empty_duty}));
  // 480 samples is the 0.01 s of the other two tones, so the one with a negative start and length
  // and a NaN attack adds no length.
  EXPECT_EQ(s.size(), 480u);
  for (float v : s) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1);
}

TEST(SoundBank, MakesOnFirstUseAndRefusesASecondDefinition) {
  SoundBank bank;
  int made = 0;
  const SoundId beep = bank.define("beep", [&] {
    ++made;
    return sound_of({flat(Wave::square, 440, 0.1)}, 0.5, 3);
  });
  EXPECT_EQ(made, 0);
  EXPECT_EQ(bank.samples(beep), bank.samples(beep));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(bank.samples(beep)->size(), 4800u);
  EXPECT_EQ(bank.max_copies(beep), 3);

  EXPECT_THROW(bank.define("beep", [] { return sound_of({flat(Wave::square, 440, 0.2)}, 0.5, 1); }),
               NameError);
  // The refused definition would have given 9600 samples and a cap of 1, so these checks show that
  // the first one is still in place.
  EXPECT_EQ(bank.size(), 1);
  EXPECT_EQ(bank.max_copies(beep), 3);
  EXPECT_EQ(bank.samples(beep)->size(), 4800u);
  EXPECT_EQ(bank.find("beep"), beep);
  EXPECT_EQ(bank.name(beep), "beep");
}

TEST(SoundBank, UnknownNamesAndIdsAreHarmless) {
  SoundBank bank;
  bank.define("quiet", nullptr);
  EXPECT_EQ(bank.find("missing"), no_sound);
  // Only one sound is defined, with id 0, so 1 and 99 belong to nothing. Even for these, samples
  // must return a pointer that can be followed, as the test does.
  for (SoundId id : {no_sound, 1, 99}) {
    EXPECT_EQ(bank.name(id), "");
    EXPECT_TRUE(bank.samples(id)->empty());
    EXPECT_EQ(bank.max_copies(id), 0);
  }
  EXPECT_TRUE(bank.samples(0)->empty());
}

TEST(Limiter, QuietPassesAndLoudStaysBelowTheCeiling) {
  Limiter quiet;
  for (float level : {0.0f, 0.3f, -0.59f, Limiter::threshold}) EXPECT_EQ(quiet.process(level), level);

  struct Case { float peak; };
  for (Case c : {Case{0.7f}, Case{1.0f}, Case{3.0f}, Case{40.0f}}) {
    Limiter limiter;
    float loudest = 0;
    // Half a second is 110 cycles at 220 Hz, so the bounds cover the first loud rise as well as
    // the settled level. The output may only be a scaled-down input, neither larger nor of the
    // other sign.
    for (int i = 0; i < sample_rate / 2; ++i) {
      const float in = c.peak * float(std::sin(2 * std::numbers::pi * 220 * i / sample_rate));
      const float out = limiter.process(in);
      ASSERT_LE(std::fabs(out), std::fabs(in)) << c.peak << " at " << i;
      ASSERT_TRUE(out == 0 || (out > 0) == (in > 0)) << c.peak << " at " << i;
      loudest = std::max(loudest, std::fabs(out));
    }
    EXPECT_LE(loudest, Limiter::ceiling) << c.peak;
    EXPECT_GT(loudest, Limiter::threshold) << c.peak;  // turned down, not cut off at the knee
  }
}

TEST(Limiter, GainComesBackGraduallyAfterALoudMoment) {
  Limiter limiter;
  for (int i = 0; i < 1000; ++i) limiter.process(i % 2 ? 3.0f : -3.0f);
  // A steady quiet level straight after: still turned down, then rising back to itself.
  float before = limiter.process(0.3f);
  EXPECT_LT(before, 0.2f);
  // One second has to be enough for the gain to return to 1, and it may not dip on the way.
  for (int i = 1; i < sample_rate; ++i) {
    const float now = limiter.process(0.3f);
    ASSERT_GE(now, before) << i;
    before = now;
  }
  EXPECT_FLOAT_EQ(before, 0.3f);
}

class MixerTest : public ::testing::Test {
 protected:
  MixerTest() {
    // The caps serve different tests: 2 copies of beep are quickly exceeded, while the 64 of hum
    // must not be less than Mixer::max_voices, or the hum's own cap would act before the total
    // one.
    beep = bank.define("beep", [] { return sound_of({flat(Wave::square, 440, 0.05)}, 0.5, 2); });
    hum = bank.define("hum", [] { return sound_of({flat(Wave::triangle, 110, 0.05)}, 0.5, 64); });
    mixer.set_output(true);
  }
  const std::vector<float>& samples(SoundId id) { return *bank.samples(id); }

  // Mixes `frames` frames and checks both channels against `expected(frame)`.
  template <class Expected>
  void expect_mix(int frames, Expected expected) {
    // The 9.0 filling makes a frame the mixer leaves unwritten fail the comparison. An ASSERT that
    // fails here leaves only this helper, and the calling test goes on.
    std::vector<float> out(2 * size_t(frames), 9.0f);
    mixer.mix(out.data(), frames);
    for (int i = 0; i < frames; ++i) {
      ASSERT_NEAR(out[2 * size_t(i)], expected(i), 1e-6) << i;
      ASSERT_EQ(out[2 * size_t(i)], out[2 * size_t(i) + 1]) << i;
    }
  }

  SoundBank bank;
  Mixer mixer{bank};
  SoundId beep, hum;
};

TEST_F(MixerTest, VoicesAreSummedAndScaledByTheMasterGainAndTheVolume) {
  const auto& s = samples(hum);
  constexpr float g = Mixer::master_gain;
  mixer.play(hum);
  expect_mix(2000, [&](int i) { return g * s[size_t(i)]; });

  // Without the stop the first hum would go on from frame 2000 beneath the new ones. Two copies at
  // volume 0.5 add up to one at full volume, so the expected mix stays the same.
  mixer.stop_all();
  mixer.set_volume(0.5);
  mixer.play(hum);
  mixer.play(hum);
  expect_mix(2000, [&](int i) { return g * s[size_t(i)]; });
}

TEST_F(MixerTest, ManyLoudVoicesNeverReachFullScale) {
  const auto& s = samples(hum);
  for (int i = 0; i < Mixer::max_voices; ++i) mixer.play(hum);
  std::vector<float> out(2 * s.size());
  mixer.mix(out.data(), int(s.size()));
  EXPECT_GT(peak(out), Limiter::threshold);
  EXPECT_LE(peak(out), Limiter::ceiling);
}

TEST_F(MixerTest, CopyBeyondItsCapReplacesTheOldestCopy) {
  const auto& s = samples(beep);
  const float g = Mixer::master_gain / 2;  // two copies stay below the limiter's threshold
  mixer.set_volume(0.5);
  mixer.play(beep);
  expect_mix(100, [&](int i) { return g * s[size_t(i)]; });
  mixer.play(beep);
  mixer.play(beep);  // the cap is 2: the copy already 100 frames in goes
  // Both remaining copies start at sample 0, hence twice s[i]; had a newer one been replaced, the
  // sum would be s[i + 100] + s[i].
  expect_mix(1000, [&](int i) { return 2 * g * s[size_t(i)]; });
}

TEST_F(MixerTest, VoiceBeyondTheTotalCapReplacesTheOldestVoice) {
  mixer.play(beep);
  for (int i = 1; i < Mixer::max_voices; ++i) mixer.play(hum);
  EXPECT_TRUE(mixer.playing(beep));
  mixer.play(hum);
  EXPECT_FALSE(mixer.playing(beep));
  EXPECT_TRUE(mixer.playing(hum));
}

TEST_F(MixerTest, StopEndsEveryCopyOfOneSound) {
  mixer.play(beep);
  mixer.play(beep);
  mixer.play(hum);
  mixer.stop(beep);
  EXPECT_FALSE(mixer.playing(beep));
  EXPECT_TRUE(mixer.playing(hum));
  mixer.stop_all();
  EXPECT_FALSE(mixer.playing(hum));
  expect_mix(100, [](int) { return 0.0f; });
}

TEST_F(MixerTest, StopLoopsEndsOnlyTheLoopingVoices) {
  mixer.play(beep);
  mixer.play(hum, true);
  mixer.play(beep, true);
  mixer.stop_loops();
  EXPECT_FALSE(mixer.playing(hum));
  EXPECT_TRUE(mixer.playing(beep));
  mixer.stop(beep);
  EXPECT_FALSE(mixer.playing(beep));
}

TEST_F(MixerTest, SoundsEndOrLoop) {
  const auto& s = samples(beep);
  const int n = int(s.size());
  constexpr float g = Mixer::master_gain;
  mixer.play(beep);
  expect_mix(n + 10, [&](int i) { return i < n ? g * s[size_t(i)] : 0.0f; });
  EXPECT_FALSE(mixer.playing(beep));

  mixer.play(beep, true);
  expect_mix(n + 10, [&](int i) { return g * s[size_t(i % n)]; });
  // The mix before ended 10 frames into a new round, so this one starts at sample 10 and wraps
  // twice: with n = 2400, frame 2390 plays sample 0 again.
  expect_mix(2 * n, [&](int i) { return g * s[size_t((i + 10) % n)]; });
  EXPECT_TRUE(mixer.playing(beep));
}

TEST_F(MixerTest, HeardIsWhatSoundedInTheLastMix) {
  mixer.play(beep);
  mixer.play(beep);
  mixer.play(hum);
  mixer.stop(hum);
  std::vector<float> out(200);
  mixer.mix(out.data(), 100);
  EXPECT_TRUE(mixer.heard(beep));
  EXPECT_FALSE(mixer.heard(hum));  // stopped before it sounded
  mixer.mix(out.data(), 100);
  EXPECT_TRUE(mixer.heard(beep));
  mixer.stop(beep);
  mixer.mix(out.data(), 100);
  EXPECT_FALSE(mixer.heard(beep));
}

// Headless the voices are kept for as long as their sounds last, without samples: a beep of
// 0.05 s lasts three steps' worth of advances, a loop until it is stopped.
TEST_F(MixerTest, HeadlessKeepsVoicesForTheLengthOfTheirSounds) {
  mixer.play(hum, true);
  mixer.set_output(false);
  EXPECT_FALSE(mixer.playing(hum));  // the device's voices go with it
  mixer.clear_played();

  for (SoundId id : {beep, hum, no_sound, 99}) mixer.play(id, id == hum);
  EXPECT_EQ(mixer.played(), (std::vector<SoundId>{beep, hum}));
  for (int step = 1; step <= 3; ++step) {
    mixer.advance(frames_per_step);
    EXPECT_TRUE(mixer.heard(beep)) << step;
  }
  // The 2400 frames of the beep must run out during the third step: heard is still true for that
  // step, while playing no longer is.
  EXPECT_FALSE(mixer.playing(beep));
  mixer.advance(frames_per_step);
  EXPECT_FALSE(mixer.heard(beep));
  for (int step = 0; step < 100; ++step) mixer.advance(frames_per_step);
  EXPECT_TRUE(mixer.heard(hum));
  EXPECT_TRUE(mixer.playing(hum));
  expect_mix(100, [](int) { return 0.0f; });  // nothing to mix headless

  mixer.set_output(true);
  EXPECT_FALSE(mixer.playing(hum));
  mixer.play(beep);
  mixer.advance(10 * frames_per_step);  // with a device only its mixing moves voices on
  EXPECT_TRUE(mixer.playing(beep));
}

}  // namespace
}  // namespace engine
