#pragma once
#include <functional>
#include <vector>

#include "board/seams/IBattery.h"
#include "engine/core/Object.h"

namespace qb {

class BoardContext;
class CCNode;

// The launcher without a wheel to draw: the balls in firing order (the first is the loaded ball,
// the next the second ball), each a child of the holder node from when it is loaded. Every change
// of the loaded ball is told to the board's colour-following pieces before and after it. The
// headless play layer loads its balls here; the play scene has its wheel (Battery).
class HeadlessBattery : public IBattery {
 public:
  HeadlessBattery(BoardContext& board, CCNode& holder) : board_(board), holder_(holder) {}

  IBubble* GetMainBall() override;
  IBubble* GetSecondBall() override;
  // Turns the loaded ball to the end at once, with or without the swap's animation.
  void Swap(bool immediately) override;
  void LoadingBullets(IBubble* ball) override;
  void UpdateMagazine(const std::function<IBubble*(IBubble& ball)>& replace) override;
  bool NeedLoadingBullets() const override;
  void Chambering(IBubble* ball) override;
  void RemoveShootBall() override;
  void HideShootBubble() override;

  // The balls in firing order.
  std::vector<IBubble*> Bullets() const;

 private:
  // A ball while its node lives.
  struct Bullet {
    IBubble* ball = nullptr;
    engine::Handle<CCNode> node;
    IBubble* Get() const { return node ? ball : nullptr; }
  };

  IBubble* At(size_t index) const;
  // The ball, its node made a child of the holder; none for no ball or a ball without a node.
  Bullet Adopt(IBubble* ball);
  void AnnounceBegan();
  void AnnounceEnded();

  BoardContext& board_;
  CCNode& holder_;
  std::vector<Bullet> bullets_;
};

}  // namespace qb
