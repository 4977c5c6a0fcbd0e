/*
 * Turns booster requests into timed insertions at the launcher. Input is locked under a named key
 * before the first ball goes in; the launcher's completion callback reports the result and then
 * releases the same key, so a new exit from that path has to release it too. The special ball
 * works apart from this: its two listeners are stored here until the shot and the settled board
 * call for them.
 */
#include "play/launcher/Boosters.h"

#include <algorithm>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/BoardQueries.h"
#include "board/turn/BoardContext.h"
#include "engine/core/Object.h"
#include "play/GameLayer.h"
#include "play/launcher/Battery.h"
#include "play/piece/Bubble.h"

namespace qb {

bool Boosters::UsePropBubble(BallType ballType, std::function<void(bool)> callback) {
  Battery* battery = layer_.GetBattery();
  // The full check comes before Create, so no ball is made that has nowhere to go; a type without
  // a kind gives no ball and is refused the same way.
  Bubble* ball = battery && !battery->IsBulletFull() ? Bubble::Create(ballType) : nullptr;
  if (!ball) {
    if (callback) callback(false);
    return false;
  }
  layer_.SetTouchEnabled(false, kPropLock);
  engine::Handle<GameLayer> layer(&layer_);
  battery->InsertBullets(ball, [layer, callback = std::move(callback)] {
    if (callback) callback(true);
    if (GameLayer* live = layer.Get()) live->SetTouchEnabled(true, kPropLock);
  });
  return true;
}

bool Boosters::UseAddThreeBall(std::function<void(bool)> callback) {
  Battery* battery = layer_.GetBattery();
  // Three loaded and three new make six, the most that Roulette has slot angles for.
  if (!battery || !layer_.Board() || battery->GetBulletCount() > static_cast<size_t>(kThreeBalls)) {
    if (callback) callback(false);
    return false;
  }
  layer_.SetTouchEnabled(false, kThreeLock);
  // The argument counts the balls after this one: 2, then 1, then 0 makes three insertions.
  InsertColourBall(kThreeBalls - 1, std::move(callback));
  return true;
}

void Boosters::InsertColourBall(int32_t left, std::function<void(bool)> callback) {
  Battery* battery = layer_.GetBattery();
  BoardContext* board = layer_.Board();
  IBubble* made = battery && board ? layer_.Turn().CreateShootBubble(BoardQueries::FindBubbleTypeVecInView(*board).types) : nullptr;
  auto* ball = dynamic_cast<Bubble*>(made);
  if (!ball) {
    // Without a ball to insert the booster still ends, so input returns.
    layer_.SetTouchEnabled(true, kThreeLock);
    if (callback) callback(false);
    return;
  }
  engine::Handle<GameLayer> layer(&layer_);
  // The turn ends later, so the handle is tested before `this` is used; mutable lets the callback
  // move on to the next ball instead of being copied.
  battery->InsertBullets(ball, [this, layer, left, callback = std::move(callback)]() mutable {
    GameLayer* live = layer.Get();
    if (!live) return;
    if (left > 0) {
      InsertColourBall(left - 1, std::move(callback));
      return;
    }
    if (callback) callback(true);
    live->SetTouchEnabled(true, kThreeLock);
  });
}

void Boosters::SetSpecBall(BallType type, std::function<void()> began, std::function<void()> ended) {
  began_ = std::move(began);
  ended_ = std::move(ended);
  if (Battery* battery = layer_.GetBattery()) battery->SetSpecBall(type);
}

void Boosters::RecoverSpecBall() {
  began_ = nullptr;
  ended_ = nullptr;
  if (Battery* battery = layer_.GetBattery()) battery->RecoverSpecBall();
}

void Boosters::OnSpecBallShot() const {
  // A copy: the listener may replace the listeners.
  if (std::function<void()> began = began_) began();
}

void Boosters::OnSpecBallSettled() {
  // Both listeners are dropped before the call, so a listener that loads the next special ball
  // keeps the new pair it sets.
  std::function<void()> ended = std::move(ended_);
  ClearListeners();
  if (ended) ended();
}

void Boosters::ClearListeners() {
  began_ = nullptr;
  ended_ = nullptr;
}

int32_t Boosters::SumOverBoard(const std::function<int32_t(BallType)>& value) const {
  const BoardContext* board = layer_.Board();
  if (!board) return 0;
  const LevelModel& model = board->levelModel();
  int32_t sum = 0;
  // mapRows is held to the model's last row: with mapRows 12 and 10 rows the walk starts at 9, and
  // a model without rows starts at -1 and sums to 0.
  for (int32_t r = std::min(board->mapRows, model.RowCount() - 1); r >= 0; --r) {
    for (int32_t c = 0; c < model.ColumnCount(r); ++c) {
      const TileModel& tile = model.Tile(r, c);
      if (tile.IsUsed()) sum += value(tile.TypeId());
    }
  }
  return sum;
}

int32_t Boosters::AccumulateTargetCount(LevelType levelType) const {
  return SumOverBoard([levelType](BallType type) {
    bool target = levelType == LevelType::eChallenge
                      ? PropertyUtil::IsGoldCoinBall(type)
                      : PropertyUtil::IsColorBall(type) || PropertyUtil::IsMirrorBall(type) || type == BallType::eCrystal;
    return target ? 1 : 0;
  });
}

int32_t Boosters::AccumulateCoinValue() const {
  return SumOverBoard([](BallType type) {
    // The coin types must follow one another: eGoldCoin1 gives 1, the type three above it gives 4.
    return PropertyUtil::IsGoldCoinBall(type) ? static_cast<int32_t>(type) - static_cast<int32_t>(BallType::eGoldCoin1) + 1 : 0;
  });
}

}  // namespace qb
