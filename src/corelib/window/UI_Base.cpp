/*
 * Plays a UI element's entry and exit tweens and falls back to calling the callbacks directly when
 * there is nothing to play. Awake records the start position, which is restored before each action
 * starts, so repeated runs begin from the same place. RunAction either walks all elements below
 * this one or hands over to RunOwnAction, which keeps its tween in enterAction_ or outAction_.
 * Those two slots decide whether a new action is blocked and which running tweens are completed
 * first.
 */
#include "corelib/window/UI_Base.h"

#include "corelib/actions/GameActionManager.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace qb {

// The start position is recorded before the object may be switched off, so ResetToInitPosition has
// its values either way.
void UI_Base::Awake() {
  m_initPosition = transform()->position();
  m_initLocalPosition = transform()->localPosition();
  auto* rect = GetComponent<engine::RectTransform>();
  m_initAnchoredPosition3D = rect ? engine::Vec3(rect->anchoredPosition(), m_initLocalPosition.z) : m_initPosition;
  if (notActive_) gameObject()->SetActive(false);
}

void UI_Base::OnDestroy() {
  UI_Manager::UnRegisterWhenDestroyed(gameObject());
  if (OnDestroyCallBack) OnDestroyCallBack();
}

// The result is null for eEnumCount, an unknown description, an action without a sequence, or a
// sequence of zero elements. The pointer does not own the sequence, which stays with its action.
ActionSequence* UI_Base::SequenceFor(UIActionType type) const {
  const std::string* description = type == UIActionType::eEnter ? &enterActionDescription_
                                   : type == UIActionType::eOut  ? &outActionDescription_
                                                                 : nullptr;
  if (!description) return nullptr;
  auto action = GameActionManager::GetInstance()->GetActionByDescription(*description);
  if (!action || !action->m_Action || action->m_Action->getActionCount() == 0) return nullptr;
  return action->m_Action.get();
}

void UI_Base::CallAtOnce(const Callback& preCallBack, const Callback& endCallBack) {
  if (preCallBack) preCallBack();
  if (endCallBack) endCallBack();
}

// The parameter refers to the element's own slot, and the end callback set in RunOwnAction resets
// that slot. The local copy keeps the tween alive from Complete through Kill.
void UI_Base::Finish(std::shared_ptr<engine::Tween>& tween) {
  if (!IsRunning(tween)) return;
  std::shared_ptr<engine::Tween> running = tween;
  running->Complete();
  running->Kill();
}

void UI_Base::RunAction(UIActionType type, bool recursionChildren, const Callback& preCallBack, const Callback& endCallBack) {
  if (!recursionChildren) {
    RunOwnAction(type, preCallBack, endCallBack);
    return;
  }
  // Tweens started in this loop are not stored in enterAction_ or outAction_, so the overridable
  // flags neither block them nor see them later. With three elements of which one has no action,
  // the callbacks of that one run at once and those of the other two go to their sequences.
  for (UI_Base* element : gameObject()->GetComponentsInChildren<UI_Base>()) {
    ActionSequence* sequence = element->SequenceFor(type);
    if (!sequence) {
      CallAtOnce(preCallBack, endCallBack);
      continue;
    }
    element->ResetToInitPosition();
    sequence->Run(element->gameObject(), nullptr, preCallBack, endCallBack);
  }
}

void UI_Base::RunOwnAction(UIActionType type, const Callback& preCallBack, const Callback& endCallBack) {
  bool enter = type == UIActionType::eEnter;
  if (type == UIActionType::eEnter || type == UIActionType::eOut) {
    bool overridable = enter ? mIsEnterActionOverridable_ : mIsOutActionOverridable_;
    if (!overridable && IsRunning(enter ? enterAction_ : outAction_)) return;
  }
  // The lookup comes before Finish, so a missing action leaves the running tweens untouched.
  ActionSequence* sequence = SequenceFor(type);
  if (!sequence) {
    CallAtOnce(preCallBack, endCallBack);
    return;
  }
  // Both tweens are completed before the position reset; completing them afterwards could move the
  // element away from its start again.
  Finish(enter ? enterAction_ : outAction_);
  Finish(enter ? outAction_ : enterAction_);
  ResetToInitPosition();
  std::shared_ptr<engine::Tween>& slot = enter ? enterAction_ : outAction_;
  // The element may be destroyed before the tween ends, so the callback holds a handle and checks
  // it. endCallBack is captured by copy and runs even when the element is gone.
  engine::Handle<UI_Base> self(this);
  slot = sequence->Run(gameObject(), nullptr, preCallBack, [self, enter, endCallBack] {
    if (endCallBack) endCallBack();
    if (UI_Base* element = self.Get()) (enter ? element->enterAction_ : element->outAction_).reset();
  });
}

// Restores x and y only, and does nothing on an object without a RectTransform.
void UI_Base::ResetToInitPosition() {
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(m_initAnchoredPosition3D.xy());
}

bool UI_Base::IsShowGenerateStandaloneComponent() const { return generateMember_ && !GetComponent<UI_Window>(); }

// An empty description means no action was chosen and is not reported as unregistered.
bool UI_Base::IsUnregistered(const std::string& description) {
  return !description.empty() && GameActionManager::GetInstance()->IsActionDescriptionNotRegisted(description);
}

const std::vector<std::string>& UI_Base::GetActionsDescription() { return GameActionManager::GetInstance()->GetAllActionsDescription(); }

void UI_Base::Deserialize(const engine::Fields& fields) {
  fields.Read("notActive_", notActive_);
  fields.Read("enterActionDescription_", enterActionDescription_);
  fields.Read("mIsEnterActionOverridable_", mIsEnterActionOverridable_);
  fields.Read("outActionDescription_", outActionDescription_);
  fields.Read("mIsOutActionOverridable_", mIsOutActionOverridable_);
  fields.Read("generateMember_", generateMember_);
  fields.Read("componentName_", componentName_);
}

}  // namespace qb
