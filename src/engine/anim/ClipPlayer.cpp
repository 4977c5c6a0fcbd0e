/*
 * Drives one playing clip with a clock that never wraps. Begin resets the clock and poses the
 * object at time 0; each Update then advances the clock, samples the pose, and lets PlayheadStep
 * pick the events to hand to Fire. Receivers may call back into Play or Stop, so Begin and Stop
 * both raise play_, which Update compares to notice that its play is over.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>

#include "engine/anim/PlayheadStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"

namespace engine {

void ClipPlayer::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
  // A null clip is ignored, so a clip already registered under the name stays.
  if (clip) clips_[std::move(name)] = std::move(clip);
}

std::shared_ptr<AnimationClip> ClipPlayer::GetClip(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<AnimationClip>> ClipPlayer::clips() const {
  std::vector<std::shared_ptr<AnimationClip>> all;
  if (clip_) all.push_back(clip_);
  for (const auto& [name, clip] : clips_)
    if (std::find(all.begin(), all.end(), clip) == all.end()) all.push_back(clip);
  return all;
}

bool ClipPlayer::Play() { return Begin(clip_); }

bool ClipPlayer::Play(std::string_view name) {
  auto clip = GetClip(name);
  if (!clip) Log::Warning("\"{}\" has no clip \"{}\" to play", gameObject()->name(), name);
  return Begin(std::move(clip));
}

// The pose changes at once, but events at time 0 wait for the first Update that moves the clock,
// since fresh_ marks them as still due.
bool ClipPlayer::Begin(std::shared_ptr<AnimationClip> clip) {
  if (!clip) return false;
  playing_ = std::move(clip);
  clock_ = 0;
  fresh_ = true;
  ++play_;
  playing_->Sample(*gameObject(), 0);
  return true;
}

void ClipPlayer::Stop() {
  playing_.reset();
  ++play_;
}

bool ClipPlayer::IsPlaying(std::string_view name) const { return playing_ && GetClip(name) == playing_; }

float ClipPlayer::time() const {
  if (!playing_) return 0;
  return static_cast<float>(PlayheadStep::LocalTime(clock_, playing_->exactLength(), IsLooping()));
}

bool ClipPlayer::IsLooping() const {
  if (wrapMode_ != WrapMode::Default) return wrapMode_ == WrapMode::Loop;
  const auto& clip = playing_ ? playing_ : clip_;
  return clip && clip->wrapMode() == AnimationClip::WrapMode::Loop;
}

Event<const AnimationClip::Event&>::Token ClipPlayer::AddEventReceiver(const std::string& function, Receiver receiver) {
  return receivers_[function].Add(std::move(receiver));
}

void ClipPlayer::RemoveEventReceiver(const std::string& function, Event<const AnimationClip::Event&>::Token token) {
  if (auto it = receivers_.find(function); it != receivers_.end()) it->second.Remove(token);
}

void ClipPlayer::Start() {
  // A clip that was started before Start runs is left alone rather than restarted.
  if (playAutomatically_ && !playing_) Play();
}

void ClipPlayer::Update() {
  if (!playing_ || speed_ == 0) return;
  float dt = Time::deltaTime() * speed_;
  // A negative speed holds the clip like a paused clock; it does not play backwards.
  if (dt <= 0) return;
  // Hold the clip: a receiver may stop it or play another one.
  std::shared_ptr<AnimationClip> clip = playing_;
  bool loop = IsLooping();
  // An event passes when from < t, so the first step starts below 0 to include events at 0.
  double from = fresh_ ? -1.0 : clock_;
  double to = clock_ + dt;
  fresh_ = false;
  clock_ = to;
  double length = clip->exactLength();
  // The pose is set before the events fire, so receivers see the object as it is at the new time.
  clip->Sample(*gameObject(), PlayheadStep::LocalTime(to, length, loop));
  uint64_t play = play_;
  bool ended = false;
  PlayheadStep(from, to, length, loop)
      .Visit(
          clip->eventTimes(),
          [&](int i) {
            // Once a receiver stops or restarts playback, the remaining events of this step are
            // dropped.
            if (play_ == play) Fire(clip->events()[static_cast<size_t>(i)]);
          },
          [&] { ended = !loop; });
  // A clip of length 1 played once, at clock 0.95 with a step of 0.1, is sampled at 1, fires its
  // last events and is released here. The play_ check keeps a clip that a receiver has just
  // started from being released instead.
  if (ended && play_ == play) playing_.reset();
}

void ClipPlayer::Fire(const AnimationClip::Event& event) {
  auto it = receivers_.find(event.function);
  if (it == receivers_.end() || it->second.Count() == 0) {
    // insert reports true just for the first miss of a name, which limits the warning to one per
    // function.
    if (unheard_.insert(event.function).second)
      Log::Warning("Clip event \"{}\" has no receiver on \"{}\"", event.function, gameObject()->name());
    return;
  }
  it->second.Invoke(event);
}

void ClipPlayer::Deserialize(const Fields& fields) {
  std::string path;
  if (fields.Read("clip", path)) SetClip(AnimationClip::Load(path));
  std::vector<std::string> paths;
  if (fields.Read("clips", paths))
    for (const auto& p : paths)
      if (auto clip = AnimationClip::Load(p)) AddClip(clip, clip->name());
  std::string mode;
  // An unrecognised mode falls back to Default, which follows the clip's own wrap mode.
  if (fields.Read("wrapMode", mode))
    wrapMode_ = mode == "Loop" ? WrapMode::Loop : mode == "Once" ? WrapMode::Once : WrapMode::Default;
  fields.Read("playAutomatically", playAutomatically_);
}

}  // namespace engine
