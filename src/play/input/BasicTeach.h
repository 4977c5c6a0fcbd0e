#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/TweenKinds.h"
#include "play/hud/IGameHud.h"

namespace engine {
class GameObject;
class Sequence;
class Transform;
}  // namespace engine

namespace qb {

class GameLayer;

// The aiming lesson of the first two levels while they are the player's top level: the screen
// dims, a hand rides the aim line and the aim sweeps by itself towards shots that work on that
// board (level 1: plain shots left and right, level 2: a shot off a wall), with the HUD's text.
// Any touch stops it; a release without a valid aim starts it again from its opening.
class BasicTeach {
 public:
  static constexpr int32_t kAimLevel = 1;
  static constexpr int32_t kBounceLevel = 2;
  // The sweep's legs, its pause, and the opening's wait before the sweep.
  static constexpr float kLegSeconds = 1.5f;
  static constexpr float kPauseSeconds = 2;
  static constexpr float kOpeningWait = 0.2f;

  explicit BasicTeach(GameLayer& layer) : layer_(layer) {}

  // The dark overlay over the board (under the aim line and its hand), hidden, under `parent`.
  static engine::GameObject* CreateTeachBlack(engine::Transform* parent);
  static constexpr int32_t kTeachBlackOrder = 10000;
  static constexpr float kTeachBlackAlpha = 0.6f;

  // At the slide-in: on levels 1 and 2 while they are the top level, the lesson is due (and may
  // restart after a failed release); otherwise it is not.
  void Arm(int32_t levelId, bool firstTry);
  // Starts the lesson of the level when it is due.
  void BasicTeaching();
  void BasicGameplayTeach();
  void ReflectionTeach();
  // The opening: the dark overlay, the hand along `angle`; once the hand has shown, the aim
  // turns there, the HUD shows its text and `callback` runs kOpeningWait s later.
  void TeachHintAndTb(float angle, std::function<void()> callback);
  // Ends a running lesson (the sweep, the hand, the text, the overlay); it may start again.
  void StopTeach();
  // A release without a valid aim: the lesson starts again when it may.
  void OnShootFail();
  // The restart forgets the lesson.
  void Clear();

  bool basicTeach() const { return basicTeach_; }
  bool basicTeachEnd() const { return basicTeachEnd_; }
  TeachType teachType() const { return teachType_; }
  engine::GameObject* teachBlack() const { return teachBlack_.Get(); }
  void SetTeachBlack(engine::GameObject* overlay) { teachBlack_ = overlay; }
  // The eases of level 1's sweep legs (to the left, to the right, to the end, back to the middle).
  engine::Ease animationCurveToLeft = engine::Ease::InOutSine;
  engine::Ease animationCurveToRight = engine::Ease::InOutSine;
  engine::Ease animationCurveToEnd = engine::Ease::InOutSine;
  engine::Ease animationCurveToMid = engine::Ease::InOutSine;

 private:
  void AimAt(float angle);
  // A leg of the sweep from one angle to another, each value an aim.
  void AppendLeg(engine::Sequence& sweep, float from, float to, engine::Ease ease);
  void Loop(const std::shared_ptr<engine::Sequence>& sweep);
  void Off();

  GameLayer& layer_;
  bool basicTeach_ = false;
  bool basicTeachEnd_ = false;
  TeachType teachType_ = TeachType::eLvOneTeach;
  std::shared_ptr<engine::Sequence> teachSeq_;
  engine::Handle<engine::GameObject> teachBlack_;
};

}  // namespace qb
