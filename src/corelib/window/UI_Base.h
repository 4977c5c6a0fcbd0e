#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace qb {

class ActionSequence;

// A UI element inside a window that plays an entry and an exit tween action, looked up by
// description. Without an action to play its callbacks run at once, so a caller waiting for the
// end is never left hanging. Its refresh-event subscriptions end with it.
class UI_Base : public engine::Component {
 public:
  enum class UIActionType { eEnter = 0, eOut = 1, eEnumCount = 2 };
  using Callback = std::function<void()>;

  void RunEnterAction(bool recursionChildren) { RunAction(UIActionType::eEnter, recursionChildren, mEnterActionPreCallBack_, mEnterActionEndCallBack_); }
  void RunOutAction(bool recursionChildren) { RunAction(UIActionType::eOut, recursionChildren, mOutActionPreCallBack_, mOutActionEndCallBack_); }
  // Without recursion a running tween of the same kind blocks a new one unless it may be cut,
  // and a new one first completes the running entry and exit tweens; with recursion every
  // element from this one down plays its own action, and the callbacks run once per element.
  void RunAction(UIActionType type, bool recursionChildren, const Callback& preCallBack, const Callback& endCallBack);
  void ResetToInitPosition();

  void SetEnterActionPreCallBack(Callback c) { mEnterActionPreCallBack_ = std::move(c); }
  void SetEnterActionEndCallBack(Callback c) { mEnterActionEndCallBack_ = std::move(c); }
  void SetOutActionPreCallBack(Callback c) { mOutActionPreCallBack_ = std::move(c); }
  void SetOutActionEndCallBack(Callback c) { mOutActionEndCallBack_ = std::move(c); }

  // Authoring predicates.
  bool IsShowSelectComponent() const { return generateMember_; }
  bool IsShowGenerateStandaloneComponent() const;
  bool isEnterActionInvaild() const { return IsUnregistered(enterActionDescription_); }
  bool isOutActionVaild() const { return IsUnregistered(outActionDescription_); }
  static const std::vector<std::string>& GetActionsDescription();
  // The exit action names a registered action with elements, so RunOutAction plays something.
  bool HasOutAction() const { return SequenceFor(UIActionType::eOut) != nullptr; }

  // Fields under their names.
  void Deserialize(const engine::Fields& fields) override;

  Callback OnDestroyCallBack;
  bool generateMember_ = false;
  std::string componentName_;
  bool generateStandaloneComponent_ = false;
  std::string componentDescription_;
  bool notActive_ = false;
  std::string enterActionDescription_;
  bool mIsEnterActionOverridable_ = false;
  std::string outActionDescription_;
  bool mIsOutActionOverridable_ = false;

  const std::shared_ptr<engine::Tween>& enterAction() const { return enterAction_; }
  const std::shared_ptr<engine::Tween>& outAction() const { return outAction_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static bool IsUnregistered(const std::string& description);
  static bool IsRunning(const std::shared_ptr<engine::Tween>& tween) { return tween && tween->IsPlaying(); }
  static void Finish(std::shared_ptr<engine::Tween>& tween);
  // Nothing to play: both callbacks now, so no caller waits for an end that never comes.
  static void CallAtOnce(const Callback& preCallBack, const Callback& endCallBack);
  // The sequence of this element's description for type, or none when it has no element.
  ActionSequence* SequenceFor(UIActionType type) const;
  void RunOwnAction(UIActionType type, const Callback& preCallBack, const Callback& endCallBack);

  std::shared_ptr<engine::Tween> enterAction_, outAction_;
  Callback mEnterActionPreCallBack_, mEnterActionEndCallBack_, mOutActionPreCallBack_, mOutActionEndCallBack_;
  engine::Vec3 m_initPosition, m_initLocalPosition, m_initAnchoredPosition3D;
};

}  // namespace qb
