/*
 * Turns a score into a bar fill and up to three star flights. InitWith sets the thresholds and the
 * bar's maximum, and has to come before SetScore, which clamps to that maximum. SetScore either
 * jumps the bar or gives it a target that Update moves towards; both ways end in StarTest, which
 * starts a star's flight once. The star itself lights in the callback at the end of that flight.
 * Clear drops the thresholds and flags so that the next level can earn its stars again.
 */
#include "screens/hud/Score_bar_all.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/seams/GameSortingLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "play/hud/IHudLevel.h"
#include "scene/AssetManager.h"
#include "scene/CCParticle.h"

namespace qb {

namespace {

constexpr float kToStartSeconds = 0.2f;
constexpr float kAlongPathSeconds = 0.6f;
constexpr int kPathPoints = 100;

// A cubic Bezier point: t = 0 gives p0 and t = 1 gives p3, while p1 and p2 only pull the curve
// towards them.
engine::Vec3 Bezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t) {
  float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace

void Score_bar_all::Deserialize(const engine::Fields& fields) {
  SrcType = gameObject()->GetComponent<engine::Slider>();
  scorebararea = fields.ComponentRef<engine::RectTransform>("scorebararea");
  game_score = fields.ComponentRef<engine::Text>("game_score");
  // The field names count from 1, the arrays from 0. A missing mark leaves its star handle empty
  // as well.
  for (size_t i = 0; i < star_di.size(); ++i) {
    star_di[i] = fields.ComponentRef<engine::RectTransform>("star_di_" + std::to_string(i + 1));
    if (star_di[i]) stars[i] = star_di[i]->transform()->Find("star");
  }
}

int32_t Score_bar_all::StarScore(int index) const { return index == 0 ? score1 : index == 1 ? score2 : score3; }

void Score_bar_all::InitWith(const std::array<uint32_t, 3>& scores) {
  score1 = static_cast<int32_t>(scores[0]);
  score2 = static_cast<int32_t>(scores[1]);
  score3 = static_cast<int32_t>(scores[2]);
  // A third threshold of 1000 gives a maximum of 1200. This has to precede PlaceMarks, which asks
  // the bar for fractions.
  bar_.SetMax(static_cast<int32_t>(static_cast<float>(score3) * 1.2f), static_cast<float>(score3));
  PlaceMarks();
}

void Score_bar_all::PlaceMarks() {
  if (!scorebararea) return;
  float w = scorebararea->rect().width;
  engine::Vec3 area = scorebararea->transform()->localPosition();
  for (size_t i = 0; i < star_di.size(); ++i) {
    if (!star_di[i]) continue;
    // Measured from the area's left edge: with area.x 0, width 400 and fraction 0.5, x is -200 +
    // 25.4 + 200 = 25.4.
    float x = area.x - w / 2 + kMarkShift + w * bar_.Fraction(static_cast<float>(StarScore(static_cast<int>(i))));
    star_di[i]->transform()->SetLocalPosition({x, area.y, 0});
  }
}

void Score_bar_all::SetScore(int32_t score, bool immediately) {
  if (game_score) game_score->SetText(std::to_string(score));
  // A negative score still changes the number above, but leaves the bar and stars alone.
  if (score < 0) return;
  // A shot that passes the full bar still fills it and lights every star it passed.
  int32_t target = std::min(score, bar_.maxScore);
  if (immediately) {
    bar_.Jump(target);
    bar_.Show(SrcType.Get(), static_cast<float>(target));
    StarTest(static_cast<float>(target));
    return;
  }
  bar_.MoveTo(target);
}

void Score_bar_all::Update() {
  auto step = bar_.Advance();
  if (!step) return;
  // The test runs one step ahead of the picture, as the bar always has.
  StarTest(std::min(step->value, static_cast<float>(bar_.maxScore)));
  if (step->shown) bar_.Show(SrcType.Get(), step->value);
}

void Score_bar_all::StarTest(float value) {
  for (int i = 0; i < 3; ++i) {
    // The flag is set before the flight starts, so later frames don't launch the same star again.
    // With thresholds 100, 200 and 300, a value of 250 launches the first two in one call.
    if (value < static_cast<float>(StarScore(i)) || isStarVisible[static_cast<size_t>(i)]) continue;
    isStarVisible[static_cast<size_t>(i)] = true;
    engine::Handle<engine::Transform> star = stars[static_cast<size_t>(i)];
    // The star is held by handle because it may be gone by the time the flight ends.
    PlayFlyStarEffect(i + 1, star_di[static_cast<size_t>(i)].Get(), [star] {
      if (star) star->gameObject()->SetActive(true);
    });
  }
}

void Score_bar_all::PlayFlyStarEffect(int index, engine::RectTransform* mark, std::function<void()> callBack) {
  // With no level or no mark there is nothing to fly, so the callback lights the star at once.
  if (!level_ || !mark) {
    callBack();
    return;
  }
  HudTipsEffect effect;
  effect.marrowName = "star_effect";
  effect.aniName = "level_show" + std::to_string(index);
  effect.endAniName = "level_end";
  effect.parent = mark->transform();
  // Clear looks for a child of this name under the mark to remove a leftover effect.
  effect.objectName = kEffectName;
  effect.zOrder = 1000;
  effect.sortingLayer = std::string(GameSortingLayers::Common);
  engine::Handle<engine::RectTransform> markHandle = mark;
  // The handle is tested before this is used, as the bar may be gone when the effect appears. The
  // callback runs even then, so the star still lights.
  effect.onShown = [this, handle = engine::Handle<Score_bar_all>(this), markHandle, callBack](engine::GameObject* node) {
    if (!handle || !node) {
      callBack();
      return;
    }
    FlyStar(node, markHandle, callBack);
  };
  level_->RunTipsEffect(std::move(effect));
}

void Score_bar_all::FlyStar(engine::GameObject* effect, engine::Handle<engine::RectTransform> mark,
                            std::function<void()> callBack) {
  engine::Transform* node = effect->transform();
  if (auto* trail = AssetManager::GetInstance().InstantiatePart<engine::TrailRenderer>("Star_trail")) {
    trail->transform()->SetParent(node, false);
    trail->transform()->SetLocalPosition({0, 0, 0});
  }
  engine::Vec3 at = node->localPosition();
  // The flight first backs off 100 units from the mark's origin along the same line: from (300,
  // 400), c is 500 and p0 is (360, 480). At the origin itself there is no direction and c would
  // divide by zero, so p0 stays there.
  float c = std::sqrt(at.x * at.x + at.y * at.y);
  engine::Vec3 p0 = c > 0 ? engine::Vec3{at.x * (c + 100) / c, at.y * (c + 100) / c, at.z} : at;
  float s = engine::Random::Range(0, 2) == 0 ? -60.0f : 60.0f;
  // The random sign of s bends the curve left or right; p3 is the parent's origin, where the
  // flight ends.
  engine::Vec3 p1{at.x + s, at.y + 100, at.z}, p2{at.x + 2 * s, at.y + 200, at.z}, p3{0, 0, 0};
  std::vector<engine::Vec3> path;
  path.reserve(kPathPoints);
  // Gives 99 samples, t from 0 to 0.98; the exact end point is added after them, so the path lands
  // on p3 without rounding error.
  for (int i = 0; i < kPathPoints - 1; ++i) path.push_back(Bezier(p0, p1, p2, p3, static_cast<float>(i) / kPathPoints));
  path.push_back(p3);
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Move(node, p0, kToStartSeconds, engine::Space::Local))
      .Append(engine::Tweens::Path(node, std::move(path), kAlongPathSeconds, engine::PathType::Linear, engine::Space::Local)
                  ->SetEase(engine::Ease::OutSine));
  // The burst needs a living mark, but the callback doesn't depend on it.
  sequence->SetTarget(node).OnComplete([mark, callBack] {
    if (mark) {
      if (CCParticle* burst = CCParticle::Create("level_star_show")) {
        burst->transform()->SetParent(mark->transform(), false);
        burst->transform()->SetLocalPosition({0, 0, 0});
        burst->SetSortingLayerName(std::string(GameSortingLayers::Common));
        burst->SetSortingOrder(1000);
      }
    }
    callBack();
  });
}

void Score_bar_all::Clear() {
  bar_.Reset();
  score1 = score2 = score3 = 0;
  // With these flags left set, StarTest would skip the stars in the next level.
  isStarVisible = {};
  for (auto& star : stars)
    if (star) star->gameObject()->SetActive(false);
  if (SrcType) SrcType->SetValue(0);
  for (auto& mark : star_di) {
    if (!mark) continue;
    if (engine::Transform* left = mark->transform()->Find(kEffectName)) engine::Destroy(left->gameObject());
  }
}

}  // namespace qb
