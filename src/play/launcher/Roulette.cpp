/*
 * Keeps the loaded bullets in a list in firing order and matches each index to an angle for the
 * current count. The list changes at once and the tweens catch up, so during a turn it already
 * shows the final order. Since the angles depend on the count, adding or removing a bullet gives
 * the others new slots; RemoveAt leaves them standing until a later call such as Chambering places
 * them.
 */
#include "play/launcher/Roulette.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "play/launcher/Bullet.h"
#include "play/piece/Bubble.h"
#include "scene/actions/transform/VoScaleTo.h"

namespace qb {

namespace {
// Turns the bullet to `angle` in the turn time; `arrived` (optional) runs when it is there.
void TurnTo(Bullet& bullet, int angle, engine::RotateMode mode, std::function<void()> arrived) {
  auto turn = engine::Tweens::Rotate(bullet.transform(), {0, 0, static_cast<float>(angle)}, Roulette::kTurnTime, mode,
                                     engine::Space::Local);
  if (arrived) turn->OnComplete(std::move(arrived));
}
}  // namespace

const std::vector<int>& Roulette::SlotAngles(size_t count) {
  // From three bullets up, neighbours stand 360/n apart, some written with a full turn added: for
  // five the step is 72, so 90, 18 (as 378), 306. The two of the first row stand 90 apart.
  static const std::map<size_t, std::vector<int>> keyValuePairs = {
      {2, {90, 360}},
      {3, {450, 330, 210}},
      {4, {90, 360, 270, 180}},
      {5, {90, 378, 306, 234, 162}},
      {6, {90, 390, 330, 270, 210, 150}},
  };
  // The clamp keeps at() from throwing, but the last row has six entries, so code that indexes it
  // by bullet relies on the wheel holding at most six.
  return keyValuePairs.at(std::clamp<size_t>(count, 2, 6));
}

Roulette* Roulette::Create() { return engine::GameObject::Create("roulette")->AddComponent<Roulette>(); }

Bullet* Roulette::At(size_t index) const { return index < magazine_.size() ? magazine_[index].Get() : nullptr; }

bool Roulette::NeedLoadingBullets() const {
  return std::count_if(magazine_.begin(), magazine_.end(), [](const engine::Handle<Bullet>& b) { return b && b->IsColorBubble(); }) < 2;
}

Bullet* Roulette::MakeBullet(Bubble* ball) {
  Bullet* bullet = Bullet::Create(ball, radius);
  AddChild(bullet);
  return bullet;
}

void Roulette::Grow(Bubble* ball) {
  if (!ball) return;
  ball->SetScale(kGrowFrom);
  ball->RunAction(std::make_shared<VoScaleTo>(kTurnTime, 1.0f));
}

void Roulette::LoadingBullets(Bubble* ball) {
  magazine_.emplace_back(MakeBullet(ball));
  UpdateBulletLocation();
}

void Roulette::UpdateBulletLocation() {
  const std::vector<int>& slots = SlotAngles(Count());
  for (size_t i = 0; i < magazine_.size() && i < slots.size(); ++i)
    if (Bullet* bullet = At(i)) bullet->SetRotation(static_cast<float>(slots[i]));
}

void Roulette::RemoveAt(size_t index) {
  if (index >= magazine_.size()) return;
  if (Bullet* bullet = At(index)) bullet->RemoveFromParent();
  magazine_.erase(magazine_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Roulette::Clear() {
  for (const engine::Handle<Bullet>& bullet : magazine_)
    if (bullet) bullet->RemoveFromParent();
  magazine_.clear();
}

void Roulette::UpdateBullet(const std::function<void(Bullet&)>& action) {
  // A copy, so that the action may add or remove bullets during the walk.
  std::vector<engine::Handle<Bullet>> bullets = magazine_;
  for (const engine::Handle<Bullet>& bullet : bullets)
    if (bullet) action(*bullet);
}

void Roulette::Swap(std::function<void()> callback) {
  size_t n = Count();
  if (n == 0) return;
  const std::vector<int>& slots = SlotAngles(n);
  for (size_t i = 0; i < n; ++i) {
    Bullet* bullet = At(i);
    if (!bullet) continue;
    // With three bullets, indices 0, 1, 2 go to slots 2, 0, 1, so to 210, 450 and 330. A lone
    // bullet gets slot 0 and still brings the callback.
    size_t slot = i == 0 ? n - 1 : i - 1;
    auto sequence = engine::Tweens::NewSequence();
    sequence->Append(engine::Tweens::Rotate(bullet->transform(), {0, 0, static_cast<float>(slots[slot])}, kTurnTime,
                                            engine::RotateMode::Beyond360, engine::Space::Local));
    sequence->AppendInterval(kTurnTime);
    if (slot == 0 && callback) sequence->AppendCallback(callback);
    sequence->SetTarget(bullet);
  }
  // Comes after the loop, because the slots there are worked out from the old indices.
  SwapImmediately();
}

void Roulette::SwapImmediately() {
  if (magazine_.size() < 2) return;
  std::rotate(magazine_.begin(), magazine_.begin() + 1, magazine_.end());
}

void Roulette::InsertBullets(Bubble* ball, std::function<void()> callback) {
  Bullet* front = MakeBullet(ball);
  front->SetRotation(90);
  Grow(ball);
  magazine_.emplace(magazine_.begin(), front);
  const std::vector<int>& slots = SlotAngles(Count());
  // The new bullet already stands at 90, which is slot 0 for every count (450 is the same
  // direction), so the turns begin at index 1.
  for (size_t i = 1; i < Count(); ++i)
    if (Bullet* bullet = At(i)) TurnTo(*bullet, slots[i], engine::RotateMode::Shortest, i == 1 ? callback : nullptr);
}

void Roulette::Chambering(Bubble* ball, std::function<void()> callback) {
  if (ball) {
    Bullet* added = MakeBullet(ball);
    Grow(ball);
    magazine_.emplace_back(added);
    // Read after the append, since the count has to include the new bullet: a third one goes
    // straight to 210.
    added->SetRotation(static_cast<float>(SlotAngles(Count())[Count() - 1]));
  }
  // Without a ball the rest still close up: after RemoveAt(0) on a wheel of three, 330 and 210
  // turn to 90 and 360.
  const std::vector<int>& slots = SlotAngles(Count());
  for (size_t i = 0; i < Count(); ++i)
    if (Bullet* bullet = At(i)) TurnTo(*bullet, slots[i], engine::RotateMode::Shortest, i == 0 ? callback : nullptr);
}

}  // namespace qb
