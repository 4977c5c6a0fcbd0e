/*
 * Shows one racer of the race as a row: texts, a plane and a rainbow trail that fly as far as the
 * racer's progress, and a finish medal. Deserialize binds the parts, Fill writes the texts, Fly
 * starts the movement and ShowFinishMark brings up the medal. The trail starts on a delay, while
 * the plane waits for an event of its show animation. Tweens and delayed calls have the row as
 * their target, so they can be stopped together with it.
 */
#include "events/race/UserItem.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventSound.h"
#include "events/race/UnicornMember.h"
#include "events/race/UnicornSystem.h"

namespace qb {

namespace {

constexpr const char* kAirplaneSound = "sounds/tc_airplane";
constexpr const char* kEndSound = "sounds/tc_end";
constexpr const char* kMedalSound = "sounds/tc_xunzhang";
constexpr float kMarkFadeSeconds = 1;

bool IsSelfName(const std::string& name) { return name == UnicornSystem::kSelfName; }

}  // namespace

void UserItem::ShowLog(std::string_view content) { engine::Log::Info("[ UserItem:]{}", content); }

void UserItem::Deserialize(const engine::Fields& fields) {
  panel = fields.ComponentRef<engine::RectTransform>("panel");
  plane_01 = fields.ComponentRef<engine::RectTransform>("plane_01");
  tc_rainbow_01 = fields.ComponentRef<engine::SkeletonGraphic>("tc_rainbow_01");
  tc_plane_01 = fields.ComponentRef<engine::SkeletonGraphic>("tc_plane_01");
  img_shadow_01 = fields.ObjectRef("img_shadow_01");
  user_own_01 = fields.ObjectRef("user_own_01");
  user_other_01 = fields.ObjectRef("user_other_01");
  own_name_01 = fields.ComponentRef<engine::Text>("own_name_01");
  own_level_01 = fields.ComponentRef<engine::Text>("own_level_01");
  other_name_01 = fields.ComponentRef<engine::Text>("other_name_01");
  other_level_01 = fields.ComponentRef<engine::Text>("other_level_01");
}

// The full course is the lane less one and a half plane widths: a lane of 1000 and a plane of 100
// give 850, so progress 0.4 flies 340. The negated test also turns NaN into 0.
float UserItem::Distance(float progress, float laneWidth, float planeWidth) {
  if (!(progress >= 0 && progress <= 1)) return 0;
  return progress * (laneWidth - 1.5f * planeWidth);
}

void UserItem::SetActiveByIsSelf(bool isSelf) {
  if (user_own_01) user_own_01->SetActive(isSelf);
  if (own_name_01) own_name_01->gameObject()->SetActive(isSelf);
  if (own_level_01) own_level_01->gameObject()->SetActive(isSelf);
  if (user_other_01) user_other_01->SetActive(!isSelf);
  if (other_name_01) other_name_01->gameObject()->SetActive(!isSelf);
  if (other_level_01) other_level_01->gameObject()->SetActive(!isSelf);
}

void UserItem::Fill(const UnicornMember& member, int goal) {
  bool self = IsSelfName(member.name);
  // Has to come before the level text is hidden below, because it switches that label on.
  SetActiveByIsSelf(self);
  engine::Text* name = self ? own_name_01.Get() : other_name_01.Get();
  engine::Text* level = self ? own_level_01.Get() : other_level_01.Get();
  if (name) name->SetText(member.name);
  int left = goal - member.score;
  if (!level) return;
  if (left > 0) {
    level->SetText(fmt::format("{} levels left", left));
    return;
  }
  // The name moves down once the level text is gone. The drop counts from the current position, so
  // a second Fill of a finished row lowers it again.
  level->gameObject()->SetActive(false);
  if (name) {
    engine::Vec3 at = name->transform()->localPosition();
    name->transform()->SetLocalPosition({at.x, at.y - kNameDrop, at.z});
  }
}

// Works from where the trail is now: each call shifts it another half width to the left.
void UserItem::ShiftTrailBackByHalf() {
  engine::RectTransform* trail = tc_rainbow_01 ? tc_rainbow_01->rectTransform() : nullptr;
  if (!trail) return;
  trail->SetAnchoredPosition(trail->anchoredPosition() - engine::Vec2{trail->rect().width * 0.5f, 0});
}

float UserItem::PlaneWidth() const { return plane_01 ? plane_01->rect().width : 0; }

void UserItem::MoveRight(engine::Component* what, float by, float delay, float seconds, bool finish) {
  if (!what) return;
  engine::Transform* moved = what->transform();
  // The end point is fixed at the call, not when the delay is over.
  float to = moved->localPosition().x + by;
  auto tween = engine::Tweens::Move(moved, engine::Axis::X, to, seconds, engine::Space::Local);
  tween->SetEase(finish ? engine::Ease::InSine : engine::Ease::OutSine).SetDelay(delay).SetTarget(this);
}

void UserItem::Fly(const UnicornMember& member, int goal, std::function<void()> finishedNow) {
  bool self = IsSelfName(member.name);
  if (tc_rainbow_01) tc_rainbow_01->state()->SetAnimation(0, "stand", true);
  if (tc_plane_01 && tc_plane_01->state()) {
    auto stand = tc_plane_01->state()->SetAnimation(0, self ? "stand_02" : "stand_01", true);
    // A random start time keeps the planes of several rows from moving in step.
    if (stand) stand->SetTrackTime(engine::Random::Range(1.0f, std::max(1.0f, stand->animation().duration())));
  }
  // A goal of 0 or less makes no progress to show.
  float progress = goal > 0 ? static_cast<float>(member.score) / static_cast<float>(goal) : NAN;
  // This finish has been shown before, so the plane is hidden and nothing flies.
  if (member.isFinish) {
    if (plane_01) plane_01->gameObject()->SetActive(false);
    return;
  }
  // The NaN of a goal of 0 or less fails both comparisons and ends here too.
  if (!(progress >= 0 && progress <= 1)) return;
  float lane = panel ? panel->rect().width : 0;
  float d = Distance(progress, lane, PlaneWidth());
  bool finished = progress >= 1;
  engine::Component* trail = tc_rainbow_01.Get();
  if (!finished) {
    // At progress 0 the trail gets a move of no length and no duration, and the plane stays in its
    // stand.
    MoveRight(trail, d, kTrailDelay, progress > 0 ? kFlightSeconds : 0, false);
    if (progress <= 0 || !tc_plane_01) return;
  } else {
    MoveRight(trail, d + kFinishOvershoot, kTrailDelay, kFinishTrailSeconds, true);
    // Reached only for a finish not shown yet. It is scheduled before the plane is checked, so it
    // comes even when the row has no plane animation.
    if (finishedNow) engine::Tweens::DelayedCall(kFinishLineDelay, std::move(finishedNow))->SetTarget(this);
    if (!tc_plane_01) return;
  }
  auto show = tc_plane_01->state()->SetAnimation(0, self ? "show_02" : "show_01", false);
  std::string standName = self ? "stand_02" : "stand_01";
  if (!show) return;
  // The event may come after the row is destroyed; the handle is then empty and the lambda
  // returns.
  engine::Handle<UserItem> row(this);
  bool flown = false;
  show->onEvent().Add([row, d, finished, standName, flown](engine::TrackEntry&, const engine::SkeletonEvent& event) mutable {
    // A finisher flies on any event of its show, the others on "fly"; once.
    if (!row || flown || (!finished && event.name() != "fly")) return;
    flown = true;
    float wait = finished ? kFinishFlyEventDelay : kFlyEventDelay;
    auto go = engine::Tweens::NewSequence();
    go->AppendInterval(wait).AppendCallback([] { EventSound::Play(kAirplaneSound); });
    // Takes the same wait as the sound above, so the plane sets off as the sound plays.
    row->MoveRight(row->plane_01.Get(), finished ? d + kFinishOvershoot : d, wait, kFlightSeconds, finished);
    go->AppendInterval(kFlightSeconds).AppendCallback([row, finished, standName] {
      // A finisher gets no new animation after its show; the others go back to their looping
      // stand.
      if (!row || finished || !row->tc_plane_01) return;
      row->tc_plane_01->state()->SetAnimation(0, standName, true);
    });
    if (finished) engine::Tweens::DelayedCall(kFlightSeconds, [] { EventSound::Play(kEndSound); })->SetTarget(row.Get());
    go->SetTarget(row.Get());
  });
}

void UserItem::ShowFinishMark(int place, bool withSound) {
  if (!img_shadow_01) return;
  img_shadow_01->SetActive(true);
  // The name has "th" for every place, so place 1 plays "1th_stand".
  if (auto* medal = img_shadow_01->GetComponentInChildren<engine::SkeletonGraphic>(); medal && medal->state())
    medal->state()->SetAnimation(0, fmt::format("{}th_stand", place), true);
  if (!withSound) return;
  EventSound::Play(kMedalSound);
  // Only a mark with sound fades in from nothing; without sound it appears at once.
  if (auto* group = img_shadow_01->GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(0);
    engine::Tweens::Fade(group, 1, kMarkFadeSeconds)->SetTarget(this);
  }
}

}  // namespace qb
