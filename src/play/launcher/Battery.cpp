/*
 * Holds the balls waiting to be shot and keeps the aim line's colour and the board's followers in
 * step with the loaded one. The balls sit in the Roulette, slot 0 being loaded, unless specBall_
 * is laid over it and takes its place in GetMainBall. Touches pass through to AimLine, which
 * traces the shot. The order of use is Attach, then loading, then InitWith, since Attach empties
 * the wheel and hides the swap control that InitWith shows. Methods that change the loaded ball
 * read its kind through MainType, so they have to do so on the right side of the change.
 */
#include "play/launcher/Battery.h"

#include "board/rules/LauncherColours.h"
#include "board/seams/GameSortingLayers.h"
#include "board/turn/BoardContext.h"
#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/CircleCollider2D.h"
#include "play/launcher/AimLine.h"
#include "play/launcher/Bullet.h"
#include "play/launcher/Roulette.h"
#include "play/piece/Bubble.h"
#include "scene/CCMarrow.h"

namespace qb {

namespace {
// Gives null for a null ball or for an IBubble that is not a Bubble, which the callers test for.
Bubble* AsBubble(IBubble* ball) { return dynamic_cast<Bubble*>(ball); }
BallType KindOf(const IBubble* ball) { return ball ? ball->GetTypeId() : BallType::eNull; }
void PlaySound(const std::string& name) { SoundManagerEx::PlaySound(SoundManager::GetInstance(), name, 0); }
}  // namespace

Battery* Battery::Create() { return engine::GameObject::Create("battery")->AddComponent<Battery>(); }

void Battery::OnCreated() {
  CCNode::OnCreated();
  Roulette* wheel = Roulette::Create();
  // The wheel and its swap control sort above the HUD, so its booster bar never hides them;
  // the layer the battery itself is put on does not reach them.
  AddChild(wheel, GameSortingLayers::ShootBubbleLayer);
  wheel->SetCascadeSortingLayerEnabled(false);
  // The firing slot stands at the battery's own place.
  wheel->SetPosition(engine::Vec2{0, -wheel->radius});
  roulette_ = wheel;
  AimLine* aim = AimLine::Create();
  AddChild(aim, "AimLineLayer");
  aimLine_ = aim;
  if (CCMarrow* swap = CCMarrow::Create("swapAni")) {
    AddChild(swap, GameSortingLayers::ShootBubbleLayer);
    swap->SetCascadeSortingLayerEnabled(false);
    swap->SetPosition(engine::Vec2{0, -wheel->radius});
    swap->gameObject()->AddComponent<engine::CircleCollider2D>()->SetRadius(kSwapRadius);
    // Only IsTouchSwap measures this circle: the touch pick passes through it to the layer's own
    // collider, else a press on the swap control would never begin a touch.
    swap->gameObject()->SetLayer(engine::Layers::kIgnoreRaycast);
    // Inactive from the start, so the control does not show before InitWith switches it on.
    swap->SetActive(false);
    swapAni_ = swap;
  }
}

void Battery::Attach(BoardContext& board) {
  // Clear sends no announcements, so neither the former board nor the new one hears of the emptied
  // wheel.
  Clear();
  board_ = &board;
}

void Battery::InitWith(GameLayer& layer) {
  if (AimLine* aim = aimLine_.Get()) aim->InitWith(layer);
  if (CCMarrow* swap = swapAni_.Get()) {
    swap->SetActive(true);
    swap->SetAnimation(0, "stand", true);
  }
  if (Roulette* wheel = roulette_.Get()) wheel->SetActive(true);
}

void Battery::AnnounceBegan(BallType type) {
  if (board_) LauncherColours::OnShootBallChangedBegan(*board_, type);
}

void Battery::AnnounceEnded(BallType type) {
  if (board_) LauncherColours::OnShootBallChangedEnded(*board_, type);
}

void Battery::SetAimLineType(BallType type) {
  aimLineType_ = type;
  if (AimLine* aim = aimLine_.Get()) aim->SetAimDot(type);
}

void Battery::OnTouchBegan(engine::Vec2 point) {
  if (AimLine* aim = aimLine_.Get()) aim->CurveLine(point);
}

void Battery::OnTouchMoved(engine::Vec2 point) { OnTouchBegan(point); }

void Battery::OnTouchEnded(engine::Vec2) {
  if (AimLine* aim = aimLine_.Get()) aim->ResetLinePoint();
}

void Battery::SetTopHeight(float height) {
  if (AimLine* aim = aimLine_.Get()) aim->SetTopHeight(height);
}

void Battery::OnShootOver() {
  if (AimLine* aim = aimLine_.Get()) aim->OnShootOver();
}

BallType Battery::MainType() { return KindOf(GetMainBall()); }

IBubble* Battery::GetMainBall() {
  if (Bubble* special = specBall_.Get()) return special;
  Bullet* first = roulette_ ? roulette_->At(0) : nullptr;
  return first ? first->GetBubble() : nullptr;
}

IBubble* Battery::GetSecondBall() {
  // While a special ball is laid, this and GetMainBall return the same ball, so the wheel's second
  // ball cannot be read from here.
  if (Bubble* special = specBall_.Get()) return special;
  Bullet* second = roulette_ ? roulette_->At(1) : nullptr;
  return second ? second->GetBubble() : nullptr;
}

size_t Battery::GetBulletCount() const { return roulette_ ? roulette_->Count() : 0; }

bool Battery::IsBulletFull() const { return roulette_ && roulette_->IsFull(); }

bool Battery::NeedLoadingBullets() const { return !roulette_ || roulette_->NeedLoadingBullets(); }

void Battery::Swap(bool immediately) {
  Roulette* wheel = roulette_.Get();
  if (!wheel || wheel->Count() < 2) return;
  // The second ball is about to become the loaded one, so its kind is announced before the wheel
  // changes. Afterwards MainType gives that kind.
  AnnounceBegan(KindOf(GetSecondBall()));
  if (immediately) {
    wheel->SwapImmediately();
    SetAimLineType(MainType());
    AnnounceEnded(MainType());
    return;
  }
  // Input stays locked under kSwapLock until the wheel's callback releases it, so no touch can aim
  // or swap again while the balls are moving.
  if (board_) board_->layer.SetTouchEnabled(false, kSwapLock);
  if (swapAni_) swapAni_->SetAnimation(0, "swap", false);
  // The wheel may finish after the battery is gone, so the callback goes through a handle and not
  // through `this`.
  engine::Handle<Battery> self(this);
  wheel->Swap([self] {
    Battery* battery = self.Get();
    if (!battery) return;
    battery->SetAimLineType(battery->MainType());
    battery->AnnounceEnded(battery->MainType());
    if (battery->board_) battery->board_->layer.SetTouchEnabled(true, kSwapLock);
    if (battery->swapAni_) battery->swapAni_->SetAnimation(0, "stand", true);
  });
}

void Battery::LoadingBullets(IBubble* piece) {
  Bubble* ball = AsBubble(piece);
  Roulette* wheel = roulette_.Get();
  if (!ball || !wheel) return;
  // On an empty wheel this ball becomes the loaded one, so the aim line and the board are told.
  // Later balls queue behind it and change nothing for them.
  if (wheel->IsNull()) {
    SetAimLineType(ball->GetTypeId());
    AnnounceBegan(ball->GetTypeId());
    AnnounceEnded(ball->GetTypeId());
  }
  wheel->LoadingBullets(ball);
}

void Battery::UpdateMagazine(const std::function<IBubble*(IBubble& ball)>& replace) {
  if (!roulette_) return;
  roulette_->UpdateBullet([&replace](Bullet& bullet) {
    Bubble* old = bullet.GetBubble();
    if (!old) return;
    // A null answer from `replace` leaves the old ball in its slot.
    Bubble* ball = AsBubble(replace(*old));
    if (!ball) return;
    // Read while the old ball still hangs in its slot, so the new one takes exactly its place.
    engine::Vec2 place = old->localPosition();
    old->RemoveFromParent();
    bullet.InitWith(ball, place);
  });
  SetAimLineType(MainType());
}

void Battery::Chambering(IBubble* piece) {
  Roulette* wheel = roulette_.Get();
  Bubble* ball = AsBubble(piece);
  // A null piece is accepted while the wheel still holds balls; with nothing in the wheel and
  // nothing to add, not even the sound plays.
  if (!wheel || (wheel->IsNull() && !ball)) return;
  PlaySound("sounds/ball_reload");
  BallType first = MainType();
  SetAimLineType(first);
  AnnounceBegan(first);
  wheel->Chambering(ball, nullptr);
  AnnounceEnded(first);
}

void Battery::RemoveShootBall() {
  // The special ball is what was loaded, so it goes alone and the wheel keeps its balls.
  if (specBall_) {
    RemoveSpecBall();
    return;
  }
  if (roulette_) roulette_->RemoveAt(0);
}

void Battery::RemoveSpecBall() {
  if (Bubble* special = specBall_.Get()) special->RemoveFromParent();
  specBall_ = nullptr;
}

void Battery::HideShootBubble() {
  if (roulette_) roulette_->Clear();
  RemoveSpecBall();
}

void Battery::InsertBullets(Bubble* ball, std::function<void()> callback) {
  if (!ball || !roulette_) return;
  SetAimLineType(ball->GetTypeId());
  roulette_->InsertBullets(ball, std::move(callback));
}

void Battery::SetSpecBall(BallType type) {
  if (specBall_) return;
  Bubble* ball = Bubble::Create(type);
  if (!ball) return;
  ball->Show(ITileNode::Argument());
  AddChild(ball);
  ball->SetPosition(engine::Vec2{0, 0});
  // Set before the announcements, so a follower that asks GetMainBall gets the special ball.
  specBall_ = ball;
  AnnounceBegan(type);
  AnnounceEnded(type);
  SetAimLineType(type);
  // Hidden but not emptied: RecoverSpecBall shows the same balls again.
  if (roulette_) roulette_->SetActive(false);
}

void Battery::RecoverSpecBall() {
  // Has to come before MainType, which would otherwise still give the special ball's kind.
  RemoveSpecBall();
  BallType type = MainType();
  SetAimLineType(type);
  AnnounceBegan(type);
  AnnounceEnded(type);
  if (roulette_) roulette_->SetActive(true);
}

bool Battery::IsTouchSwap(engine::Vec2 point) const {
  CCMarrow* swap = swapAni_.Get();
  auto* collider = swap ? swap->gameObject()->GetComponent<engine::CircleCollider2D>() : nullptr;
  if (!collider) return false;
  engine::Vec2 centre = swap->worldPosition() + collider->offset();
  engine::Vec2 d = point - centre;
  // Compares squares, which spares a root. With a radius of 0.4 the limit is 0.16: a touch (0.3,
  // 0.2) from the centre gives 0.13 and counts, while one at (0.4, 0) lies on the edge and does
  // not.
  return d.x * d.x + d.y * d.y < collider->radius() * collider->radius();
}

void Battery::OnSwapTouch(engine::Vec2) {
  if (isTeach_) return;
  PlaySound("sounds/gameplay/ball_change");
  Swap(false);
}

// The board stays attached and aimLineType_ keeps its last value; the next loading sets the colour
// again.
void Battery::Clear() {
  if (AimLine* aim = aimLine_.Get()) {
    aim->ResetArrowRotation();
    aim->ResetLinePoint();
  }
  if (roulette_) roulette_->Clear();
  RemoveSpecBall();
  if (swapAni_) swapAni_->SetActive(false);
}

}  // namespace qb
