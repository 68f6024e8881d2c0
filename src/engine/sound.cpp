// The bank of the game's sounds (made on first use) and the mixer that plays them.
#include <algorithm>
#include <cmath>

#include "engine/sound.h"

#include "engine/names.h"

namespace engine {
namespace {

const std::string no_name;

}  // namespace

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

std::shared_ptr<const std::vector<float>> SoundBank::samples(SoundId id) {
  if (id < 0 || id >= size()) return std::make_shared<const std::vector<float>>();
  Entry& entry = entries_[size_t(id)];
  if (!entry.built) {
    const SoundSpec spec = entry.maker ? entry.maker() : SoundSpec{};
    entry.max_copies = spec.max_copies;
    entry.built = std::make_shared<const std::vector<float>>(synthesise(spec));
  }
  return entry.built;
}

int SoundBank::max_copies(SoundId id) {
  if (id < 0 || id >= size()) return 0;
  samples(id);  // the cap comes with the sound's parameters
  return entries_[size_t(id)].max_copies;
}

void Mixer::set_output(bool on) {
  std::lock_guard lock(mutex_);
  output_ = on;
  if (!on) voices_.clear();
}

void Mixer::play(SoundId id, bool loop) {
  if (id < 0 || id >= bank_.size()) return;
  {
    std::lock_guard lock(mutex_);
    played_.push_back(id);
    if (!output_) return;
  }
  // Made outside the lock, so that a first synthesis never stalls the audio thread.
  auto samples = bank_.samples(id);
  const int copy_cap = std::max(1, bank_.max_copies(id));

  std::lock_guard lock(mutex_);
  if (!output_ || samples->empty()) return;
  auto oldest_where = [this](auto&& which) {
    auto oldest = voices_.end();
    for (auto v = voices_.begin(); v != voices_.end(); ++v)
      if (which(*v) && (oldest == voices_.end() || v->serial < oldest->serial)) oldest = v;
    return oldest;
  };
  auto same_sound = [id](const Voice& v) { return v.id == id; };
  if (std::count_if(voices_.begin(), voices_.end(), same_sound) >= copy_cap)
    voices_.erase(oldest_where(same_sound));
  else if (int(voices_.size()) >= max_voices)
    voices_.erase(oldest_where([](const Voice&) { return true; }));
  voices_.push_back(Voice{id, std::move(samples), 0, loop, serial_++});
}

void Mixer::stop(SoundId id) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void Mixer::stop_all() {
  std::lock_guard lock(mutex_);
  voices_.clear();
}

bool Mixer::playing(SoundId id) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
}

void Mixer::set_volume(double v) {
  std::lock_guard lock(mutex_);
  volume_ = std::isfinite(v) ? std::max(0.0, v) : 0;
}

void Mixer::mix(float* out, int frames) {
  if (!out || frames <= 0) return;
  std::lock_guard lock(mutex_);
  std::fill(out, out + 2 * size_t(frames), 0.0f);
  const float gain = float(volume_);
  for (Voice& voice : voices_) {
    const std::vector<float>& samples = *voice.samples;
    for (int frame = 0; frame < frames; ++frame) {
      if (voice.pos >= samples.size()) {
        if (!voice.loop) break;
        voice.pos = 0;
      }
      const float s = samples[voice.pos++] * gain;
      out[2 * frame] += s;
      out[2 * frame + 1] += s;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.pos >= v.samples->size(); });
  for (float* s = out; s != out + 2 * size_t(frames); ++s) *s = std::clamp(*s, -1.0f, 1.0f);
}

}  // namespace engine
