/*
 * Brings a window to life from its template fields and plays its entry and exit. Start pushes the
 * back-key action, runs the entry and then joins the layer; OnDestroy takes the back-key entry out
 * again. Both animations go through RunAction, which tries the timeline first and falls back to
 * the tween actions of the window's elements.
 */
#include "corelib/window/UI_Window.h"

#include "corelib/backkey/BackKeyActions.h"
#include "corelib/backkey/GameBackKeyManager.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineDocument.h"

namespace qb {

// Returns a copy of the manager's list, or an empty one without a manager.
std::vector<std::string> UI_Window::GetAllRegisterLayerName() {
  UI_Manager* manager = UI_Manager::GetInstance();
  return manager ? manager->GetRegisterLayerNames() : std::vector<std::string>{};
}

void UI_Window::Deserialize(const engine::Fields& fields) {
  fields.Read("autoRegister_", autoRegister_);
  fields.Read("registerLayerName_", registerLayerName_);
  fields.Read("autoSortingOrder_", autoSortingOrder_);
  fields.Read("canvasRenderModeUseCamera_", canvasRenderModeUseCamera_);
  fields.Read("mRegisterBackKeyEvent_", mRegisterBackKeyEvent_);
  int backKeyType = static_cast<int>(mUIWindowBackKeyEventType_);
  // The range check relies on the enum running from 0 to 4 without gaps. A stored 5 is logged and
  // the type keeps the value it had.
  if (fields.Read("mUIWindowBackKeyEventType_", backKeyType)) {
    if (backKeyType >= 0 && backKeyType <= static_cast<int>(UIWindowBackKeyEventType::eCallCustomFunction))
      mUIWindowBackKeyEventType_ = static_cast<UIWindowBackKeyEventType>(backKeyType);
    else
      engine::Log::Error("UI_Window: {} is no back-key event type", backKeyType);
  }
  fields.Read("mUIWindowBackKeyEventCreateOtherWindowName_", mUIWindowBackKeyEventCreateOtherWindowName_);
  fields.Read("mEnterSceneTimelineAsset_", mEnterSceneTimelineAsset_);
  fields.Read("mOutSceneTimelineAsset_", mOutSceneTimelineAsset_);
}

void UI_Window::RunEnterAction() { RunAction(true); }

void UI_Window::RunOutAction() { RunAction(false); }

void UI_Window::RunAction(bool enter) {
  const std::string& timeline = enter ? mEnterSceneTimelineAsset_ : mOutSceneTimelineAsset_;
  if (!timeline.empty()) {
    if (auto document = engine::TimelineDocument::Load(timeline)) {
      PlayTimeline(*document);
      return;
    }
    // A window whose timeline is missing still animates (and its exit still closes it).
    engine::Log::Info("窗体 {}: timeline \"{}\" cannot play; its elements' tween actions play instead", gameObject()->name(),
                      timeline);
  }
  // Reached without a timeline or after a failed load, so a window plays either its timeline or
  // its tweens, not both.
  for (UI_Base* element : gameObject()->GetComponentsInChildren<UI_Base>()) {
    if (enter)
      element->RunEnterAction(false);
    else
      element->RunOutAction(false);
  }
}

void UI_Window::PlayTimeline(const engine::TimelineDocument& document) {
  auto* director = gameObject()->GetComponent<engine::PlayableDirector>();
  if (!director) director = gameObject()->AddComponent<engine::PlayableDirector>();
  // The director may still be playing the entry when the exit begins, so it stops before its asset
  // changes. The bindings are set before Play so that the tracks have their targets from the
  // start.
  director->Stop();
  director->SetPlayableAsset(document.asset());
  document.Bind(*director, gameObject());
  director->Play();
}

void UI_Window::OnDestroy() {
  // While the run ends the manager may already be gone (it answers none then).
  if (!backKeyPushed_) return;
  if (GameBackKeyManager* keys = GameBackKeyManager::Existing()) keys->PopBackKeyAction(gameObject());
}

void UI_Window::Start() {
  if (mRegisterBackKeyEvent_) {
    // The callbacks hold a raw this, so the pushed entry must not outlive the window; OnDestroy
    // pops it.
    auto action = MakeBackKeyAction(mUIWindowBackKeyEventType_, gameObject(), [this] { RunOutAction(); },
                                    mUIWindowBackKeyEventCreateOtherWindowName_, "PopUp", [this] { mCustomCallback.Invoke(nullptr); });
    if (GameBackKeyManager* keys = GameBackKeyManager::GetInstance(); keys && action) {
      keys->PushBackKeyAction(gameObject(), std::move(action));
      // Set only after a real push, so a window that pushed nothing pops nothing when destroyed.
      backKeyPushed_ = true;
    }
  }
  RunEnterAction();
  // The back key and the entry are already handled here, so this return and the next skip only the
  // joining of a layer.
  if (!autoRegister_) return;
  if (registerLayerName_.empty()) {
    engine::Log::Error("窗体 {} 未选择将注册的UI层级", gameObject()->name());
    return;
  }
  if (UI_Manager* manager = UI_Manager::GetInstance())
    manager->AddWindowToLayer(gameObject(), registerLayerName_, UI_Manager::UIAddType::eNone, autoSortingOrder_);
}

}  // namespace qb
