/*
 * Turns a shot's aim path into timed scene actions and queues them on the ball's node. The list of
 * moves is built first, then wrapped in a sequence with the callbacks that report the end of the
 * flight, and that sequence runs beside the action that grows the ball. Nothing here waits: each
 * call returns once the actions are queued, and the callbacks fire later from the action system.
 * No state is kept between calls, so all that a callback needs is captured by value.
 */
#include "play/flight/ShotFlight.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/model/LevelModel.h"
#include "board/turn/BoardContext.h"
#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "play/GameLayer.h"
#include "engine/core/GameObject.h"
#include "play/piece/Bubble.h"
#include "scene/actions/VoDelayTime.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/composite/VoSpawn.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/instant/PelCallFuncN.h"
#include "scene/actions/instant/VoRemoveSelf.h"
#include "scene/actions/move/VoMoveBy.h"
#include "scene/actions/move/VoMoveTo.h"
#include "scene/actions/transform/VoScaleTo.h"

namespace qb {

namespace {
engine::Vec3 At(engine::Vec2 p) { return {p.x, p.y, 0}; }
}  // namespace

VoActionList ShotFlight::CreateShootMoveActions(engine::Vec2 start, const std::vector<engine::Vec2>& path, bool withSound, bool isFlame) {
  float speed = isFlame ? kFreeRocketPropSpeed : kBubbleSpeed;
  VoActionList moves;
  engine::Vec2 from = start;
  for (size_t i = 0; i < path.size(); ++i) {
    // Time follows length, so the speed stays the same across segments: 12.5 units take 0.5 s for
    // an ordinary ball at 25 units a second. An empty path skips the loop and returns an empty
    // list.
    float time = engine::Vec2::Distance(from, path[i]) / speed;
    auto move = std::make_shared<VoMoveTo>(time, At(path[i]));
    from = path[i];
    // A point with another after it is a wall bounce, so the click is chained behind the move and
    // sounds on contact.
    if (i + 1 < path.size()) {
      VoActionList bounce{move};
      if (withSound)
        bounce.push_back(std::make_shared<PelCallFunc>([] { SoundManagerEx::PlaySound(SoundManager::GetInstance(), std::string(kWallSound), 0); }));
      moves.push_back(std::make_shared<VoSequence>(bounce));
    } else if (isFlame) {
      moves.push_back(move);
    } else {
      // The whole ball hides, its art and covers with it, while its moves run on.
      auto hide = std::make_shared<VoSequence>(VoActionList{std::make_shared<VoDelayTime>(std::max(0.0f, time - kHideAhead)),
                                                            std::make_shared<PelCallFuncN>([](SceneObject target) {
                                                              if (engine::GameObject* object = target.Get()) object->SetActive(false);
                                                            })});
      moves.push_back(std::make_shared<VoSpawn>(move, hide));
    }
  }
  return moves;
}

VoActionList ShotFlight::CreateShootMoveActions(engine::Vec2 start, const engine::Vec2* target, std::vector<engine::Vec2> path, bool withSound,
                                                bool isFlame) {
  // The path is taken by value, so replacing its last point leaves the caller's path as it was. An
  // empty path stays empty even when a target is given.
  if (target != nullptr && !path.empty()) path.back() = *target;
  return CreateShootMoveActions(start, path, withSound, isFlame);
}

void ShotFlight::Fly(Bubble& ball, engine::Vec2 start, const engine::Vec2* target, const std::vector<engine::Vec2>& path, float scale,
                     std::function<void()> arrived) {
  VoActionList steps;
  VoActionList moves = CreateShootMoveActions(start, target, path, true, false);
  // With no moves the sequence is left out, and the arrival callback and the removal still run.
  if (!moves.empty()) steps.push_back(std::make_shared<VoSequence>(moves));
  steps.push_back(std::make_shared<PelCallFunc>([arrived = std::move(arrived)] {
    if (arrived) arrived();
  }));
  // Removal comes last in the sequence, after the arrival callback, because it takes away the node
  // that runs these actions.
  steps.push_back(std::make_shared<VoRemoveSelf>());
  ball.RunAction(std::make_shared<VoSpawn>(std::make_shared<VoScaleTo>(kGrowTime, scale), std::make_shared<VoSequence>(steps)));
}

void ShotFlight::FlyFireBall(Bubble& ball, engine::Vec2 start, engine::Vec2 boundary, const std::vector<ITurnView::FireReport>& reports,
                             std::function<void(const ITurnView::FireReport&)> report, float scale, std::function<void()> ended) {
  engine::Vec2 towards = boundary - start;
  float distance = towards.Length();
  // When the boundary coincides with the start there is no direction to divide out, so a zero
  // vector stands in and the overshoot adds nothing.
  engine::Vec2 direction = distance > 1e-5f ? towards / distance : engine::Vec2{};
  // The path has a single point, so there is no bounce and no click. A boundary 25 units away
  // gives a flight of 30 units, which takes 1 s at the fire ball's speed.
  auto straight = std::make_shared<VoSequence>(CreateShootMoveActions(start, {boundary + direction * kFireBallOvershoot}, true, true));
  VoActionList timeline;
  for (const ITurnView::FireReport& fired : reports) {
    // The pairs of delay and report run one after another, so delays of 0.2 and 0.1 report at 0.2
    // s and 0.3 s. Each report is copied into its callback because the list belongs to the caller
    // and the callbacks run later.
    timeline.push_back(std::make_shared<VoSequence>(VoActionList{std::make_shared<VoDelayTime>(fired.delay), std::make_shared<PelCallFunc>([report, fired] {
                                                                   if (report) report(fired);
                                                                 })}));
  }
  VoActionList steps;
  if (timeline.empty())
    steps.push_back(straight);
  else
    steps.push_back(std::make_shared<VoSpawn>(std::make_shared<VoSequence>(timeline), straight));
  // This step follows the flight and the reports together. Unlike Fly, no step here removes the
  // ball.
  steps.push_back(std::make_shared<PelCallFunc>([ended = std::move(ended)] {
    if (ended) ended();
  }));
  ball.RunAction(std::make_shared<VoSpawn>(std::make_shared<VoScaleTo>(kGrowTime, scale), std::make_shared<VoSequence>(steps)));
}

float ShotFlight::ImpactAmplitude(int32_t distance) {
  // A negative distance, or one of 10 or more, lies outside the table and gives no push.
  return distance >= 0 && distance < static_cast<int32_t>(kImpactAmplitude.size()) ? kImpactAmplitude[static_cast<size_t>(distance)] : 0;
}

void ShotFlight::PlayImpactEffect(GameLayer& layer, const IntCoord& cell) {
  BoardContext* board = layer.Board();
  if (board == nullptr) return;
  LevelModel& model = board->levelModel();
  engine::Vec2 centre = layer.ConvertToLocalPosition(cell);
  model.Circles(cell, kImpactRings, [&](const IntCoord& near) {
    Bubble* bubble = model.Tile(near).IsUsed() ? layer.GetBubble(near) : nullptr;
    if (bubble == nullptr) return;
    engine::Vec2 away = layer.ConvertToLocalPosition(near) - centre;
    // The landing cell itself has no direction away from the centre, so it gets a zero vector
    // instead of a division by zero and does not move.
    engine::Vec2 direction = away.Length() < 1e-5f ? engine::Vec2{} : away.Normalized();
    // The table is in tenths of a unit: a bubble one step away moves 2 * 0.1 = 0.2 units, one
    // three steps away 0.05.
    float push = ImpactAmplitude(std::abs(near.row - cell.row) + std::abs(near.col - cell.col)) * 0.1f;
    engine::Vec3 delta{direction.x * push, direction.y * push, 0};
    // The second move is the exact opposite of the first, so the pair adds no offset to the
    // bubble's position.
    bubble->RunAction(std::make_shared<VoSequence>(
        VoActionList{std::make_shared<VoMoveBy>(kImpactTime, delta), std::make_shared<VoMoveBy>(kImpactTime, engine::Vec3{-delta.x, -delta.y, 0})}));
  }, true);
}

}  // namespace qb
