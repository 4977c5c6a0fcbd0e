/*
 * Plays the aiming lesson by feeding the battery made-up touch positions from a looping tween. Arm
 * decides whether a lesson is due, BasicTeaching picks the one for the current level, and that one
 * works out its angles before TeachHintAndTb opens the scene and starts the sweep. Two flags steer
 * it: basicTeach_ says the lesson is due or running, and basicTeachEnd_ says it may start again.
 * StopTeach clears the first, while Off and Clear drop both. Callbacks test the first flag because
 * a lesson can be stopped while they wait.
 */
#include "play/input/BasicTeach.h"

#include <array>
#include <cmath>
#include <string>

#include "board/chooser/ProduceBubbleAI.h"
#include "board/turn/BoardContext.h"
#include "board/seams/GameSortingLayers.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "play/GameLayer.h"
#include "play/launcher/AimLine.h"
#include "play/launcher/Battery.h"
#include "services/data/GameData.h"

namespace qb {

namespace {
// Level 1 aims at these cells (left, right, end); the end is taken two degrees lower.
constexpr std::array<IntCoord, 3> kAimCells{IntCoord(21, 0), IntCoord(21, 9), IntCoord(18, 9)};
constexpr float kEndLower = 2;
constexpr float kMiddle = 90;
// Level 2 bounces onto this cell, along a path of two points.
constexpr IntCoord kBounceCell{28, 4};
constexpr int32_t kBouncePoints = 2;
}  // namespace

engine::GameObject* BasicTeach::CreateTeachBlack(engine::Transform* parent) {
  // A few dark pixels stretched far past every screen edge.
  constexpr int kPixels = 4;
  constexpr float kCovers = 40;
  auto dark = std::make_shared<engine::Bitmap>(kPixels, kPixels);
  for (int y = 0; y < kPixels; ++y)
    for (int x = 0; x < kPixels; ++x) dark->SetPixel(x, y, {0, 0, 0, kTeachBlackAlpha});
  engine::GameObject* overlay = engine::GameObject::Create("teach_black", parent);
  auto* renderer = overlay->AddComponent<engine::SpriteRenderer>();
  // 4 pixels over 40 units give 0.1 pixels per unit, so the tiny bitmap spans 40 units each way,
  // centred on its pivot.
  renderer->SetSprite(std::make_shared<engine::Sprite>("teach_black", dark, engine::RectInt{0, 0, kPixels, kPixels}, engine::Vec2{0.5f, 0.5f},
                                                       static_cast<float>(kPixels) / kCovers));
  renderer->SetSortingLayerName(std::string(GameSortingLayers::Default));
  renderer->SetSortingOrder(kTeachBlackOrder);
  // Stays hidden until TeachHintAndTb switches it on.
  overlay->SetActive(false);
  return overlay;
}

void BasicTeach::Arm(int32_t levelId, bool firstTry) {
  bool due = firstTry && (levelId == kAimLevel || levelId == kBounceLevel);
  basicTeach_ = due;
  basicTeachEnd_ = due;
}

// Goes by the current level in GameData, not by the id given to Arm. On any other level nothing
// starts.
void BasicTeach::BasicTeaching() {
  if (!basicTeach_) return;
  if (GameData::currentLevelId == kAimLevel) BasicGameplayTeach();
  if (GameData::currentLevelId == kBounceLevel) ReflectionTeach();
}

// Gives the lesson up for good: with the second flag gone too, OnShootFail cannot bring it back
// before the next Arm.
void BasicTeach::Off() {
  basicTeach_ = false;
  basicTeachEnd_ = false;
}

void BasicTeach::BasicGameplayTeach() {
  BoardContext* board = layer_.Board();
  ProduceBubbleAI* chooser = board ? board->produceBubbleAI() : nullptr;
  if (!chooser) return Off();
  std::vector<int32_t> angles = chooser->FindShootBubbleAngleByIntCoords(kAimCells);
  // The angles are read in the order of kAimCells. The end angle is lowered, so 30 degrees becomes
  // 28.
  float left = static_cast<float>(angles[0]), right = static_cast<float>(angles[1]), end = static_cast<float>(angles[2]) - kEndLower;
  // A target the launcher cannot aim at leaves the level without its lesson.
  auto aimable = [](float angle) { return angle >= AimLine::kMinAngle && angle <= AimLine::kMaxAngle; };
  if (!aimable(left) || !aimable(right)) return Off();
  teachType_ = TeachType::eLvOneTeach;
  // The sweep is built only once the opening is over. The angles are captured by value because
  // this method has long returned by then.
  TeachHintAndTb(kMiddle, [this, left, right, end] {
    if (!basicTeach_) return;
    // One round goes middle, left, right, end and back to the middle, where the next one starts
    // without a jump. Four legs of 1.5 s and a pause of 2 s make 8 s.
    auto sweep = engine::Tweens::NewSequence();
    AppendLeg(*sweep, kMiddle, left, animationCurveToLeft);
    AppendLeg(*sweep, left, right, animationCurveToRight);
    AppendLeg(*sweep, right, end, animationCurveToEnd);
    sweep->AppendCallback([this] {
      // The aim line is looked up anew in each callback, since the battery may be gone by the time
      // it runs. The hint's way back starts when its way out reports done.
      if (AimLine* aim = layer_.GetBattery() ? layer_.GetBattery()->GetAimLine() : nullptr)
        aim->HintMoveTo(true, [this] {
          if (AimLine* back = layer_.GetBattery() ? layer_.GetBattery()->GetAimLine() : nullptr) back->HintMoveTo(false, nullptr);
        });
    });
    sweep->AppendInterval(kPauseSeconds);
    AppendLeg(*sweep, end, kMiddle, animationCurveToMid);
    Loop(sweep);
  });
}

void BasicTeach::ReflectionTeach() {
  BoardContext* board = layer_.Board();
  ProduceBubbleAI* chooser = board ? board->produceBubbleAI() : nullptr;
  // A missing chooser and a cell without a bouncing shot both give an empty list, which ends the
  // lesson below.
  std::vector<float> angles = chooser ? chooser->FindShootBubbleAnglesByIntCoord(kBounceCell, kBouncePoints) : std::vector<float>{};
  if (angles.empty()) return Off();
  teachType_ = TeachType::eLvTwoTeach;
  // The sweep runs from the last angle found to the first and back. If there is just one, both
  // legs hold the aim still.
  float angle = angles.back(), endAngle = angles.front();
  TeachHintAndTb(angle, [this, angle, endAngle] {
    if (!basicTeach_) return;
    auto sweep = engine::Tweens::NewSequence();
    AppendLeg(*sweep, angle, endAngle, engine::Ease::InOutSine);
    AppendLeg(*sweep, endAngle, angle, engine::Ease::InOutSine);
    sweep->AppendCallback([this] {
      if (AimLine* aim = layer_.GetBattery() ? layer_.GetBattery()->GetAimLine() : nullptr) aim->ShowHint();
    });
    sweep->AppendInterval(kPauseSeconds);
    Loop(sweep);
  });
}

// The lesson's type has to be set before this call, as the HUD picks its text by it.
void BasicTeach::TeachHintAndTb(float angle, std::function<void()> callback) {
  if (engine::GameObject* overlay = teachBlack_.Get()) overlay->SetActive(true);
  AimLine* aim = layer_.GetBattery() ? layer_.GetBattery()->GetAimLine() : nullptr;
  if (!aim) return;
  // The hint may report back after the layer is gone. The handle is captured by value and tested
  // first, so nothing is read through this object in that case.
  engine::Handle<GameLayer> alive(&layer_);
  aim->CreateHint(angle, [this, alive, angle, callback = std::move(callback)] {
    if (!alive || !basicTeach_) return;
    AimAt(angle);
    if (IGameHud* hud = layer_.GameHud()) hud->ShowTeachTb(true, teachType_);
    // Kept in teachSeq_ so that StopTeach can also kill the lesson during this wait. Loop later
    // puts the sweep in its place.
    teachSeq_ = engine::Tweens::DelayedCall(kOpeningWait, callback);
    teachSeq_->SetTarget(layer_.gameObject());
  });
}

// Degrees run anticlockwise from the right: 0 gives the point (1, 0) beside the battery, 90 gives
// (0, 1) straight above it.
void BasicTeach::AimAt(float angle) {
  Battery* battery = layer_.GetBattery();
  if (!battery) return;
  float radians = angle * engine::kDeg2Rad;
  battery->OnTouchMoved(battery->worldPosition() + engine::Vec2{std::cos(radians), std::sin(radians)});
}

void BasicTeach::AppendLeg(engine::Sequence& sweep, float from, float to, engine::Ease ease) {
  // Shared by the leg's callbacks, which keep it alive after this method returns.
  auto value = std::make_shared<float>(from);
  // On a second round the value would still stand at the leg's end, so it is put back before the
  // tween reads its start.
  sweep.AppendCallback([value, from] { *value = from; });
  sweep.Append(engine::Tweens::To([value] { return *value; },
                                  [this, value](float angle) {
                                    *value = angle;
                                    AimAt(angle);
                                  },
                                  to, kLegSeconds)
                   ->SetEase(ease));
}

// A loop count of -1 repeats without end, so the sweep has to be held in teachSeq_ for StopTeach
// to reach it.
void BasicTeach::Loop(const std::shared_ptr<engine::Sequence>& sweep) {
  sweep->SetLoops(-1);
  sweep->SetTarget(layer_.gameObject());
  teachSeq_ = sweep;
}

void BasicTeach::StopTeach() {
  if (!basicTeach_) return;
  // Cleared before the rest so that a callback arriving late finds the lesson over. The restart
  // flag is left alone for OnShootFail.
  basicTeach_ = false;
  if (teachSeq_) teachSeq_->Kill();
  teachSeq_.reset();
  if (AimLine* aim = layer_.GetBattery() ? layer_.GetBattery()->GetAimLine() : nullptr) aim->RemoveTeach();
  if (IGameHud* hud = layer_.GameHud()) hud->ShowTeachTb(false, teachType_);
  if (engine::GameObject* overlay = teachBlack_.Get()) overlay->SetActive(false);
}

// StopTeach has cleared the running flag by the time of the release, so it is set again or
// BasicTeaching would return at once.
void BasicTeach::OnShootFail() {
  if (!basicTeachEnd_) return;
  basicTeach_ = true;
  BasicTeaching();
}

// Without the restart flag, a later failed release does nothing until Arm is called again.
void BasicTeach::Clear() {
  basicTeachEnd_ = false;
  StopTeach();
}

}  // namespace qb
