#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/limiter.h"

namespace engine {

using SoundId = int;
inline constexpr SoundId no_sound = -1;
inline constexpr int sample_rate = 48000;
inline constexpr int frames_per_step = sample_rate / 60;  // the sound of one step

enum class Wave { square, triangle, saw, sine, noise };

// One voice of a synthesised sound: a tone (or noise) with a pitch slide and an envelope.
struct Tone {
  Wave wave = Wave::square;
  double start = 0;            // seconds from the start of the sound
  double freq = 440;           // Hz at the start
  double freq_end = 0;         // Hz at the end (0: no slide)
  double attack = 0.005, sustain = 0.1, decay = 0.05;  // seconds
  double volume = 1;           // 0..1, before the sound's own volume
  double duty = 0.5;           // square waves
  double vibrato_rate = 0, vibrato_depth = 0;  // Hz, and fraction of the frequency
};

// A sound as a few parameters: voices that sound together or one after another.
struct SoundSpec {
  std::vector<Tone> tones;
  double volume = 0.5;  // peak about -6 dBFS at 0.5
  int max_copies = 4;   // a new copy beyond this replaces the oldest
};

// Turns a sound's parameters into mono samples at 48 kHz, with a short fade at both ends.
std::vector<float> synthesise(const SoundSpec& spec);
// How many samples synthesise() makes for these parameters, without making them.
size_t sound_length(const SoundSpec& spec);

using SoundMaker = std::function<SoundSpec()>;

// Every sound of the game by name, defined once each, synthesised on first use and cached.
class SoundBank {
 public:
  SoundId define(std::string name, SoundMaker maker);
  SoundId find(std::string_view name) const;  // no_sound when unknown
  // A name the game uses: an unknown one is reported (engine/names.h), then no_sound.
  SoundId resolve(std::string_view name) const;
  const std::string& name(SoundId id) const;
  int size() const { return int(entries_.size()); }
  // The samples, made the first time (thread-safe to hold once returned).
  std::shared_ptr<const std::vector<float>> samples(SoundId id);
  int max_copies(SoundId id);
  // The length in samples, known from the parameters without synthesising the sound.
  size_t length(SoundId id);

 private:
  struct Entry {
    std::string name;
    SoundMaker maker;
    std::optional<SoundSpec> spec;  // made once, for the cap, the length and the samples
    size_t length = 0;
    std::shared_ptr<const std::vector<float>> built;
  };
  Entry* with_spec(SoundId id);
  std::vector<Entry> entries_;
  std::unordered_map<std::string, SoundId> by_name_;
};

// Plays sounds. The game thread plays and stops; the platform's audio thread mixes.
// Headless (no output) it makes no samples, but keeps the voices and moves them on by a
// step's worth of sound at each advance(), so that what is playing, and for how long, is
// the same as with a device.
class Mixer {
 public:
  explicit Mixer(SoundBank& bank) : bank_(bank) {}

  void set_output(bool on);  // the platform turns it on when an audio device is open
  void play(SoundId id, bool loop = false);
  void stop(SoundId id);     // every copy of it
  void stop_all();
  void stop_loops();         // every looping voice, whatever its sound
  bool playing(SoundId id) const;  // has a voice now
  // The sounds that sounded in the last stretch mixed (or, headless, advanced over), each once.
  std::vector<SoundId> heard() const;
  bool heard(SoundId id) const;
  void set_volume(double v);

  // What was played since the record was last cleared, in order.
  const std::vector<SoundId>& played() const { return played_; }
  void clear_played() { played_.clear(); }

  // Adds `frames` stereo frames (interleaved left, right) into `out`, which it clears: the
  // voices' sum, scaled by the master gain and the volume, then limited.
  void mix(float* out, int frames);
  // Headless: moves every voice on by `frames`, as mixing would. With an output the audio
  // device's mixing does that, and this does nothing.
  void advance(int frames);

  static constexpr int max_voices = 32;
  // Two sounds at their usual peak pass the limiter untouched; more are bent below full scale.
  static constexpr float master_gain = 0.7f;

 private:
  struct Voice {
    SoundId id;
    std::shared_ptr<const std::vector<float>> samples;  // none headless
    size_t length = 0;
    size_t pos = 0;
    bool loop = false;
    uint64_t serial = 0;
  };
  void add_voice(Voice voice, int copy_cap);
  // Notes the voices about to sound, then moves each on by `frames` and drops those ended.
  void move_voices_on(int frames);

  SoundBank& bank_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<SoundId> played_, heard_;
  Limiter limiter_;
  bool output_ = false;
  double volume_ = 1;
  uint64_t serial_ = 0;
};

}  // namespace engine
