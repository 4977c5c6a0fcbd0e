/*
 * Two element kinds share one implementation and differ only in what Enables answers, while
 * ActionKind gives each its Clone, Create and names.
 */
#pragma once
#include "corelib/actions/ActionBase.h"

namespace qb {

// Switches the button on the animated object itself on or off after the parent's end.
class ActionButtonTouchBase : public ActionBase {
 public:
  // The change is a callback after the parent's end, so parallel time, ease and delay have no
  // effect on it.
  ActionButtonTouchBase() { ShowSettings(false, false, false); }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;

 protected:
  // Asked once per build; the answer is copied into the callback.
  virtual bool Enables() const = 0;
};

class Action_Common_RemoveButtonTouch : public ActionKind<Action_Common_RemoveButtonTouch, ActionButtonTouchBase> {
 public:
  static constexpr const char* kTypeName = "Action_Common_RemoveButtonTouch";
  static std::string GetActionTypeName() { return "UI相关/屏蔽当前按钮的触摸行为"; }

 protected:
  bool Enables() const override { return false; }
};

class Action_Common_EnableButtonTouch : public ActionKind<Action_Common_EnableButtonTouch, ActionButtonTouchBase> {
 public:
  static constexpr const char* kTypeName = "Action_Common_EnableButtonTouch";
  static std::string GetActionTypeName() { return "UI相关/开启当前按钮的触摸行为"; }

 protected:
  bool Enables() const override { return true; }
};

}  // namespace qb
