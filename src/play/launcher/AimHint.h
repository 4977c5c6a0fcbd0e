#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace qb {

class CCMarrow;
class CCNode;

// The first levels' teaching on the aim line: a hand (the skeleton "hint") that rides the aim's
// first segment, moves up it to the aim's end and back, and a light that flashes there. Points
// are in the aim line's node space; distances are design units scaled to the visible screen.
class AimHint {
 public:
  static constexpr std::string_view kTemplate = "hint";
  static constexpr float kScale = 0.8f;
  static constexpr float kArrowTurn = 0.2f;

  explicit AimHint(CCNode& aimLine) : aimLine_(aimLine) {}

  // The hand appears pointing along `rotation` (degrees) and plays "show"; `shown` runs when that
  // has played, the hand then playing "show2" and looping "stand3". The hand follows the aim.
  void CreateHint(float rotation, std::function<void()> shown);
  // Up: the hand climbs to just past the aim's end and settles a little below it, then the light
  // flashes and `done` runs. Down: the hand goes back to the launcher's side and follows again.
  void HintMoveTo(bool isUp, std::function<void()> done);
  // The light flashes at the aim's end; the hand follows again afterwards.
  void ShowHint();
  void RemoveTeach();

  // The drawn aim's segment from `begin` to `end` (`first`: the segment at the launcher).
  void OnSegmentDrawn(engine::Vec2 end, bool first);
  bool isTeach() const { return isTeach_; }
  CCMarrow* hand() const { return hand_.Get(); }
  CCMarrow* light() const { return light_.Get(); }
  engine::Vec2 endPos() const { return endPos_; }
  // The hand's distance from the launcher along the aim, on this screen.
  float FingerDistance() const;

  float fingerPosition = 1.5f;

 private:
  // The light, made once and shown again, flashing at `at`; `done` when it has played.
  void FlashLight(engine::Vec2 at, std::function<void()> done);

  CCNode& aimLine_;
  engine::Handle<CCMarrow> hand_;
  engine::Handle<CCMarrow> light_;
  bool isTeach_ = false;
  bool isShowTeachEffect_ = false;
  engine::Vec2 endPos_{};
};

}  // namespace qb
