#pragma once
#include <functional>
#include <vector>

#include "board/seams/IBattery.h"
#include "engine/core/Object.h"

namespace qb {

class BoardContext;
class CCNode;
class HeadlessBubble;

// The launcher without a wheel to draw: the balls in firing order (the first is the loaded ball,
// the next the second ball), each a child of the holder node from when it is loaded. Every change
// of the loaded ball is told to the board's colour-following pieces before and after it.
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
  std::vector<HeadlessBubble*> Bullets() const;

 private:
  HeadlessBubble* At(size_t index) const;
  // The ball as a headless piece, made a child of the holder.
  HeadlessBubble* Adopt(IBubble* ball);
  void AnnounceBegan();
  void AnnounceEnded();

  BoardContext& board_;
  CCNode& holder_;
  std::vector<engine::Handle<HeadlessBubble>> bullets_;
};

}  // namespace qb
