#pragma once
#include <vector>

#include "board/seams/IBattery.h"
#include "engine/core/Object.h"

namespace qb {

class HeadlessBubble;
class BoardContext;

// The launcher without a wheel to draw: the balls in firing order (the first is the loaded ball,
// the next the second ball). Every change of the loaded ball is told to the board's
// colour-following pieces before and after it.
class HeadlessBattery : public IBattery {
 public:
  explicit HeadlessBattery(BoardContext& board) : board_(board) {}

  IBubble* GetMainBall() override;
  IBubble* GetSecondBall() override;
  // Turns the loaded ball to the end at once, with or without the swap's animation.
  void Swap(bool immediately) override;

  // Appends a ball; the first ball of an empty launcher is announced as loaded.
  void LoadingBullets(HeadlessBubble* ball);
  // The reload after a shot: appends `ball` when given and announces the loaded ball.
  void Chambering(HeadlessBubble* ball);
  // Takes the fired ball out and removes its node.
  void RemoveShootBall();
  // Fewer than two balls hold a colour ball.
  bool NeedLoadingBullets() const;
  // Removes every ball.
  void Clear();
  // The balls in firing order.
  std::vector<HeadlessBubble*> Bullets() const;
  // Puts `ball` in the place of the ball at `index`, whose node is removed.
  void Replace(size_t index, HeadlessBubble* ball);

 private:
  HeadlessBubble* At(size_t index) const;
  void AnnounceBegan();
  void AnnounceEnded();

  BoardContext& board_;
  std::vector<engine::Handle<HeadlessBubble>> bullets_;
};

}  // namespace qb
