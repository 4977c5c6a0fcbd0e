/*
 * Animates a teaching hand and a flash of light as children of the aim line's node. While isTeach_
 * is set, each segment that AimLine draws updates endPos_, and the first one also moves the hand.
 * A climb or ShowHint clears the flag, so aims redrawn meanwhile leave both alone. HintMoveTo and
 * ShowHint work from the last endPos_, so an aim has to be drawn before they are called. The
 * callbacks test their node handles first, because a node can go while its animation runs.
 */
#include "play/launcher/AimHint.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "play/Display.h"
#include "scene/CCMarrow.h"

namespace qb {

namespace {
// The climb past the aim's end and the settle below it.
constexpr float kOvershoot = 0.1f;
constexpr float kSettle = 0.25f;
constexpr float kClimbSeconds = 0.78f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kBackSeconds = 0.3f;

// Below 1 on a screen that shows more height than the design: half heights of 6 (design) and 8
// (visible) give 0.75, which turns a fingerPosition of 1.5 into 1.125.
float ScreenScale() { return Display::design_half_height / Display::visible_half_height(); }

engine::Vec3 On(engine::Vec2 p) { return {p.x, p.y, 0}; }
}  // namespace

float AimHint::FingerDistance() const { return fingerPosition * ScreenScale(); }

void AimHint::CreateHint(float rotation, std::function<void()> shown) {
  isTeach_ = true;
  isShowTeachEffect_ = true;
  if (CCMarrow* old = hand_.Get()) old->RemoveFromParent();
  CCMarrow* hand = CCMarrow::Create(kTemplate);
  hand_ = hand;
  // With no hand to play "show", `shown` runs at once, so the caller's next step still comes.
  if (!hand) {
    if (shown) shown();
    return;
  }
  aimLine_.AddChild(hand);
  hand->SetScale(kScale);
  float radians = rotation * engine::kDeg2Rad;
  hand->SetPosition(engine::Vec2{std::cos(radians), std::sin(radians)} * FingerDistance());
  engine::Handle<CCMarrow> self(hand);
  std::shared_ptr<engine::TrackEntry> show = hand->SetAnimation(0, "show", false);
  CCMarrow::AddTrackCompleteListener(*show, [self, shown = std::move(shown)](engine::TrackEntry&) {
    if (shown) shown();
    if (CCMarrow* live = self.Get()) {
      live->SetAnimation(0, "show2", false);
      live->AddAnimation(0, "stand3", true);
    }
  });
}

void AimHint::OnSegmentDrawn(engine::Vec2 end, bool first) {
  if (!isTeach_) return;
  endPos_ = end;
  CCMarrow* hand = hand_.Get();
  float length = std::hypot(end.x, end.y);
  // Dividing by the length keeps only the direction: at a finger distance of 1.5, an end of (3, 4)
  // puts the hand at (0.9, 1.2). A zero length has no direction, so the hand stays put.
  if (first && hand && length > 0) hand->SetPosition(end * (FingerDistance() / length));
}

void AimHint::HintMoveTo(bool isUp, std::function<void()> done) {
  CCMarrow* hand = hand_.Get();
  engine::Transform* t = hand ? hand->transform() : nullptr;
  if (!isUp) {
    float length = std::hypot(endPos_.x, endPos_.y);
    // Nothing can be moved, so following resumes at once instead of after the tween.
    if (!t || length <= 0) {
      isTeach_ = true;
      return;
    }
    bool* teach = &isTeach_;
    engine::Handle<CCMarrow> self(hand);
    engine::Tweens::Move(t, On(endPos_ * (FingerDistance() / length)), kBackSeconds * ScreenScale(), engine::Space::Local)
        ->SetEase(engine::Ease::InOutSine)
        .OnComplete([self, teach] {
          if (self) *teach = true;
        });
    return;
  }
  // Stays off once the climb is over; the way down, CreateHint or the end of ShowHint's flash sets
  // it again.
  isTeach_ = false;
  // The climb divides by endPos_.y, so a level end skips it, as a missing hand does, and `done`
  // runs directly.
  if (!t || endPos_.y == 0) {
    if (done) done();
    return;
  }
  // Keeps the target on the line from the launcher through the aim's end: for an end of (2, 4), a
  // y of 4.1 gives an x of 2.05.
  auto along = [this](float y) { return On({endPos_.x * y / endPos_.y, y}); };
  auto climb = engine::Tweens::NewSequence();
  climb->Append(engine::Tweens::Move(t, along(endPos_.y + kOvershoot), kClimbSeconds * ScreenScale(), engine::Space::Local)
                    ->SetEase(engine::Ease::OutSine))
      .Append(engine::Tweens::Move(t, along(endPos_.y - kSettle), kSettleSeconds, engine::Space::Local)->SetEase(engine::Ease::InSine));
  climb->SetTarget(t);
  engine::Handle<CCMarrow> self(hand);
  climb->OnComplete([this, self, done = std::move(done)] {
    if (!self) return;
    if (isShowTeachEffect_)
      FlashLight({endPos_.x - 0.15f, endPos_.y - 0.3f}, done);
    else if (done)
      done();
  });
}

void AimHint::ShowHint() {
  isTeach_ = false;
  FlashLight({endPos_.x - 0.25f, endPos_.y}, [this] { isTeach_ = true; });
}

void AimHint::FlashLight(engine::Vec2 at, std::function<void()> done) {
  CCMarrow* light = light_.Get();
  if (!light) {
    light = CCMarrow::Create(kTemplate);
    if (!light) {
      if (done) done();
      return;
    }
    aimLine_.AddChild(light);
    light->SetScale(kScale);
    light_ = light;
  }
  light->gameObject()->SetActive(true);
  light->SetPosition(at);
  engine::Handle<CCMarrow> self(light);
  std::shared_ptr<engine::TrackEntry> flash = light->SetAnimation(0, "light", false);
  CCMarrow::AddTrackCompleteListener(*flash, [self, done = std::move(done)](engine::TrackEntry&) {
    if (CCMarrow* live = self.Get()) live->gameObject()->SetActive(false);
    if (done) done();
  });
}

void AimHint::RemoveTeach() {
  isTeach_ = false;
  isShowTeachEffect_ = false;
  if (CCMarrow* hand = hand_.Get()) hand->RemoveFromParent();
  if (CCMarrow* light = light_.Get()) light->RemoveFromParent();
  hand_.Reset();
  light_.Reset();
}

}  // namespace qb
