#pragma once
#include "corelib/actions/ActionWindowBase.h"
#include "engine/core/Object.h"

namespace qb {

// Opens windowName_ in layerName_ after the parent's end.
class Action_Common_CreateWindow : public ActionKind<Action_Common_CreateWindow, ActionWindowBase> {
 public:
  static constexpr const char* kTypeName = "Action_Common_CreateWindow";
  static std::string GetActionTypeName() { return "UI相关/创建窗体行为"; }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
};

// Removes and destroys windowName_ (in layerName_ when one is named) after the parent's end.
class Action_Common_RemoveWindow : public ActionKind<Action_Common_RemoveWindow, ActionWindowBase> {
 public:
  static constexpr const char* kTypeName = "Action_Common_RemoveWindow";
  static std::string GetActionTypeName() { return "UI相关/释放窗体行为"; }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
};

// Tells windowName_ (in layerName_ when one is named) to play its exit after the parent's end.
class Action_Common_NotifyWindowRunOutAction : public ActionKind<Action_Common_NotifyWindowRunOutAction, ActionWindowBase> {
 public:
  static constexpr const char* kTypeName = "Action_Common_NotifyWindowRunOutAction";
  static std::string GetActionTypeName() { return "UI相关/通知窗体离场行为"; }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
};

// Removes and destroys the window that owns the animated object after the parent's end: the end
// of every window exit.
class Action_Common_RemoveOwnedWindow : public ActionKind<Action_Common_RemoveOwnedWindow, ActionWindowBase> {
 public:
  static constexpr const char* kTypeName = "Action_Common_RemoveOwnedWindow";
  static std::string GetActionTypeName() { return "UI相关/释放当前控件所在窗体行为"; }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
};

// Tells the window that owns the animated object to play its exit after the parent's end.
class Action_Common_NotifyRemoveOwnedWindow : public ActionKind<Action_Common_NotifyRemoveOwnedWindow, ActionWindowBase> {
 public:
  static constexpr const char* kTypeName = "Action_Common_NotifyRemoveOwnedWindow";
  static std::string GetActionTypeName() { return "UI相关/通知释放当前控件所在窗体行为"; }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
};

// At its time, tells the window manager's removal listener that the owning window's layer lost
// a window.
class Action_WindowCreateRemoveEventCall : public ActionKind<Action_WindowCreateRemoveEventCall, ActionWindowBase> {
 public:
  enum class WindowEventType { eRemove = 0 };
  static constexpr const char* kTypeName = "Action_WindowCreateRemoveEventCall";
  static std::string GetActionTypeName() { return "调用窗体释放注册事件"; }
  Action_WindowCreateRemoveEventCall() { ShowSettings(true, false, false); }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  void CallEvent(engine::GameObject* obj) const;
  WindowEventType MCallEventType = WindowEventType::eRemove;
};

// Shows or hides a window (the owning one, or one found by name) after the parent's end.
class Action_Common_ChangeWindowVisibleStatus : public ActionKind<Action_Common_ChangeWindowVisibleStatus, ActionWindowBase> {
 public:
  static constexpr const char* kTypeName = "Action_Common_ChangeWindowVisibleStatus";
  static std::string GetActionTypeName() { return "UI相关/隐藏(显示)窗体"; }
  std::shared_ptr<engine::Tween> GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) override;
  void ReadFields(const nlohmann::json& entry, const std::string& where) override;
  bool isActive = false;
  bool isCurrentWindow = false;
};

}  // namespace qb
