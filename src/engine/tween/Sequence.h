#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks on one timeline, built before it first steps: Append places a tween at
// the current end, Join beside the last thing added, Insert at a time; intervals and callbacks
// likewise. The sequence owns its tweens: they leave the manager and follow its time (their own
// delays and loops included, endless loops playing once). It plays linearly unless given an
// ease, which then reshapes the whole timeline. Loops: Restart rewinds its tweens, Yoyo plays
// them back, Incremental lets them go on from where they ended (each reads its start values
// again). Callbacks run whenever playback passes them going forwards.
class Sequence final : public Tween {
 public:
  Sequence();

  Sequence& Append(Tween& tween);
  Sequence& Append(const std::shared_ptr<Tween>& tween) { return tween ? Append(*tween) : *this; }
  Sequence& Join(Tween& tween);
  Sequence& Join(const std::shared_ptr<Tween>& tween) { return tween ? Join(*tween) : *this; }
  Sequence& Insert(float time, Tween& tween);
  Sequence& Insert(float time, const std::shared_ptr<Tween>& tween) { return tween ? Insert(time, *tween) : *this; }
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);

  // Tweens and callbacks placed.
  size_t ChildCount() const { return children_.size(); }

 protected:
  void Render(int loop, double position) override;
  void ReleaseCallbacks() override;
  void Recapture() override;

 private:
  // Where playback stands relative to a child.
  enum class Stage { Before, Inside, Past };
  struct Child {
    std::shared_ptr<Tween> tween;    // or, for a callback, none
    std::function<void()> callback;
    double start = 0;
    double length = 0;
    Stage stage = Stage::Before;
  };

  // A tween can join one sequence, before either has started.
  bool Accepts(const Tween& tween) const;
  Sequence& Place(double start, Tween& tween);
  Sequence& PlaceCallback(double start, std::function<void()> callback);
  // The timeline position of a loop's position, after the ease and the yoyo's backward loops.
  double InnerPosition(int loop, double position) const;
  // Plays the children from the position rendered last to x, forwards or backwards.
  void MoveTo(double x, bool runCallbacks);
  void BeginLoop(int loop);
  void ResetStages();

  std::vector<Child> children_;
  double lastStart_ = 0;  // where the last child or interval went
  double rendered_ = 0;   // the timeline position rendered last
  int renderedLoop_ = 0;
};

}  // namespace engine
