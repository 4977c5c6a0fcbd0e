#include "play/standin/HeadlessBattery.h"

#include <algorithm>

#include "board/model/PropertyUtil.h"
#include "board/rules/LauncherColours.h"
#include "play/standin/HeadlessBubble.h"
#include "scene/CCNode.h"

namespace qb {

namespace {
BallType KindOf(const HeadlessBubble* ball) { return ball ? ball->GetTypeId() : BallType::eNull; }
}  // namespace

HeadlessBubble* HeadlessBattery::At(size_t index) const { return index < bullets_.size() ? bullets_[index].Get() : nullptr; }

HeadlessBubble* HeadlessBattery::Adopt(IBubble* ball) {
  auto* headless = dynamic_cast<HeadlessBubble*>(ball);
  if (headless != nullptr) holder_.AddChild(headless);
  return headless;
}

IBubble* HeadlessBattery::GetMainBall() { return At(0); }

IBubble* HeadlessBattery::GetSecondBall() { return At(1); }

void HeadlessBattery::AnnounceBegan() { LauncherColours::OnShootBallChangedBegan(board_, KindOf(At(0))); }

void HeadlessBattery::AnnounceEnded() { LauncherColours::OnShootBallChangedEnded(board_, KindOf(At(0))); }

void HeadlessBattery::Swap(bool) {
  if (bullets_.size() < 2) return;
  LauncherColours::OnShootBallChangedBegan(board_, KindOf(At(1)));
  std::rotate(bullets_.begin(), bullets_.begin() + 1, bullets_.end());
  AnnounceEnded();
}

void HeadlessBattery::LoadingBullets(IBubble* ball) {
  bool first = bullets_.empty();
  bullets_.emplace_back(Adopt(ball));
  if (first) {
    AnnounceBegan();
    AnnounceEnded();
  }
}

void HeadlessBattery::UpdateMagazine(const std::function<IBubble*(IBubble& ball)>& replace) {
  for (auto& bullet : bullets_) {
    HeadlessBubble* old = bullet.Get();
    if (old == nullptr) continue;
    HeadlessBubble* ball = Adopt(replace(*old));
    if (ball == nullptr) continue;
    old->RemoveFromParent();
    bullet = ball;
  }
}

void HeadlessBattery::Chambering(IBubble* ball) {
  if (bullets_.empty() && ball == nullptr) return;
  // The ball now at the top is announced before and after the new ball joins at the end.
  BallType first = KindOf(At(0));
  LauncherColours::OnShootBallChangedBegan(board_, first);
  if (ball != nullptr) bullets_.emplace_back(Adopt(ball));
  LauncherColours::OnShootBallChangedEnded(board_, first);
}

void HeadlessBattery::RemoveShootBall() {
  if (bullets_.empty()) return;
  if (HeadlessBubble* ball = At(0)) ball->RemoveFromParent();
  bullets_.erase(bullets_.begin());
}

bool HeadlessBattery::NeedLoadingBullets() const {
  return std::count_if(bullets_.begin(), bullets_.end(), [](const engine::Handle<HeadlessBubble>& b) {
           return b && PropertyUtil::IsColorBall(b->GetTypeId());
         }) < 2;
}

void HeadlessBattery::HideShootBubble() {
  for (auto& ball : bullets_) {
    if (ball) ball->RemoveFromParent();
  }
  bullets_.clear();
}

std::vector<HeadlessBubble*> HeadlessBattery::Bullets() const {
  std::vector<HeadlessBubble*> balls;
  for (const auto& ball : bullets_) balls.push_back(ball.Get());
  return balls;
}

}  // namespace qb
