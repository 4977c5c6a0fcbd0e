/*
 * Turns a list of elements into one engine sequence, either played by Run or placed inside a
 * parent sequence. Each element links itself into the sequence it is given, so nesting is plain
 * recursion through GetAndLinkTween. Reading and cloning recurse through the list in the same way.
 */
#include "corelib/actions/ActionSequence.h"

#include "corelib/actions/ActionKinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/DocumentReader.h"
#include "engine/tween/Tweens.h"

namespace qb {

using engine::DocumentReader;

namespace {
// Length of the stand-in tween of an empty sequence, so its callbacks still run around a tween.
constexpr float kEmptySeconds = 0.1f;
}  // namespace

// The list holds unique_ptrs, so a copy must clone each element. Null entries are dropped, which
// can make the copy shorter.
ActionSequence::ActionSequence(const ActionSequence& other)
    : ActionBase(other), ignoreTimeScale_(other.ignoreTimeScale_), loopTime_(other.loopTime_), loopType_(other.loopType_) {
  tweenList_.reserve(other.tweenList_.size());
  for (const auto& element : other.tweenList_)
    if (element) tweenList_.push_back(element->Clone());
}

std::shared_ptr<engine::Tween> ActionSequence::Run(engine::GameObject* obj, std::shared_ptr<engine::Tween> lastAppendTween,
                                                   std::function<void()> preCallBack, std::function<void()> endCallBack) {
  std::shared_ptr<engine::Tween> tween = GetAndLinkTween(obj, nullptr);
  if (!tween) return nullptr;
  // The cast holds because GetAndLinkTween of this class returns either null or a Sequence; an
  // override must keep to that.
  auto* sequence = static_cast<engine::Sequence*>(tween.get());
  if (lastAppendTween) sequence->Append(lastAppendTween);
  if (preCallBack) tween->OnStart(std::move(preCallBack));
  if (endCallBack) tween->OnComplete(std::move(endCallBack));
  tween->SetIgnoreTimeScale(ignoreTimeScale_).SetAutoKill(true).SetId(obj);
  tween->Play();
  return tween;
}

std::shared_ptr<engine::Tween> ActionSequence::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) {
  // An object that is no longer alive counts as missing, so Run stops before it attaches a
  // callback.
  if (!obj || !engine::IsAlive(obj->Id())) return nullptr;
  std::shared_ptr<engine::Sequence> sequence = engine::Tweens::NewSequence();
  if (tweenList_.empty()) {
    sequence->AppendInterval(kEmptySeconds);
    return sequence;
  }
  if (loopTime_ != 1) sequence->SetLoops(loopTime_, loopType_);
  // List order matters for elements that are not parallel: with no delays, tweens of 1 and 0.5
  // seconds start at 0 and 1. The results are ignored, as callback kinds return null even when
  // they have linked something.
  for (const auto& element : tweenList_) element->GetAndLinkTween(obj, sequence.get());
  if (!parentSequence) return sequence;
  // Reached only when nested, so the outermost sequence's ease and delay have no effect. The ease
  // is always easeType_; the curve setting is not consulted.
  sequence->SetEase(easeType_).SetDelay(delayTime_);
  PlaceAtItsTime(*parentSequence, *sequence);
  return sequence;
}

bool ActionSequence::IsApplyToCreate(engine::GameObject* obj) const {
  // One unsuitable element rejects the whole sequence; an empty list is accepted.
  for (const auto& element : tweenList_)
    if (!element->IsApplyToCreate(obj)) return false;
  return true;
}

std::unique_ptr<ActionBase> ActionSequence::Clone() const {
  // The copy constructor has already cloned the elements through their own Clone, so nested
  // sequences and tween kinds have their real-time flags on too.
  auto copy = std::make_unique<ActionSequence>(*this);
  copy->ignoreTimeScale_ = true;
  return copy;
}

void ActionSequence::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionBase::ReadFields(entry, where);
  ignoreTimeScale_ = DocumentReader::Flag(entry, "ignoreTimeScale_", ignoreTimeScale_, where);
  loopTime_ = DocumentReader::Integer(entry, "loopTime_", loopTime_, where);
  loopType_ = engine::LoopTypeFromNumber(DocumentReader::Integer(entry, "loopType_", static_cast<int>(loopType_), where));
  // Replaces the list instead of adding to it. An entry that is itself an ActionSequence comes
  // back here for its own list.
  tweenList_ = ActionKinds().ReadList(entry, "tweenList_", where);
}

}  // namespace qb
