// The bank of the game's sounds (made on first use) and the mixer that plays them.
#include <algorithm>
#include <cmath>

#include "engine/sound.h"

#include "engine/names.h"

namespace engine {
namespace {

const std::string no_name;

}  // namespace

// The id is the entry's index, so it must be read from size() before the entry is added. The map
// takes a copy of the name first, because the entry then moves it away. Adding an entry may
// reallocate the vector, so no Entry pointer may be kept across a define().
SoundId SoundBank::define(std::string name, SoundMaker maker) {
  if (by_name_.count(name)) defined_twice("sound", name);
  const SoundId id = size();
  by_name_.emplace(name, id);
  Entry& entry = entries_.emplace_back();
  entry.name = std::move(name);
  entry.maker = std::move(maker);
  return id;
}

SoundId SoundBank::find(std::string_view name) const {
  auto found = by_name_.find(std::string(name));
  return found == by_name_.end() ? no_sound : found->second;
}

SoundId SoundBank::resolve(std::string_view name) const {
  const SoundId id = find(name);
  if (id == no_sound) unknown_name("sound", name);
  return id;
}

const std::string& SoundBank::name(SoundId id) const {
  return id >= 0 && id < size() ? entries_[size_t(id)].name : no_name;
}

// An id out of range gives an empty vector, never null, so callers can read size() at once. The
// shared pointer lets a playing voice keep its samples without going back to the bank.
std::shared_ptr<const std::vector<float>> SoundBank::samples(SoundId id) {
  Entry* entry = with_spec(id);
  if (!entry) return std::make_shared<const std::vector<float>>();
  if (!entry->built) entry->built = std::make_shared<const std::vector<float>>(synthesise(*entry->spec));
  return entry->built;
}

int SoundBank::max_copies(SoundId id) {
  const Entry* entry = with_spec(id);
  return entry ? entry->spec->max_copies : 0;
}

size_t SoundBank::length(SoundId id) {
  const Entry* entry = with_spec(id);
  return entry ? entry->length : 0;
}

// The entry with its parameters made, which is cheap: synthesis waits for the samples.
SoundBank::Entry* SoundBank::with_spec(SoundId id) {
  if (id < 0 || id >= size()) return nullptr;
  Entry& entry = entries_[size_t(id)];
  if (!entry.spec) {
    // An empty maker gives a spec with no tones and so a length of 0, which play() drops without
    // adding a voice.
    entry.spec = entry.maker ? entry.maker() : SoundSpec{};
    entry.length = sound_length(*entry.spec);
  }
  return &entry;
}

// Setting the value it already has keeps the voices playing.
void Mixer::set_output(bool on) {
  std::lock_guard lock(mutex_);
  if (on != output_) voices_.clear();  // headless voices have no samples to mix
  output_ = on;
}

void Mixer::play(SoundId id, bool loop) {
  if (id < 0 || id >= bank_.size()) return;
  bool output;
  {
    std::lock_guard lock(mutex_);
    // Recorded before any voice is made, so played() lists the request even when no voice comes of
    // it.
    played_.push_back(id);
    output = output_;
  }
  // Made outside the lock, so that a first synthesis never stalls the audio thread.
  Voice voice{.id = id, .loop = loop};
  if (output) {
    voice.samples = bank_.samples(id);
    voice.length = voice.samples->size();
  } else {
    voice.length = bank_.length(id);
  }
  // At least 1, so that when the cap is reached add_voice() has a copy to replace.
  const int copy_cap = std::max(1, bank_.max_copies(id));

  std::lock_guard lock(mutex_);
  // The output may have been switched while the lock was free, and this voice was made for the old
  // setting. A length of 0 must not get in either: move_voices_on() divides by it for loops.
  if (output_ != output || voice.length == 0) return;
  add_voice(std::move(voice), copy_cap);
}

// Expects the mutex to be held. At most one voice is removed: at the sound's own cap its oldest
// copy goes, otherwise a full mixer loses its oldest voice of whatever sound. Age is the serial,
// where lower is older.
void Mixer::add_voice(Voice voice, int copy_cap) {
  auto oldest_where = [this](auto&& which) {
    auto oldest = voices_.end();
    for (auto v = voices_.begin(); v != voices_.end(); ++v)
      if (which(*v) && (oldest == voices_.end() || v->serial < oldest->serial)) oldest = v;
    return oldest;
  };
  auto same_sound = [id = voice.id](const Voice& v) { return v.id == id; };
  if (std::count_if(voices_.begin(), voices_.end(), same_sound) >= copy_cap)
    voices_.erase(oldest_where(same_sound));
  else if (int(voices_.size()) >= max_voices)
    voices_.erase(oldest_where([](const Voice&) { return true; }));
  voice.serial = serial_++;
  voices_.push_back(std::move(voice));
}

void Mixer::stop(SoundId id) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void Mixer::stop_all() {
  std::lock_guard lock(mutex_);
  voices_.clear();
}

void Mixer::stop_loops() {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [](const Voice& v) { return v.loop; });
}

// True as soon as play() has added the voice, while heard() waits for the next mix() or advance().
bool Mixer::playing(SoundId id) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

std::vector<SoundId> Mixer::heard() const {
  std::lock_guard lock(mutex_);
  return heard_;
}

bool Mixer::heard(SoundId id) const {
  std::lock_guard lock(mutex_);
  return std::find(heard_.begin(), heard_.end(), id) != heard_.end();
}

void Mixer::set_volume(double v) {
  std::lock_guard lock(mutex_);
  // There is no upper bound here; NaN and infinity give silence.
  volume_ = std::isfinite(v) ? std::max(0.0, v) : 0;
}

void Mixer::mix(float* out, int frames) {
  if (!out || frames <= 0) return;
  std::lock_guard lock(mutex_);
  std::fill(out, out + 2 * size_t(frames), 0.0f);
  const float gain = master_gain * float(volume_);
  for (const Voice& voice : voices_) {
    if (!voice.samples) continue;
    const std::vector<float>& samples = *voice.samples;
    size_t pos = voice.pos;
    for (int frame = 0; frame < frames; ++frame) {
      // A loop can wrap several times in one call: with 300 samples and 800 frames it restarts at
      // frames 300 and 600.
      if (pos >= samples.size()) {
        if (!voice.loop) break;
        pos = 0;
      }
      out[2 * frame] += samples[pos++] * gain;
    }
  }
  // Must follow the summing, which starts from each voice's old position.
  move_voices_on(frames);
  // The left slots held the mono sum; both channels now get the same limited value.
  for (int frame = 0; frame < frames; ++frame)
    out[2 * frame] = out[2 * frame + 1] = limiter_.process(out[2 * frame]);
}

void Mixer::advance(int frames) {
  std::lock_guard lock(mutex_);
  // A negative count would become a huge size_t in move_voices_on(), so it is stopped here.
  if (!output_ && frames > 0) move_voices_on(frames);
}

void Mixer::move_voices_on(int frames) {
  heard_.clear();
  for (Voice& voice : voices_) {
    // Noted before the move, so a voice that ends within this stretch still counts as heard.
    if (std::find(heard_.begin(), heard_.end(), voice.id) == heard_.end()) heard_.push_back(voice.id);
    voice.pos += size_t(frames);
    // Keeps a loop below its length, so the erase below spares it: 1000 + 800 in a loop of 1500
    // becomes 300.
    if (voice.loop) voice.pos %= voice.length;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.pos >= v.length; });
}

}  // namespace engine
