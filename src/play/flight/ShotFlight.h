#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "board/seams/ITurnView.h"
#include "engine/core/Math.h"
#include "scene/actions/VoFiniteTimeAction.h"

namespace qb {

class Bubble;
class CCNode;
class GameLayer;

// The timed moves of a flying shot and the small feedback around its landing. A shot flies at
// a constant speed from segment to segment of its aim path, clicking on every wall it bounces
// off; an ordinary ball hides one frame before it reaches its landing point, where the board's
// own ball appears. The bubbles near the landing wobble away from it and back.
class ShotFlight {
 public:
  ShotFlight() = delete;

  // Board units per second of an ordinary ball and of a fire ball.
  static constexpr float kBubbleSpeed = 25;
  static constexpr float kFreeRocketPropSpeed = 30;
  // An ordinary ball hides this long before the end of its flight.
  static constexpr float kHideAhead = 0.016f;
  static constexpr std::string_view kWallSound = "sounds/ball_click_wall";
  // The shot grows to the board's scale in its first tenth of a second.
  static constexpr float kGrowTime = 0.1f;
  // The wobble's push by |row difference| + |column difference| from the landing cell, its
  // reach in rings and the time out and the time back.
  static constexpr std::array<float, 10> kImpactAmplitude = {3, 2, 1, 0.5f, 0.3f, 0.1f, 0, 0, 0, 0};
  static constexpr int32_t kImpactRings = 3;
  static constexpr float kImpactTime = 0.1f;

  // Moves from `start` through every point of `path` in turn, each segment taking its length
  // over the speed (the fire ball's with `isFlame`). Every segment but the last ends with the
  // wall's click when `withSound`; the last hides an ordinary ball kHideAhead before its end.
  static VoActionList CreateShootMoveActions(engine::Vec2 start, const std::vector<engine::Vec2>& path, bool withSound, bool isFlame);
  // The same with the path's last point moved to `target` (the landing cell's centre in the
  // same space) when one is given.
  static VoActionList CreateShootMoveActions(engine::Vec2 start, const engine::Vec2* target, std::vector<engine::Vec2> path, bool withSound,
                                             bool isFlame);
  // Flies `ball` (already placed at `start` under a node whose space the path is in) to its
  // end, grows it to `scale` meanwhile, calls `arrived` and removes it.
  static void Fly(Bubble& ball, engine::Vec2 start, const engine::Vec2* target, const std::vector<engine::Vec2>& path, float scale,
                  std::function<void()> arrived);

  // A fire ball flies past the wall it leaves by.
  static constexpr float kFireBallOvershoot = 5;
  // Flies the fire ball `ball` (placed at `start`) straight on through `boundary` to
  // kFireBallOvershoot beyond it at the fire ball's speed, growing to `scale`; each of `reports`
  // runs `report` after its delay (the delays add up, so each runs as the ball reaches its
  // dot). Then `ended`. A fire ball that burns nothing reports nothing.
  static void FlyFireBall(Bubble& ball, engine::Vec2 start, engine::Vec2 boundary, const std::vector<ITurnView::FireReport>& reports,
                          std::function<void(const ITurnView::FireReport&)> report, float scale, std::function<void()> ended);

  // The push of a bubble `distance` steps (|rows| + |columns|) from the landing cell.
  static float ImpactAmplitude(int32_t distance);
  // Every bubble node within three rings of the landing cell `cell` moves away from it and back.
  static void PlayImpactEffect(GameLayer& layer, const IntCoord& cell);
};

}  // namespace qb
