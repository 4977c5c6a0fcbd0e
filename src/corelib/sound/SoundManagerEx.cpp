/*
 * Plays effects by name and holds back repeats through one shared map of seconds left per name.
 * Init starts Countdown on the manager and routes skeletal event sounds into PlaySound, which
 * checks the map and adds to it. Countdown lowers the times each frame and erases names that drop
 * below zero. Without it an interval never ends, so Init has to run before intervals are used.
 */
#include "corelib/sound/SoundManagerEx.h"

#include <vector>

#include "engine/core/Time.h"
#include "scene/AssetManager.h"
#include "scene/EventSoundHook.h"

namespace qb {

namespace {
// The manager whose countdown runs, so that a second Init starts no second one.
engine::Handle<SoundManager>& CountingManager() {
  static engine::Handle<SoundManager> manager;
  return manager;
}
}  // namespace

std::unordered_map<std::string, SoundManagerEx::IntervalTime>& SoundManagerEx::playAudioClips() {
  static std::unordered_map<std::string, IntervalTime> clips;
  return clips;
}

void SoundManagerEx::Init(SoundManager* msg) {
  if (!msg) return;
  if (CountingManager() != msg) {
    CountingManager() = msg;
    msg->StartRoutine(Countdown());
  }
  EventSoundHook::SetPlayer(
      [](const std::string& name, float interval) { PlaySound(SoundManager::GetInstance(), name, interval); });
}

void SoundManagerEx::PlaySound(SoundManager* msg, const std::string& name, float interval) {
  auto& clips = playAudioClips();
  if (auto it = clips.find(name); it != clips.end()) {
    // An entry at exactly 0 is still in the map, since Countdown erases only below 0, but it no
    // longer blocks.
    if (it->second.time > 0) return;
    clips.erase(it);
  }
  // With an interval of 0 or less no entry is made, so the name may repeat at once.
  if (interval > 0) clips[name] = IntervalTime{interval};
  if (!msg) return;
  // Looked up only once the name may play: a name inside its interval costs no search.
  std::shared_ptr<engine::AudioClip> clip = AssetManager::GetInstance().GetAudioClipAsset(name);
  if (clip)
    msg->PlaySound(std::move(clip), true);
  else
    msg->PlaySoundFromResources(name, true);
}

engine::Routine SoundManagerEx::Countdown() {
  std::vector<std::string> expired;
  for (;;) {
    co_await engine::Wait::NextFrame();
    auto& clips = playAudioClips();
    for (auto& [name, interval] : clips) {
      interval.time -= engine::Time::deltaTime();
      // Names are collected first because erasing inside the range-for would invalidate its
      // iterator. An interval of 0.05 at 0.02 a frame goes 0.03, 0.01, -0.01 and ends on the third
      // frame.
      if (interval.time < 0) expired.push_back(name);
    }
    for (const std::string& name : expired) clips.erase(name);
    expired.clear();
  }
}

}  // namespace qb
