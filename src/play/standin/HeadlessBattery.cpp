/*
 * Keeps the launcher's balls in a vector whose front is the loaded one, and tells LauncherColours
 * of a new loaded ball with a began and an ended call. An entry whose node has died reads as null
 * but keeps its slot, so the vector's size can exceed the number of live balls. RemoveShootBall,
 * UpdateMagazine and HideShootBubble announce nothing themselves; after a removal, Chambering
 * announces the ball that has moved to the front.
 */
#include "play/standin/HeadlessBattery.h"

#include <algorithm>

#include "board/model/PropertyUtil.h"
#include "board/rules/LauncherColours.h"
#include "board/seams/IBubble.h"
#include "scene/CCNode.h"

namespace qb {

namespace {
BallType KindOf(const IBubble* ball) { return ball ? ball->GetTypeId() : BallType::eNull; }

void RemoveNode(IBubble* ball) {
  if (ball != nullptr) ball->RemoveFromParent();
}
}  // namespace

// An index past the end and a dead node both give null, which KindOf turns into eNull.
IBubble* HeadlessBattery::At(size_t index) const { return index < bullets_.size() ? bullets_[index].Get() : nullptr; }

HeadlessBattery::Bullet HeadlessBattery::Adopt(IBubble* ball) {
  engine::Handle<CCNode> node = ball ? ball->Node() : engine::Handle<CCNode>();
  if (!node) return {};
  holder_.AddChild(node.Get());
  return {ball, node};
}

IBubble* HeadlessBattery::GetMainBall() { return At(0); }

IBubble* HeadlessBattery::GetSecondBall() { return At(1); }

void HeadlessBattery::AnnounceBegan() { LauncherColours::OnShootBallChangedBegan(board_, KindOf(At(0))); }

void HeadlessBattery::AnnounceEnded() { LauncherColours::OnShootBallChangedEnded(board_, KindOf(At(0))); }

void HeadlessBattery::Swap(bool) {
  if (bullets_.size() < 2) return;
  // Began already names the ball about to be loaded: from A, B, C it tells B's kind, the rotation
  // gives B, C, A, and ended tells B again.
  LauncherColours::OnShootBallChangedBegan(board_, KindOf(At(1)));
  std::rotate(bullets_.begin(), bullets_.begin() + 1, bullets_.end());
  AnnounceEnded();
}

void HeadlessBattery::LoadingBullets(IBubble* ball) {
  bool first = bullets_.empty();
  bullets_.push_back(Adopt(ball));
  // Only a ball joining an empty battery becomes the loaded one; later balls change nothing at the
  // front. The calls follow the push because they read the kind from there.
  if (first) {
    AnnounceBegan();
    AnnounceEnded();
  }
}

void HeadlessBattery::UpdateMagazine(const std::function<IBubble*(IBubble& ball)>& replace) {
  for (Bullet& bullet : bullets_) {
    IBubble* old = bullet.Get();
    if (old == nullptr) continue;
    // The replacement takes over the old ball's slot, so the firing order holds. To keep a ball,
    // replace must return null: handing back the same ball would get its node removed.
    Bullet ball = Adopt(replace(*old));
    if (ball.Get() == nullptr) continue;
    old->RemoveFromParent();
    bullet = ball;
  }
}

void HeadlessBattery::Chambering(IBubble* ball) {
  // A null ball with others still waiting goes on, so that the new front ball is announced even
  // when no ball joins.
  if (bullets_.empty() && ball == nullptr) return;
  // The ball now at the top is announced before and after the new ball joins at the end.
  BallType first = KindOf(At(0));
  LauncherColours::OnShootBallChangedBegan(board_, first);
  if (ball != nullptr) bullets_.push_back(Adopt(ball));
  LauncherColours::OnShootBallChangedEnded(board_, first);
}

void HeadlessBattery::RemoveShootBall() {
  if (bullets_.empty()) return;
  RemoveNode(At(0));
  bullets_.erase(bullets_.begin());
}

bool HeadlessBattery::NeedLoadingBullets() const {
  // Special balls and dead entries do not count: one colour ball beside one special ball gives 1,
  // so loading is still needed.
  return std::count_if(bullets_.begin(), bullets_.end(), [](const Bullet& b) { return b.Get() && PropertyUtil::IsColorBall(b.Get()->GetTypeId()); }) < 2;
}

void HeadlessBattery::HideShootBubble() {
  for (const Bullet& ball : bullets_) RemoveNode(ball.Get());
  bullets_.clear();
}

std::vector<IBubble*> HeadlessBattery::Bullets() const {
  std::vector<IBubble*> balls;
  // Dead entries stay in the list as null to keep the positions, so callers must check each one.
  for (const Bullet& ball : bullets_) balls.push_back(ball.Get());
  return balls;
}

}  // namespace qb
