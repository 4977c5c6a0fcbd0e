#pragma once
#include <cstdint>
#include <functional>

#include "board/model/LevelType.h"
#include "board/seams/IUIFormGame.h"
#include "engine/core/Math.h"
#include "services/tables/RDTeachData.h"

namespace qb {

class IHudLevel;
class LevelMeta;

// The teaching panel's kinds of hint.
enum class TeachType : int32_t {
  eLvOneTeach = 0,
  eLvTwoTeach = 1,
  eLvThreeTeach = 2,
  eProp1Teach = 3,
  eProp2Teach = 4,
  eProp3Teach = 5,
  eProp4Teach = 6,
};

// The in-level HUD as the level controller and the play layer drive it: the level's numbers,
// the bars, the banners at the level's entry, the win's skip button and the booster bar. The
// screens' UIFormGame implements it; a play layer without one answers the rules' questions
// with its headless stand-in.
class IGameHud : public IUIFormGame {
 public:
  using Callback = std::function<void()>;

  virtual void InitWith(IHudLevel* level, LevelType levelType, const LevelMeta& levelMeta) = 0;
  virtual void Clear() = 0;
  virtual bool IsFirstTry() const = 0;
  virtual engine::Vec2 GetBallTopPosition() const = 0;
  virtual float GetBallFallPosition() const = 0;
  virtual engine::Vec2 GetBatteryPosition() const = 0;
  virtual void SetRemainingbubbleText(int32_t count) = 0;
  virtual void SetPlayOnRemainingbubbleText(int32_t count, Callback callback) = 0;
  virtual void SetScoreText(int32_t score, bool immediately) = 0;
  virtual void SetRemainderBubbles(int32_t count) = 0;
  virtual void ShowPopAllBubbles(Callback callBack) = 0;
  virtual void ShowNewElement(const RDTeachData::TeachData& teachData, Callback callback) = 0;
  virtual void RunEnterAction() = 0;
  virtual void SwapTeach(bool isShow) = 0;
  virtual void SetTeach(bool enable) = 0;
  virtual void ShowTeachTb(bool isShow, TeachType teachType) = 0;
  virtual void SetUITouchEnable(bool enable) = 0;
  virtual void HideTitle() = 0;
  virtual void ShowTitle() = 0;
  virtual void ClearPropTips() = 0;
  virtual void SetFireEnergyBar(float cur, float max) = 0;
  virtual void SetBombEnergyBar(bool isFull) = 0;
  virtual void ShowTapToSkip(Callback callback) = 0;
  virtual void HideTapToSkip() = 0;
  virtual void BombCollect() = 0;
  virtual engine::Vec2 GetBombCollectPosition() const = 0;

  // The booster bar, which the play layer also calls directly.
  virtual bool IsPropTeach() const = 0;
  virtual void ShowPropTeach() = 0;
  virtual std::string GetPropTeachName() const = 0;
  virtual void EndPropTeach() = 0;
  virtual engine::Vec2 GetFireBallUIWorldPosition() const = 0;
  // The world position of the shots-left number, where the add-step sign flies.
  virtual engine::Vec2 GetBallNumPosition() const = 0;
  // The world position of the free rocket's collect mark, where a cell's fire energy flies.
  virtual engine::Vec2 GetRocketCollectPosition() const = 0;
  // The booster bar's object is hidden right after InitWith on a replay; RunEnterAction shows it.
  virtual void SetPropBarActive(bool active) = 0;
};

}  // namespace qb
