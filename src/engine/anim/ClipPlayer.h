#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Plays keyframed clips on its object: a default clip, clips registered by name, a wrap mode
// (the clip's own unless set). Each frame the playing clip advances by the frame's game time
// (times speed), poses the objects its curves name, then calls the receivers registered under
// each event's function name that the step passed (see PlayheadStep): a "Complete" event at the
// clip's end fires in the frame that reaches the end. A clip played once stops at its end,
// holding its last pose; a looping one plays its events every loop.
//
//   auto* player = object->AddComponent<ClipPlayer>();
//   player->SetClip(AnimationClip::Load("Clips/questionmark"));
//   player->AddEventReceiver("Complete", [](const AnimationClip::Event&) { ... });
//   player->Play();
class ClipPlayer : public Component {
 public:
  enum class WrapMode { Default, Once, Loop };
  using Receiver = std::function<void(const AnimationClip::Event&)>;

  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AnimationClip> clip) { clip_ = std::move(clip); }
  // Registers (or replaces) a clip under a name.
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
  std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
  // The default clip and the registered ones, each once.
  std::vector<std::shared_ptr<AnimationClip>> clips() const;

  // Plays the default clip, or a registered one, from its start; false (nothing changes) when
  // there is none.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const;
  // Seconds into the playing clip (wrapped for a loop).
  float time() const;

  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  // Whether the playing clip (or the default one) loops under the current wrap mode.
  bool IsLooping() const;
  // Plays the default clip when first enabled.
  bool playAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool play) { playAutomatically_ = play; }

  // Receivers of the clips' events by function name; an event without one is logged once.
  Event<const AnimationClip::Event&>::Token AddEventReceiver(const std::string& function, Receiver receiver);
  void RemoveEventReceiver(const std::string& function, Event<const AnimationClip::Event&>::Token token);

  // Fields: "clip" (a resource path: the default clip), "clips" (paths, registered under their
  // names), "wrapMode" ("Default", "Once", "Loop"), "playAutomatically".
  void Deserialize(const Fields& fields) override;

 protected:
  void Start() override;
  void Update() override;
  float speed_ = 1;

 private:
  bool Begin(std::shared_ptr<AnimationClip> clip);
  void Fire(const AnimationClip::Event& event);

  std::shared_ptr<AnimationClip> clip_;
  std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips_;
  WrapMode wrapMode_ = WrapMode::Default;
  bool playAutomatically_ = true;
  std::shared_ptr<AnimationClip> playing_;
  double clock_ = 0;
  bool fresh_ = true;
  uint64_t play_ = 0;  // counts plays, so that a receiver that starts another play ends this step
  std::map<std::string, Event<const AnimationClip::Event&>, std::less<>> receivers_;
  std::set<std::string, std::less<>> unheard_;
};

}  // namespace engine
