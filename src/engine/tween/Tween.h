#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenKinds.h"

namespace engine {

class Sequence;
class TweenManager;

// Base of the tweens: a tween of one property (Tweener) or a sequence of tweens (Sequence).
// Tweens are made by the functions of Tweens, play at once and are stepped once a frame by the
// TweenManager. A tween ends when it completes (it is then killed, unless auto-kill is off),
// when it is killed, or, silently, when its target object is destroyed.
//
// Settings chain; make them before the tween first steps (and before it goes into a sequence):
//   Tweens::Move(transform, {0, 1, 0}, 0.5f, Space::Local)->SetEase(Ease::OutSine).SetDelay(0.2f)
//       .OnComplete([] { ... });
//
// Timeline: the delay, then the loops, each lasting Duration(). Callbacks: OnStart when the
// delay has passed (once), OnUpdate after every step with the progress of the current loop
// (0..1), OnComplete when the last loop ends. They run inside the tween step and may kill,
// complete or create tweens; a tween made there first steps in the next frame.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  Tween& SetEase(Ease ease);
  // A keyframe curve as the ease, spanning its keys; none puts back the default ease.
  Tween& SetEase(std::shared_ptr<const AnimationCurve> curve);
  Tween& SetDelay(float seconds);
  // Plays loops times, -1 for ever; 0 counts as 1. Inside a sequence endless loops play once.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Real time instead of game time, so a time scale of 0 does not stop it. A nested tween
  // follows its sequence.
  Tween& SetIgnoreTimeScale(bool ignore = true);
  // Killed on completion (the default); otherwise it stays, complete, until killed.
  Tween& SetAutoKill(bool autoKill);
  // A key that Tweens::Kill and Tweens::Complete find the tween by, besides its target.
  Tween& SetId(const void* id);
  // Links the tween to an object: it is found by it and dies with it (a value tween writing
  // into that object, a sequence animating it).
  Tween& SetTarget(const Object* target);
  // The end value is an offset from the start value (property tweens; a sequence ignores it).
  Tween& SetRelative(bool relative = true);
  // Plays from the given value (an offset from the current one when relative) back to the
  // current value; the current value is read, and the target set to the from value, at once.
  // Value tweens only (paths, shakes and sequences ignore it).
  Tween& From(bool relative = false);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void(float progress)> callback);
  Tween& OnComplete(std::function<void()> callback);

  // A top-level tween only; a nested one follows its sequence.
  void Play();
  void Pause();
  // Jumps to the end, running the callbacks on the way (a sequence's too) and OnComplete. An
  // endless or nested tween is left alone.
  void Complete();
  // Ends the tween without running its callbacks; completes it first when asked. A nested tween
  // killed drops out of its sequence.
  void Kill(bool complete = false);

  // Not killed.
  bool IsActive() const { return !killed_; }
  // Active, not paused and not complete.
  bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return parent_ != nullptr; }
  // One loop, without the delay.
  float Duration() const { return duration_; }
  float Delay() const { return delay_; }
  // Loops to play: -1 endless; a nested tween's endless loops count as 1.
  int Loops() const;
  // The delay and every loop; infinity for endless loops.
  double FullDuration() const;
  // Loops finished so far.
  int CompletedLoops() const;
  // The key of Tweens::Kill: the tween's id, its target, or the target's object.
  bool HasKey(const void* key) const;

 protected:
  explicit Tween(float duration);

  // Moves the tween to this time of its timeline (delay included): starts it once the delay has
  // passed, renders, runs the callbacks and notes completion.
  void Goto(double time);
  // Once, when the delay has passed: property tweens read their start values.
  virtual void Capture() {}
  // Shows the tween at this position of this loop.
  virtual void Render(int loop, double position) = 0;
  // From's work at once: value tweens read their end and write their start values; false for
  // the tweens that do not play from a value.
  virtual bool ApplyFrom() { return false; }
  // Drops the callbacks (and a sequence's children's), so captures die with a killed tween.
  virtual void ReleaseCallbacks();
  // A sequence's incremental loop: the tween reads its start values again when it next starts.
  virtual void Recapture() { started_ = false; }

  // The progress eased by the tween's ease or curve, playing backwards in the odd loops of a
  // yoyo.
  float EasedProgress(int loop, double position) const;
  bool relative() const { return relative_; }
  LoopType loopType() const { return loopType_; }
  // Links a target: object targets die when destroyed, shared ones when the last owner lets go.
  void LinkTarget(const Object* target);
  void LinkSharedTarget(std::weak_ptr<const void> target, const void* key);

  double duration_;

 private:
  friend class Sequence;
  friend class TweenManager;
  friend class Tweens;

  bool IsTargetAlive() const;
  // Killed, or killed now because the target is gone (silently: no callback runs).
  bool Gone();
  void Advance(double time);
  // Runs a callback; one that throws is logged and the step goes on.
  static void Call(const std::function<void()>& callback);
  static void Call(const std::function<void(float)>& callback, float progress);

  // Settings.
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  std::shared_ptr<const AnimationCurve> curve_;
  bool ignoreTimeScale_ = false;
  bool autoKill_ = true;
  bool relative_ = false;
  const void* id_ = nullptr;
  const void* target_ = nullptr;       // the animated object or shared target
  const void* targetOwner_ = nullptr;  // the object of a component target
  ObjectId link_;                      // object target, none when unlinked
  std::weak_ptr<const void> sharedLink_;
  bool sharedLinked_ = false;
  std::function<void()> onStart_, onComplete_;
  std::function<void(float)> onUpdate_;

  // State.
  Tween* parent_ = nullptr;
  double elapsed_ = 0;  // on the tween's own timeline, for top-level tweens
  int loop_ = 0;        // the loop rendered last
  bool started_ = false, fromApplied_ = false;
  bool complete_ = false, killed_ = false, paused_ = false;
  bool inGoto_ = false, completeRequested_ = false;
};

}  // namespace engine
