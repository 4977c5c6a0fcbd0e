/*
 * Supplies the defaults that element kinds inherit: reading the shared settings from a JSON entry,
 * playing an element on its own, and placing a tween or callback in a parent sequence. ReadFields
 * comes first and fills the fields; GetAndLinkTween later builds from them, and overrides use the
 * placement helpers. The base version of GetAndLinkTween links nothing.
 */
#include "corelib/actions/ActionBase.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/io/DocumentReader.h"
#include "engine/tween/TweenManager.h"

namespace qb {

using engine::DocumentReader;

std::shared_ptr<engine::Tween> ActionBase::Run(engine::GameObject* obj, std::shared_ptr<engine::Tween>,
                                               std::function<void()>, std::function<void()>) {
  // The parent is null here, so a kind that does its work only inside a parent returns no tween
  // and nothing is played.
  std::shared_ptr<engine::Tween> tween = GetAndLinkTween(obj, nullptr);
  if (!tween) return nullptr;
  tween->SetAutoKill(true);
  tween->Play();
  return tween;
}

void ActionBase::GetDebugInfo(std::string& sb, engine::GameObject* go) const {
  // Appends to sb without clearing it. An ActionScale, which keeps the default IsApplyToCreate,
  // adds "<color=#00ff00>ActionScale(Transform/缩放行为)</color>" and a line break.
  sb += fmt::format("<color=#{0}>{1}({2})</color>\n", IsApplyToCreate(go) ? "00ff00" : "ff0000", TypeName(), ActionTypeName());
}

std::shared_ptr<engine::Tween> ActionBase::GetAndLinkTween(engine::GameObject*, engine::Sequence*) { return nullptr; }

bool ActionBase::IsApplyToCreate(engine::GameObject*) const { return true; }

// Copies the base part only, so a derived kind must override this, as ActionKind does, or its copy
// loses its type and its own fields.
std::unique_ptr<ActionBase> ActionBase::Clone() const { return std::make_unique<ActionBase>(*this); }

void ActionBase::ReadFields(const nlohmann::json& entry, const std::string& where) {
  splitStr_ = DocumentReader::Text(entry, "splitStr_", splitStr_, where);
  isParallel_ = DocumentReader::Flag(entry, "isParallel_", isParallel_, where);
  parallelTime_ = DocumentReader::Number(entry, "parallelTime_", parallelTime_, where);
  // Only 1 selects the curve; any other number, such as 2, gives eDefault. The fallback is 0, not
  // the current value as for the neighbouring fields.
  actionEaseType_ = DocumentReader::Integer(entry, "actionEaseType_", 0, where) == 1 ? ActionEaseType::eAnimationCurve
                                                                                     : ActionEaseType::eDefault;
  easeType_ = engine::EaseFromNumber(DocumentReader::Integer(entry, "easeType_", static_cast<int>(easeType_), where));
  // An absent or null curve leaves the current one in place. The dereference after the check
  // relies on Fail not returning.
  if (auto it = entry.find("easeAnimationCurve_"); it != entry.end() && !it->is_null()) {
    std::string error;
    auto curve = engine::AnimationCurve::FromJson(*it, error);
    if (!curve) DocumentReader::Fail(DocumentReader::Join(where, "easeAnimationCurve_") + error, "a bad curve");
    easeAnimationCurve_ = std::make_shared<const engine::AnimationCurve>(std::move(*curve));
  }
  delayTime_ = DocumentReader::Number(entry, "delayTime_", delayTime_, where);
}

void ActionBase::ShowSettings(bool parallel, bool ease, bool delay) {
  showParallelProperty_ = parallel;
  showEaseType_ = ease;
  showDelayTime_ = delay;
}

void ActionBase::PlaceAtItsTime(engine::Sequence& parent, engine::Tween& tween) const {
  // In a parent that is already 2 seconds long, a parallel element with parallelTime_ 0.5 is
  // placed at 0.5 seconds, and any other at 2.
  if (isParallel_)
    parent.Insert(parallelTime_, tween);
  else
    parent.Append(tween);
}

void ActionBase::CallbackAtItsTime(engine::Sequence& parent, std::function<void()> callback) const {
  if (isParallel_)
    parent.InsertCallback(parallelTime_, std::move(callback));
  else
    parent.AppendCallback(std::move(callback));
}

void ActionBase::AppendCallback(engine::Sequence& parent, std::function<void()> callback) {
  // Being static, this ignores isParallel_ and parallelTime_; kinds that honour those use
  // CallbackAtItsTime.
  parent.AppendCallback(std::move(callback));
}

}  // namespace qb
