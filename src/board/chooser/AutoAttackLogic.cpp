/*
 * Plays one shot without a player. It checks that the turn can take a shot, uses a preset angle or
 * asks the chooser for a ball and an angle, brings that ball into the launcher, and then sends a
 * touch down and up at the same angle. The ball has to be in place before the touch, because the
 * touch carries only the angle.
 */
#include "board/chooser/AutoAttackLogic.h"

#include <array>

#include "board/chooser/ProduceBubbleAI.h"
#include "board/rules/GamePlayConfig.h"
#include "board/seams/IBattery.h"
#include "board/seams/IBubble.h"
#include "board/seams/IGameLayer.h"
#include "board/seams/IUIFormGame.h"
#include "board/turn/BoardContext.h"

namespace qb {

namespace {
BallType KindOf(IBubble* ball) { return ball ? ball->GetTypeId() : BallType::eNull; }

// Step 3: brings the chosen kind into the launcher when it is not the loaded ball.
void TakeChosen(BoardContext& board, BallType chosen, BallType loaded, BallType second) {
  // An eNull choice comes with angle 0, so the launcher stays untouched when no shot is found.
  // Testing the loaded ball first also avoids a swap when both balls share a colour.
  if (chosen == BallType::eNull || chosen == loaded) return;
  if (chosen == second) {
    board.layer.battery()->Swap(true);
  } else if (chosen == BallType::ePropFlame) {
    board.layer.uiFormGame()->UseFreeFireBall();
  } else if (chosen == BallType::ePropBomb) {
    board.layer.uiFormGame()->UseFreeBombBall();
  }
}
}  // namespace

int32_t AutoAttackLogic::Attack(BoardContext& board) {
  IBattery* battery = board.layer.battery();
  ProduceBubbleAI* chooser = board.produceBubbleAI();
  if (board.gameState != GameStateEnum::eWaiting || battery == nullptr || battery->GetMainBall() == nullptr || chooser == nullptr) {
    return kNotReady;
  }
  int32_t angle = GamePlayConfig::attack.angle;
  if (angle != 0) {
    // A preset angle is shot once with the loaded ball.
    GamePlayConfig::attack.angle = 0;
  } else {
    BallType loaded = KindOf(battery->GetMainBall());
    BallType second = KindOf(battery->GetSecondBall());
    IUIFormGame* hud = board.layer.uiFormGame();
    // Without a HUD both boosters stay eNull, so the search cannot choose one and TakeChosen never
    // reaches for a missing HUD.
    BallType fire = hud && hud->CanUseFreePropFireBall() ? BallType::ePropFlame : BallType::eNull;
    BallType bomb = hud && hud->CanUseFreePropBombBall() ? BallType::ePropBomb : BallType::eNull;
    ProduceBubbleAI::Shot shot = chooser->FindShootBubbleAngle(std::array{loaded, second, fire, bomb});
    TakeChosen(board, shot.Key, loaded, second);
    angle = shot.Value;
  }
  if (angle == 0) return kNoAngle;
  board.turn.OnTouchBegan(static_cast<float>(angle));
  board.turn.OnTouchEnded(static_cast<float>(angle));
  return kFired;
}

}  // namespace qb
