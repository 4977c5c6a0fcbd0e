/*
 * Plays child tweens and callbacks along one timeline. The placing methods all end in Place or
 * PlaceCallback, which add a child and stretch the duration, and are refused once the sequence has
 * started. During playback Render works out which loops were crossed, InnerPosition turns a loop
 * position into a timeline position, and MoveTo brings the children there. Each child's stage
 * records how far playback has taken it, so stages, rendered_ and renderedLoop_ must change
 * together.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Sequence::Sequence() : Tween(0) { SetEase(Ease::Linear); }

Sequence& Sequence::Append(Tween& tween) { return Place(duration_, tween); }

Sequence& Sequence::Join(Tween& tween) { return Place(lastStart_, tween); }

Sequence& Sequence::Insert(float time, Tween& tween) { return Place(std::max(0.0f, time), tween); }

Sequence& Sequence::AppendInterval(float seconds) {
  // An interval counts as the last thing added: after a tween of 2 s and an interval of 1 s, Join
  // places at 2 and Append at 3.
  lastStart_ = duration_;
  duration_ += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) { return PlaceCallback(duration_, std::move(callback)); }

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  return PlaceCallback(std::max(0.0f, time), std::move(callback));
}

bool Sequence::Accepts(const Tween& tween) const {
  // A tween made for a missing target is inert; its factory has said so.
  if (tween.killed_) return false;
  if (started_ || killed_) {
    Log::Error("A sequence takes no more tweens once it has started");
    return false;
  }
  bool ancestor = false;
  // Walks up from this sequence, so a tween that already contains it is refused; accepting it
  // would make a cycle of parents.
  for (const Tween* p = this; p; p = p->parent_) ancestor = ancestor || p == &tween;
  if (ancestor || tween.parent_ || tween.started_) {
    Log::Error("A tween joins one sequence, before it starts, and never its own");
    return false;
  }
  return true;
}

Sequence& Sequence::Place(double start, Tween& tween) {
  if (!Accepts(tween)) return *this;
  tween.parent_ = this;  // from here its endless loops count once
  Child child;
  // Needs a tween already owned by a shared_ptr; the child then shares that ownership.
  child.tween = tween.shared_from_this();
  child.start = start;
  child.length = tween.FullDuration();
  children_.push_back(std::move(child));
  lastStart_ = start;
  // A tween that ends before the current end leaves the duration as it was.
  duration_ = std::max(duration_, start + children_.back().length);
  return *this;
}

Sequence& Sequence::PlaceCallback(double start, std::function<void()> callback) {
  if (started_ || killed_) {
    Log::Error("A sequence takes no more callbacks once it has started");
    return *this;
  }
  Child child;
  child.callback = std::move(callback);
  child.start = start;
  children_.push_back(std::move(child));
  lastStart_ = start;
  duration_ = std::max(duration_, start);
  return *this;
}

double Sequence::InnerPosition(int loop, double position) const {
  // An ease that overshoots is held at the timeline's ends: on a 4 s sequence, eased progress of
  // 1.1 still gives 4.
  return duration_ * std::clamp(static_cast<double>(EasedProgress(loop, position)), 0.0, 1.0);
}

void Sequence::Render(int loop, double position) {
  if (loop < renderedLoop_) {
    // Played back into an earlier loop (by a yoyo sequence around this one): rewind, then show
    // that loop's position without replaying its callbacks.
    MoveTo(0, false);
    // Must follow the rewind, since MoveTo skips children already marked Before when going
    // backwards.
    ResetStages();
    renderedLoop_ = loop;
    MoveTo(InnerPosition(loop, position), false);
    return;
  }
  if (loop > renderedLoop_) {
    // A long step plays out every loop it crosses: from loop 0 to 2 it finishes 0, plays 1 whole,
    // then enters 2. The killed_ checks matter because a callback may kill the sequence on the
    // way.
    MoveTo(InnerPosition(renderedLoop_, duration_), true);  // the rest of the loop under way
    for (int next = renderedLoop_ + 1; next <= loop && !killed_; ++next) {
      renderedLoop_ = next;
      BeginLoop(next);
      if (next < loop) MoveTo(InnerPosition(next, duration_), true);
    }
  }
  if (!killed_) MoveTo(InnerPosition(loop, position), true);
}

// Goes through children in placing order forwards and in reverse order backwards. A child passed
// in one step is still sent to its end or start: with start 2 and length 3, x = 6 calls Goto(3).
void Sequence::MoveTo(double x, bool runCallbacks) {
  if (x >= rendered_) {
    for (size_t i = 0; i < children_.size() && !killed_; ++i) {
      Child& child = children_[i];
      if (child.stage == Stage::Past || x < child.start) continue;
      // The stage changes even when callbacks are not run, so a silent move uses a callback up
      // until the stages are reset. With length 0, a callback is Past as soon as it is reached.
      child.stage = x - child.start >= child.length ? Stage::Past : Stage::Inside;
      if (child.tween)
        child.tween->Goto(std::min(x - child.start, child.length));
      else if (runCallbacks)
        Call(child.callback);
    }
  } else {
    for (size_t i = children_.size(); i-- > 0 && !killed_;) {
      Child& child = children_[i];
      if (child.stage == Stage::Before || x >= child.start + child.length) continue;
      child.stage = x <= child.start ? Stage::Before : Stage::Inside;
      if (child.tween) child.tween->Goto(std::max(x - child.start, 0.0));
    }
  }
  rendered_ = x;
}

// Restart rewinds while the stages still show what was played. An odd yoyo loop keeps its stages,
// because the backward pass skips children marked Before. Incremental moves only the bookkeeping
// to 0, leaving the tweens at the values they reached.
void Sequence::BeginLoop(int loop) {
  switch (loopType()) {
    case LoopType::Restart:
      MoveTo(0, false);
      break;
    case LoopType::Yoyo:
      // Odd loops play back from the end; even ones start again from 0, where the last ended.
      if (loop % 2 == 1) return;
      break;
    case LoopType::Incremental:
      for (Child& child : children_)
        if (child.tween) child.tween->Recapture();
      rendered_ = 0;
      break;
  }
  ResetStages();
}

// Also rearms what a rewind to 0 leaves Past, such as a callback placed at time 0.
void Sequence::ResetStages() {
  for (Child& child : children_) child.stage = Stage::Before;
}

void Sequence::ReleaseCallbacks() {
  Tween::ReleaseCallbacks();
  for (Child& child : children_) {
    child.callback = nullptr;
    if (child.tween) child.tween->ReleaseCallbacks();
  }
}

// Reaches nested sequences through their own Recapture, so the whole tree starts again from loop
// 0.
void Sequence::Recapture() {
  Tween::Recapture();
  for (Child& child : children_)
    if (child.tween) child.tween->Recapture();
  ResetStages();
  rendered_ = 0;
  renderedLoop_ = 0;
}

}  // namespace engine
