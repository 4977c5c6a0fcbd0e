#pragma once
#include <cstdint>
#include <string_view>

#include "board/model/IntCoord.h"
#include "board/runners/DropData.h"
#include "play/turn/DropCurves.h"

namespace qb {

class Bubble;
class GameLayer;
class IGameHud;

// The fall of one bubble off the board: it swings out along a Bezier curve down to the landing
// height, bounces, and fades away, paying the drop score as it starts (never in a lost level)
// and showing it at the bottom. The same fall serves detached groups, laser catches and the
// drop of the whole board at a level's end.
class BubbleDrop {
 public:
  BubbleDrop() = delete;

  // A row of fall height, and the points the curve is followed through.
  static constexpr float kRowHeight = 0.56f;
  static constexpr int32_t kPathPoints = 100;
  static constexpr float kSideStep = 0.3f;
  static constexpr float kSideTime = 0.2f;
  static constexpr float kFadeTime = 0.35f;
  static constexpr float kBounceUp = 1.2f;
  static constexpr float kBounceUpTime = 0.2f;
  static constexpr float kBounceDown = -0.15f;
  static constexpr float kBounceDownTime = 0.05f;
  static constexpr int32_t kLabelOrder = 100;
  static constexpr std::string_view kFallSound = "sounds/gameplay/ball_fall_pos";
  static constexpr float kFallSoundInterval = 0.1f;
  // A ball collected for the free bomb flies to the HUD's counter after its bounce and fades.
  static constexpr float kCollectFlight = 0.3f;
  static constexpr float kCollectFade = 0.2f;
  static constexpr std::string_view kCollectSound = "sounds/gameplay/ball_bomb_collect";

  // Rows from world height `y` down to `downPosY`.
  static float FallRows(float downPosY, float y) { return (downPosY > y ? downPosY - y : y - downPosY) / kRowHeight; }
  // Seconds of a fall of `rows`: longer on a screen that shows less than the design height.
  static float FallTime(float rows, const DropData& data, float visibleHalfHeight);
  // The sideways drift from two draws; bubbles of the two left columns drift right by half a
  // unit and those of column 10 or more left, whatever the draws (no column: the draws decide).
  static float Drift(const IntCoord& cell, uint32_t r1, uint32_t r2, const DropData& data);

  // Drops `bubble` to `downPosY` after `delay` seconds under the play layer `host`, which it
  // joins on the drop layer keeping its place. `lost` falls pay and show nothing. With
  // `collector` the ball does not fade where it lands but flies on to the HUD's free-bomb
  // counter, which counts it.
  static void Play(GameLayer& host, Bubble& bubble, const DropData& data, const DropCurves& curves, float downPosY, bool lost, float delay,
                   IGameHud* collector = nullptr);
};

}  // namespace qb
