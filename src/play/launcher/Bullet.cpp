/*
 * Holds a ball off-centre on a turning node and undoes the turn on the ball in each update.
 */
#include "play/launcher/Bullet.h"

#include "board/model/PropertyUtil.h"
#include "engine/core/GameObject.h"
#include "play/piece/Bubble.h"

namespace qb {

Bullet* Bullet::Create(Bubble* ball, float radius) {
  auto* bullet = engine::GameObject::Create("Bullet")->AddComponent<Bullet>();
  bullet->InitWith(ball, {radius, 0});
  return bullet;
}

void Bullet::InitWith(Bubble* ball, engine::Vec2 localPos) {
  bubble_ = ball;
  // A bullet without a ball is allowed; GetBubble then gives none.
  if (!ball) return;
  AddChild(ball);
  ball->SetPosition(localPos);
}

bool Bullet::IsColorBubble() const {
  Bubble* ball = GetBubble();
  return ball && PropertyUtil::IsColorBall(ball->GetTypeId());
}

void Bullet::Update() {
  // A spoke at 90 gives the ball -90, so the two cancel to 0.
  if (Bubble* ball = GetBubble()) ball->SetRotation(-GetRotation());
}

}  // namespace qb
