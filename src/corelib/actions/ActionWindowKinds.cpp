/*
 * Links window operations into a sequence as callbacks: building it changes no window, and every
 * GetAndLinkTween returns null because no tween is made. Names and handles are copied at build
 * time, while the manager and windows chosen by name are looked up when the callback fires. Owning
 * windows are found during the build, except in CallEvent, which searches when it runs.
 */
#include "corelib/actions/ActionWindowKinds.h"

#include <memory>

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_Window.h"
#include "engine/core/GameObject.h"
#include "engine/io/DocumentReader.h"

namespace qb {

namespace {
// A callback after the parent's end that acts on the window manager when it exists.
template <typename Act>
void WithManager(engine::Sequence* parent, Act act) {
  // Without a parent the action is dropped. The manager is fetched when the callback fires, so one
  // that is absent by then means the step does nothing.
  if (parent)
    parent->AppendCallback([act] {
      if (UI_Manager* manager = UI_Manager::GetInstance()) act(*manager);
    });
}
}  // namespace

std::shared_ptr<engine::Tween> Action_Common_CreateWindow::GetAndLinkTween(engine::GameObject*, engine::Sequence* parentSequence) {
  // The names are captured by value, so the callback does not depend on this element still
  // existing.
  WithManager(parentSequence, [window = windowName_, layer = layerName_](UI_Manager& m) {
    m.CreateAndAddWindowByName<UI_Window>(window, layer, UI_Manager::UIAddType::eSuperposition);
  });
  return nullptr;
}

std::shared_ptr<engine::Tween> Action_Common_RemoveWindow::GetAndLinkTween(engine::GameObject*, engine::Sequence* parentSequence) {
  WithManager(parentSequence, [window = windowName_, layer = layerName_](UI_Manager& m) {
    // An empty layer name means the window is looked up by its name alone. The overloads differ in
    // order: here the layer comes before the window.
    if (layer.empty())
      m.RemoveWindowByName(window, true, 0.0f);
    else
      m.RemoveWindowByName(layer, window, true);
  });
  return nullptr;
}

std::shared_ptr<engine::Tween> Action_Common_NotifyWindowRunOutAction::GetAndLinkTween(engine::GameObject*,
                                                                                       engine::Sequence* parentSequence) {
  WithManager(parentSequence, [window = windowName_, layer = layerName_](UI_Manager& m) {
    // GetWindow takes the window first and the layer second, the reverse of RemoveWindowByName
    // above. A window that is not found is skipped.
    UI_Window* found = layer.empty() ? m.GetWindow<UI_Window>(window) : m.GetWindow<UI_Window>(window, layer);
    if (found) found->RunOutAction();
  });
  return nullptr;
}

std::shared_ptr<engine::Tween> Action_Common_RemoveOwnedWindow::GetAndLinkTween(engine::GameObject* obj, engine::Sequence* parentSequence) {
  UI_Window* owner = OwningWindow(obj);
  if (!owner || !parentSequence) return nullptr;
  // The owner is fixed at build time, so moving obj under another window later does not change
  // which one is removed. The handle yields null if that window has gone by then.
  engine::Handle<engine::GameObject> window(owner->gameObject());
  WithManager(parentSequence, [window](UI_Manager& m) {
    if (engine::GameObject* w = window.Get()) m.RemoveWindowByObj(w, true);
  });
  return nullptr;
}

std::shared_ptr<engine::Tween> Action_Common_NotifyRemoveOwnedWindow::GetAndLinkTween(engine::GameObject* obj,
                                                                                      engine::Sequence* parentSequence) {
  UI_Window* owner = OwningWindow(obj);
  if (!owner || !parentSequence) return nullptr;
  // RunOutAction is called on the window itself, so no manager is needed and the callback is added
  // directly.
  AppendCallback(*parentSequence, [window = engine::Handle<UI_Window>(owner)] {
    if (UI_Window* w = window.Get()) w->RunOutAction();
  });
  return nullptr;
}

std::shared_ptr<engine::Tween> Action_WindowCreateRemoveEventCall::GetAndLinkTween(engine::GameObject* obj,
                                                                                   engine::Sequence* parentSequence) {
  if (parentSequence)
    CallbackAtItsTime(*parentSequence, [self = *this, target = engine::Handle<engine::GameObject>(obj)] { self.CallEvent(target.Get()); });
  return nullptr;
}

void Action_WindowCreateRemoveEventCall::CallEvent(engine::GameObject* obj) const {
  UI_Manager* manager = MCallEventType == WindowEventType::eRemove ? UI_Manager::Existing() : nullptr;
  if (!manager) return;
  UI_Window* owner = OwningWindow(obj);
  // The window's direct parent is taken as its layer, and that object's name as the layer name, so
  // a window nested any deeper would report the wrong name.
  engine::Transform* layerNode = owner ? owner->transform()->parent() : nullptr;
  if (!layerNode) return;
  const std::string& layer = layerNode->gameObject()->name();
  // The listener is called only if the manager knows the layer. The count is read at this moment
  // and nothing is removed here, so where this element stands relative to a removing one can
  // change the number reported.
  if (manager->GetAllWindowByLayerName(layer) && manager->OnWindowRemoved)
    manager->OnWindowRemoved(layer, manager->GetWindowCountInLayer(layer));
}

std::shared_ptr<engine::Tween> Action_Common_ChangeWindowVisibleStatus::GetAndLinkTween(engine::GameObject* obj,
                                                                                        engine::Sequence* parentSequence) {
  if (!parentSequence) return nullptr;
  // Shared by the runs of this built sequence: a window found by name is kept.
  auto taken = std::make_shared<engine::Handle<engine::GameObject>>();
  // If no owning window is found, the handle stays empty and the callback falls back to the names.
  if (isCurrentWindow)
    if (UI_Window* owner = OwningWindow(obj)) *taken = owner->gameObject();
  AppendCallback(*parentSequence, [taken, window = windowName_, layer = layerName_, active = isActive] {
    // The search by name needs both names; with either one empty and no owner, nothing is shown or
    // hidden. A sequence that loops reuses the window found in its first pass.
    if (!*taken && !window.empty() && !layer.empty())
      if (UI_Manager* m = UI_Manager::GetInstance())
        if (UI_Window* found = m->GetWindow<UI_Window>(window, layer)) *taken = found->gameObject();
    if (engine::GameObject* w = taken->Get()) w->SetActive(active);
  });
  return nullptr;
}

void Action_Common_ChangeWindowVisibleStatus::ReadFields(const nlohmann::json& entry, const std::string& where) {
  ActionWindowBase::ReadFields(entry, where);
  // Both flags start as false, so an entry that sets neither hides the window given by name.
  isActive = engine::DocumentReader::Flag(entry, "isActive", isActive, where);
  isCurrentWindow = engine::DocumentReader::Flag(entry, "isCurrentWindow", isCurrentWindow, where);
}

}  // namespace qb
