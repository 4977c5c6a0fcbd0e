/*
 * Simulates playback with a clock instead of a device. Start adds an entry to two stores:
 * started_, a log that later volume changes and stops leave alone, and voices_, the live state
 * behind the queries. Whether a voice has ended is worked out from real time on demand, so
 * played-out entries stay in voices_ until the next Start sweeps them.
 */
#include "engine/audio/SilentAudioOutput.h"

#include <iterator>

#include "engine/core/Time.h"

namespace engine {

AudioOutput::Voice SilentAudioOutput::Start(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return 0;
  // Forget the voices that have played out.
  for (auto it = voices_.begin(); it != voices_.end();) it = IsPlaying(it->first) ? std::next(it) : voices_.erase(it);
  Voice voice = NewVoice();
  started_.push_back({voice, clip->name(), volume, loop, Time::frameCount()});
  voices_[voice] = {clip->length(), loop, volume, 0, Time::realtimeSinceStartup(), false};
  return voice;
}

void SilentAudioOutput::SetVolume(Voice voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void SilentAudioOutput::SetPaused(Voice voice, bool paused) {
  auto it = voices_.find(voice);
  // Resuming a voice that is not paused would reset resumedAt and lose the time played since.
  if (it == voices_.end() || it->second.paused == paused) return;
  Playing& p = it->second;
  if (paused)
    p.playedBefore = PlayedSeconds(p);
  else
    p.resumedAt = Time::realtimeSinceStartup();
  // Changed last, because PlayedSeconds above reads the old flag to count the stretch that just
  // ended.
  p.paused = paused;
}

void SilentAudioOutput::Stop(Voice voice) { voices_.erase(voice); }

// A voice started at 10 s, paused at 12 s and resumed at 20 s has played 2 + (21 - 20) = 3 s at 21
// s.
double SilentAudioOutput::PlayedSeconds(const Playing& p) const {
  return p.paused ? p.playedBefore : p.playedBefore + (Time::realtimeSinceStartup() - p.resumedAt);
}

bool SilentAudioOutput::IsPlaying(Voice voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  return it->second.loop || PlayedSeconds(it->second) < it->second.length;
}

float SilentAudioOutput::VolumeOf(Voice voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && IsPlaying(voice) ? it->second.volume : -1.0f;
}

int SilentAudioOutput::PlayingCount() const {
  int count = 0;
  for (const auto& [voice, p] : voices_) count += IsPlaying(voice);
  return count;
}

}  // namespace engine
