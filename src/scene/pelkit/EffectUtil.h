#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"
#include "scene/actions/composite/VoRepeatForever.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/move/PelBezierTo.h"
#include "scene/pelkit/BesizeControlConfig.h"

namespace qb::PelKit {

// Ready-made effect actions: squash-and-stretch pops, pop-outs, an endless breathing pulse, an
// endless attention wobble and Bezier flights bent by a random control point. The builders read
// the target's local scale (sx, sy, sz) when they are called, not when the action starts; the
// caller runs the result on the target.
class EffectUtil {
 public:
  EffectUtil() = delete;

  // Sets the target's scale to zero at once, then pops it back to its scale in five steps.
  static std::shared_ptr<VoSequence> CreateJellyPopAction(engine::GameObject* target, float delay = 0,
                                                          std::shared_ptr<VoFiniteTimeAction> endCall = nullptr);
  // A squash-and-stretch wobble around the current scale; timeScale stretches every step.
  static std::shared_ptr<VoSequence> CreateJellyAction(engine::GameObject* target, float delay = 0,
                                                       float timeScale = 1,
                                                       std::shared_ptr<VoFiniteTimeAction> endCall = nullptr);
  // Shrinks to the scale (0.1, 0, 0) in 0.1 s, or in 0.3 s for the slow form.
  static std::shared_ptr<VoSequence> CreateJellyPopOutAction(engine::GameObject* target, float delay = 0);
  static std::shared_ptr<VoSequence> CreateJellySlowPopOutAction(engine::GameObject* target, float delay = 0);
  // Swaps the x and y stretch between scale1 and scale2 every duration seconds, for ever.
  static std::shared_ptr<VoRepeatForever> CreateBreatheEffect(engine::GameObject* target, float scale1, float scale2,
                                                               float duration = 0.9f);
  // A 2.6 s attention wobble, for ever.
  static std::shared_ptr<VoRepeatForever> CreateNoticeAction(engine::GameObject* target);

  struct ControlPoints {
    engine::Vec3 middlePos1;
    engine::Vec3 middlePos2;
  };
  // The control point of a flight from startPos to endPos bent to the left (or the right), in
  // the x-y plane; both answers are the same point. Draws an angle, then a ratio, from the
  // engine's global random source.
  static ControlPoints BesizeControlPos(engine::Vec3 startPos, engine::Vec3 endPos, const BesizeControlConfig& config,
                                        bool left = true);
  // A flight from the target's position to the world point endPos, bent to a random side; the
  // points are taken into targetTF's local space.
  static std::shared_ptr<PelBezierTo> CreateBesizeAction(const engine::Transform* targetTF, engine::Vec3 startPos,
                                                         engine::Vec3 endPos, float showTime,
                                                         const BesizeControlConfig& config);
  // The same with one config per control point (one side drawn for both).
  static std::shared_ptr<PelBezierTo> CreateBesizeAction(const engine::Transform* targetTF, engine::Vec3 startPos,
                                                         engine::Vec3 endPos, float showTime,
                                                         const BesizeControlConfig& config,
                                                         const BesizeControlConfig& config2);
};

}  // namespace qb::PelKit
