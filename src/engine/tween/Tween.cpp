/*
 * Turns a time on a tween's timeline into a loop and a position in it, has the subclass render
 * that, and runs the callbacks around it. Goto is the way in: it holds a step guard and calls
 * Advance, which starts the tween after its delay, renders, reports and notes completion.
 * Callbacks can change the tween in mid-step, so Advance checks killed_ again after the calls out,
 * and a Complete made during a step is only noted and carried out by Goto afterwards.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/EaseMath.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  // EasedProgress prefers curve_ to ease_, so an earlier curve has to go for this ease to count.
  curve_.reset();
  return *this;
}

Tween& Tween::SetEase(std::shared_ptr<const AnimationCurve> curve) {
  curve_ = std::move(curve);
  if (!curve_) ease_ = kDefaultEase;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  ignoreTimeScale_ = ignore;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::SetId(const void* id) {
  id_ = id;
  return *this;
}

Tween& Tween::SetTarget(const Object* target) {
  LinkTarget(target);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}

Tween& Tween::From(bool relative) {
  if (killed_ || started_ || fromApplied_ || !IsTargetAlive()) return *this;
  bool wasRelative = relative_;
  // Set before ApplyFrom, so that the override sees the new setting through relative().
  relative_ = relative;
  fromApplied_ = ApplyFrom();
  if (!fromApplied_) relative_ = wasRelative;  // a tween that plays from no value keeps its settings
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  onStart_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void(float)> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

void Tween::Play() {
  if (!parent_) paused_ = false;
}

void Tween::Pause() {
  if (!parent_) paused_ = true;
}

void Tween::Complete() {
  if (killed_ || parent_ || loops_ < 0 || complete_) return;
  // Completing from one of its own callbacks finishes the step under way first.
  if (inGoto_) {
    completeRequested_ = true;
    return;
  }
  // A callback may let go of the last other owner, so this reference keeps the tween alive until
  // Goto returns.
  auto self = shared_from_this();
  elapsed_ = FullDuration();
  Goto(elapsed_);
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  auto self = shared_from_this();
  if (complete) Complete();
  killed_ = true;
  TweenManager::Instance().CompactIfIdle();
}

int Tween::Loops() const { return loops_ < 0 && parent_ ? 1 : loops_; }

double Tween::FullDuration() const {
  int loops = Loops();
  if (loops < 0) return std::numeric_limits<double>::infinity();
  // A delay of 0.2 and 3 loops of 0.5 seconds give 1.7; the delay counts once, not per loop.
  return delay_ + duration_ * loops;
}

int Tween::CompletedLoops() const {
  if (complete_) return Loops();
  return started_ ? loop_ : 0;
}

bool Tween::HasKey(const void* key) const {
  // A null key matches nothing, although an unset id_ or target_ is null too.
  return key && (key == id_ || key == target_ || key == targetOwner_);
}

void Tween::LinkTarget(const Object* target) {
  // The pointer is a key to compare with; whether the object still lives is asked through link_.
  // Storing the component's game object as well lets a kill by that object find the tweens of its
  // components.
  target_ = target;
  auto* component = dynamic_cast<const Component*>(target);
  targetOwner_ = component ? static_cast<const Object*>(component->gameObject()) : nullptr;
  link_ = target ? target->Id() : ObjectId{};
}

void Tween::LinkSharedTarget(std::weak_ptr<const void> target, const void* key) {
  target_ = key;
  sharedLink_ = std::move(target);
  sharedLinked_ = true;
}

bool Tween::IsTargetAlive() const {
  if (link_.generation != 0 && !IsAlive(link_)) return false;
  return !sharedLinked_ || !sharedLink_.expired();
}

float Tween::EasedProgress(int loop, double position) const {
  float t = duration_ > 0 ? static_cast<float>(position / duration_) : 1.0f;
  // Time is turned round before easing, so the way back retraces the same curve: a quarter into an
  // odd loop evaluates at 0.75.
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  return curve_ ? curve_->EvaluateNormalised(t) : EaseMath::Evaluate(ease_, t);
}

void Tween::ReleaseCallbacks() {
  onStart_ = nullptr;
  onComplete_ = nullptr;
  onUpdate_ = nullptr;
}

namespace {
// Callbacks are the game's code: one that throws is logged and the step goes on.
template <typename Callback, typename... Args>
void CallGuarded(const Callback& callback, Args... args) {
  if (!callback) return;
  try {
    callback(args...);
  } catch (const std::exception& e) {
    Log::Error("A tween callback threw: {}", e.what());
  } catch (...) {
    Log::Error("A tween callback threw");
  }
}
}  // namespace

void Tween::Call(const std::function<void()>& callback) { CallGuarded(callback); }

void Tween::Call(const std::function<void(float)>& callback, float progress) { CallGuarded(callback, progress); }

void Tween::Goto(double time) {
  // While this is held, compaction does nothing, so a callback that kills its own tween does not
  // destroy the function it is running in.
  TweenManager::StepGuard guard;
  inGoto_ = true;
  Advance(time);
  // Completing from one of its own callbacks lands here, once the step under way has ended.
  if (completeRequested_) {
    completeRequested_ = false;
    if (!killed_ && !complete_) {
      elapsed_ = FullDuration();
      Advance(elapsed_);
    }
  }
  inGoto_ = false;
}

bool Tween::Gone() {
  if (!killed_ && !IsTargetAlive()) killed_ = true;
  return killed_;
}

void Tween::Advance(double time) {
  if (Gone()) return;
  if (!started_) {
    if (time < delay_) return;
    started_ = true;
    // From has already read the values, and capturing now would take the from value it wrote for
    // the start.
    if (!fromApplied_) Capture();
    Call(onStart_);
    // The start callback may have ended the tween, or destroyed its target there and then.
    if (Gone()) return;
  }
  double local = std::max(0.0, time - delay_);
  int loops = Loops();
  // With delay 0.2 and 3 loops of 0.5 seconds, time 1.0 is local 0.8: loop 1, position 0.3. Time
  // 1.8 is local 1.6, past 1.5, so the last loop is shown at its full duration and an overshooting
  // frame still lands exactly on the end. A tween without duration ends on its first step, even an
  // endless one.
  bool ended = duration_ <= 0 || (loops > 0 && local >= duration_ * loops);
  int loop = std::max(loops, 1) - 1;
  double position = duration_;
  if (!ended) {
    loop = static_cast<int>(std::floor(local / duration_));
    position = std::min(local - loop * duration_, duration_);
  }
  Render(loop, position);
  loop_ = loop;
  if (killed_) return;
  Call(onUpdate_, duration_ > 0 ? static_cast<float>(position / duration_) : 1.0f);
  if (killed_) return;
  if (!ended) {
    // A time before the end reopens a completed tween, so reaching the end again runs OnComplete
    // again.
    complete_ = false;
    return;
  }
  if (complete_) return;
  // Set before the callback, so that it sees the tween as complete and a Complete call from it
  // does nothing.
  complete_ = true;
  Call(onComplete_);
  if (!parent_ && autoKill_) killed_ = true;
}

}  // namespace engine
