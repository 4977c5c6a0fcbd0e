/*
 * Draws one segment of the aim line and dresses it with up to three effects, found by child name
 * on each call. SetLinePosition shapes and turns, SetStage chooses which effects show, and
 * SetBallType picks one index for both colour lists. A missing line, effect or list entry is
 * skipped, so an incomplete prefab still shows what it has.
 */
#include "play/effects/Laser.h"

#include <cmath>

#include "board/model/PropertyUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"

namespace qb {

namespace {
// Degrees in one radian, 180 divided by pi, as atan2 answers in radians.
constexpr float kDegrees = 57.29578f;

void TurnEffect(engine::GameObject* effect, float degrees) {
  if (effect) effect->transform()->SetLocalEulerAngles(engine::Vec3{0, 0, degrees});
}

void PlaceEffect(engine::GameObject* effect, engine::Vec2 at) {
  if (effect) effect->transform()->SetLocalPosition(engine::Vec3{at.x, at.y, 0});
}
}  // namespace

engine::LineRenderer* Laser::Line() const {
  std::vector<engine::LineRenderer*> lines = gameObject()->GetComponentsInChildren<engine::LineRenderer>(true);
  return lines.empty() ? nullptr : lines.front();
}

engine::GameObject* Laser::Effect(const char* name) const {
  engine::Transform* child = transform()->Find(name);
  return child ? child->gameObject() : nullptr;
}

void Laser::SetLinePosition(engine::Vec2 begin, engine::Vec2 end) {
  if (engine::LineRenderer* line = Line()) {
    line->SetPositionCount(2);
    line->SetPosition(0, engine::Vec3{begin.x, begin.y, 0});
    line->SetPosition(1, engine::Vec3{end.x, end.y, 0});
  }
  PlaceEffect(Effect(kEnd), end);
  PlaceEffect(Effect(kMiddle), end);
  float angle = std::atan2(end.y - begin.y, end.x - begin.x) * kDegrees;
  TurnEffect(Effect(kStart), angle);
  // The half turn makes the end effect look back: a segment from (0, 0) to (1, 1) turns the start
  // effect to 45 degrees and this one to 225.
  TurnEffect(Effect(kEnd), angle + 180);
  // Only the horizontal direction counts here, so a vertical segment gives 0.
  TurnEffect(Effect(kMiddle), end.x - begin.x > 0 ? 180 : 0);
}

void Laser::SetStage(int32_t flags) {
  for (auto [name, flag] : {std::pair{kStart, eStart}, {kMiddle, eMiddle}, {kEnd, eEnd}}) {
    // Effects whose flag is absent are switched off, so the flags are the whole state: eStart |
    // eEnd is 9, which shows start and end and hides the middle, and eNull hides all three.
    if (engine::GameObject* effect = Effect(name)) effect->SetActive((flags & flag) != 0);
  }
}

void Laser::SetBallType(BallType type) {
  std::size_t index = PropertyUtil::IsColorBall(type) ? static_cast<std::size_t>(ToInt(type)) : 0;
  engine::LineRenderer* line = Line();
  // A list too short for the index leaves the material's colour as it was.
  if (line && index < lineColorList.size()) line->sharedMaterial()->SetColor(lineColorList[index].Value());
  engine::GameObject* start = Effect(kStart);
  // The start effect's colour sits on its child named "Particle", not on the effect object itself.
  engine::Transform* particle = start ? start->transform()->Find("Particle") : nullptr;
  engine::Renderer* renderer = particle ? particle->gameObject()->GetComponent<engine::Renderer>() : nullptr;
  if (renderer && index < vfxColorList.size()) renderer->sharedMaterial()->SetColor("_EmissionColor", vfxColorList[index].Value());
}

void Laser::SetSortingLayerName(const std::string& name) {
  CCNode::SetSortingLayerName(name);
  // The base call comes first, then the name is written to the renderers found below, the line and
  // the effects' included.
  for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) renderer->SetSortingLayerName(name);
}

void Laser::SetSortingOrder(int32_t order) {
  CCNode::SetSortingOrder(order);
  for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) renderer->SetSortingOrder(order);
}

void Laser::Deserialize(const engine::Fields& fields) {
  CCNode::Deserialize(fields);
  fields.Read("lineColorList", lineColorList);
  fields.Read("vfxColorList", vfxColorList);
}

}  // namespace qb
