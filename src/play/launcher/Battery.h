#pragma once
#include <cstddef>
#include <functional>
#include <string_view>

#include "board/model/BallType.h"
#include "board/seams/IBattery.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "scene/CCNode.h"

namespace qb {

class AimLine;
class BoardContext;
class Bubble;
class CCMarrow;
class GameLayer;
class Roulette;


// The launcher at the bottom of the play scene: the wheel of waiting balls (Roulette), whose top
// ball flies next, the swap control below it, and a special ball laid over the wheel while a
// booster is loaded. Every change of the loaded ball is told to the board's colour-following
// pieces before and after it; the loaded ball stands at the battery's own place, where the aim
// line starts.
class Battery : public CCNode, public IBattery {
 public:
  static constexpr std::string_view kSwapLock = "Battery::swap";
  // The swap control's touch area around its centre.
  static constexpr float kSwapRadius = 0.4f;

  // A battery with its wheel and swap control, empty and hidden until InitWith.
  static Battery* Create();
  // The level whose board follows the loaded ball's colour and whose layer holds the input
  // locks; the wheel starts empty.
  void Attach(BoardContext& board);
  // Sets the aim line up on the layer's walls and shows the swap control and the wheel, once
  // the first balls are loaded.
  void InitWith(GameLayer& layer);

  IBubble* GetMainBall() override;
  IBubble* GetSecondBall() override;
  // Immediately: the order changes at once, nothing turns. Animated: input is locked while the
  // wheel turns, and the new loaded ball is announced when it has arrived (0.2 s).
  void Swap(bool immediately) override;
  void LoadingBullets(IBubble* ball) override;
  void UpdateMagazine(const std::function<IBubble*(IBubble& ball)>& replace) override;
  bool NeedLoadingBullets() const override;
  // The reload: the ball now at the top is announced before and after the new ball joins at the
  // end (both at once, so the rules never see a half-done reload); the wheel turns in 0.1 s.
  void Chambering(IBubble* ball) override;
  void RemoveShootBall() override;
  void HideShootBubble() override;

  size_t GetBulletCount() const;
  bool IsBulletFull() const;
  // Puts a booster ball in front of the wheel; `callback` when the wheel has turned. The caller
  // checks IsBulletFull first.
  void InsertBullets(Bubble* ball, std::function<void()> callback);
  // Lays a special ball of that kind over the wheel (ignored while one is laid); the wheel hides.
  void SetSpecBall(BallType type);
  // Takes the special ball away; the wheel's top ball is loaded again.
  void RecoverSpecBall();
  Bubble* GetSpecBall() const { return specBall_.Get(); }

  // The aim follows a finger; its release leaves the record for the shot and hides the line.
  void OnTouchBegan(engine::Vec2 point);
  void OnTouchMoved(engine::Vec2 point);
  void OnTouchEnded(engine::Vec2 point);
  void SetTopHeight(float height);
  void OnShootOver();

  // The touch falls strictly inside the swap control's circle.
  bool IsTouchSwap(engine::Vec2 point) const;
  // A tap on the swap control: ignored while teaching, else the animated swap with its sound.
  void OnSwapTouch(engine::Vec2 point);
  void SetTeach(bool enable) { isTeach_ = enable; }
  bool IsTeach() const { return isTeach_; }
  // Empties the wheel and hides the swap control (the layer's restart).
  void Clear();

  Roulette* roulette() const { return roulette_.Get(); }
  AimLine* GetAimLine() const { return aimLine_.Get(); }
  CCMarrow* swapAni() const { return swapAni_.Get(); }
  // The loaded ball's kind, which the aim line shows.
  BallType AimLineType() const { return aimLineType_; }

 protected:
  void OnCreated() override;

 private:
  void SetAimLineType(BallType type);
  BallType MainType();
  void AnnounceBegan(BallType type);
  void AnnounceEnded(BallType type);
  void RemoveSpecBall();

  BoardContext* board_ = nullptr;
  engine::Handle<Roulette> roulette_;
  engine::Handle<AimLine> aimLine_;
  engine::Handle<CCMarrow> swapAni_;
  engine::Handle<Bubble> specBall_;
  BallType aimLineType_ = BallType::eNull;
  bool isTeach_ = false;
};

}  // namespace qb
