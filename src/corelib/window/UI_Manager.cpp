/*
 * Reads the layer, window and scene registers into lookup tables, then builds a root with one node
 * per layer for every loaded scene. New windows go from the tables through a template to
 * PlaceWindow, which lists them in uiFindWindowsDic_ and gives them camera and order. Finding,
 * counting and closing work on those lists, which start empty again with each scene. The registers
 * must be read before a scene is built, since the nodes and the scene's own windows come from
 * them. One running number, sWindowStaticIndex_, orders windows across the layers.
 */
#include "corelib/window/UI_Manager.h"

#include <algorithm>

#include "corelib/asset/AssetRefManager.h"
#include "corelib/window/UI_AutoUnregisterRefreshEvent.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_LayerRegisterData.h"
#include "corelib/window/UI_SceneRegisterData.h"
#include "corelib/window/UI_Window.h"
#include "corelib/window/UI_WindowBase.h"
#include "corelib/window/UI_WindowRegisterData.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/TransformExtension.h"

namespace qb {

namespace {
// Windows of this layer are left out by CountWindows, and so by both totals built on it;
// GetWindowCountInLayer still counts them.
constexpr const char* kUncountedLayer = "TopMost";
}  // namespace

// Registers

void UI_Manager::OnInitializeLoad() {
  // The listener is added before the manager is checked, so scene loads are followed even if no
  // manager exists yet; OnSceneChange asks for it again each time.
  engine::SceneManager::sceneLoaded().Add(&UI_Manager::OnSceneLoaded);
  UI_Manager* manager = GetInstance();
  if (!manager) return;
  manager->InitWhenEngineInitialize();
  manager->CreateShieldTouchesObject();
}

void UI_Manager::InitWhenEngineInitialize() {
  ReadLayerRegister();
  ReadWindowRegister();
  ReadSceneRegister();
  // Set even when a register failed to load, because ReadRegister only logs that and goes on.
  uiGlobleDataInitialized_ = true;
}

namespace {
// Applies every record of a register in order and logs the outcome; a missing register logs its
// error and applies nothing.
template <class Asset, class Apply>
void ReadRegister(const char* failed, const char* loaded, Apply apply) {
  auto data = Asset::getData();
  if (!data) {
    engine::Log::Error("{}", failed);
    return;
  }
  for (const auto& record : data->dataList_) apply(record);
  engine::Log::Info("{}", loaded);
}
}  // namespace

void UI_Manager::ReadLayerRegister() {
  ReadRegister<UI_LayerRegisterData>(
      "UI层级数据加载失败", "UI层级数据加载完毕", [this](const UI_LayerRegisterAtomData& layer) {
        // The index is the list size before the name is appended, so the first layer gets 0 and
        // the second 1. Appending first would shift every index by one.
        uiLayerNameIndexDic_[layer.registName_] = static_cast<int>(uiLayerNameList_.size());
        uiLayerToSortingLayerDic_[layer.registName_] = layer.sortingLayer_;
        uiLayerNameList_.push_back(layer.registName_);
        // The project's sorting layers gain the ones the register binds, drawn after the play scene's.
        if (!layer.sortingLayer_.empty()) engine::SortingLayers::Add(layer.sortingLayer_);
      });
}

void UI_Manager::ReadWindowRegister() {
  // A later record of a name overwrites the earlier one in the table it writes.
  ReadRegister<UI_WindowRegisterData>(
      "UI窗体数据加载失败", "UI窗体数据加载完毕", [this](const UI_WindowRegisterAtomData& window) {
        if (window.mUseWindowRefTemplate_) {
          // A name marked here is resolved by its asset reference even if another record gave it a
          // plain template, because WindowTemplate tries TemplateReference first.
          uiWindowUseObjectRefDic_[window.registName_] = true;
          uiWindowNameTemplateObjRefDic_[window.registName_] = window.windowTemplateRef_;
        } else {
          // The template may be null; WindowTemplate then falls back to the path stored beside it.
          uiWindowNameTemplateObjDic_[window.registName_] = window.windowTemplate_;
          uiWindowTemplatePathDic_[window.registName_] = window.windowTemplatePath_;
        }
      });
}

void UI_Manager::ReadSceneRegister() {
  // Records of one path merge; a name listed twice stays twice.
  ReadRegister<UI_SceneRegisterData>("UI场景关联数据加载失败", "UI场景关联数据加载完毕",
                                     [this](const UI_SceneRegisterAtomData& scene) {
                                       auto& layers = uiSceneLayerWindowDic_[scene.scenePath_];
                                       for (const auto& [layer, names] : scene.sceneLayerDic_) {
                                         std::vector<std::string>& list = layers[layer];
                                         // If two records of one path list x and then y for the
                                         // same layer, the scene opens x and then y there.
                                         list.insert(list.end(), names.begin(), names.end());
                                       }
                                     });
}

std::string UI_Manager::GetLayerSortingLayer(const std::string& layerName) const {
  // An unknown layer gives an empty name, the same answer as a layer registered without a sorting
  // layer.
  auto it = uiLayerToSortingLayerDic_.find(layerName);
  return it == uiLayerToSortingLayerDic_.end() ? "" : it->second;
}

// Scene build

void UI_Manager::OnSceneLoaded(engine::Scene* scene, std::string_view mode) {
  engine::Log::Info("Scene Loaded Name = {} Mode = {}", scene ? scene->name() : "", mode);
  // The scene is made active before the build, so the layer nodes are created while it is the
  // active one.
  engine::SceneManager::SetActiveScene(scene);
  OnSceneChange(nullptr, scene);
}

void UI_Manager::OnSceneChange(engine::Scene* previous, engine::Scene* next) {
  if (UI_Manager* manager = GetInstance()) manager->InitWhenSceneChange(previous, next);
}

// Only forgets the entries: no window is destroyed here and OnWindowRemoved is not raised.
void UI_Manager::clearDataWhenSceneChanged() { uiFindWindowsDic_.clear(); }

void UI_Manager::InitWhenSceneChange(engine::Scene* /*previous*/, engine::Scene* next) {
  // Windows opened before die with their scene's root node.
  clearDataWhenSceneChanged();
  engine::Log::Info("创建层级节点");
  engine::GameObject* root = engine::GameObject::Create(uiRootNodeName_);
  uiRootNode_ = root;
  // Each layer's handle is replaced by a node of the new scene. This has to come before the
  // scene's windows are created, because CreateWindowObject refuses a layer without a node.
  for (const auto& [layer, index] : uiLayerNameIndexDic_)
    uiLayerNameNodeDic_[layer] = engine::GameObject::Create(layer, root->transform());
  if (next) {
    // A scene whose path is not in the register gets its layer nodes but no windows.
    if (auto scene = uiSceneLayerWindowDic_.find(next->path()); scene != uiSceneLayerWindowDic_.end())
      for (const auto& [layer, names] : scene->second)
        for (const std::string& name : names)
          CreateAndAddWindowByName<engine::GameObject>(name, layer, UIAddType::eNone);
  }
  RefreshRegisterCamera(next);
  // From here until a new default is set, GetUIDefaultCamera answers with the main camera.
  mUI_DefaultCamera_.Reset();
}

// Cameras

void UI_Manager::RefreshRegisterCamera(engine::Scene* /*scene*/) {
  cameraRegisterDic_.clear();
  for (engine::Camera* camera : engine::Camera::allCameras()) {
    const std::string& name = camera->gameObject()->name();
    // The first camera of a name keeps the entry, since try_emplace leaves an existing one alone;
    // later ones are only reported.
    if (!cameraRegisterDic_.try_emplace(name, camera).second)
      engine::Log::Warning("当前场景中存在同名Camera {},UI管理器中Camera注册异常", name);
  }
}

// Gives null both for a name that was never registered and for a camera destroyed since the last
// refresh.
engine::Camera* UI_Manager::GetRegisterCamera(const std::string& name) const {
  auto it = cameraRegisterDic_.find(name);
  return it == cameraRegisterDic_.end() ? nullptr : it->second.Get();
}

engine::Camera* UI_Manager::GetDefaultRegisterCamera() const {
  // Takes whichever entry the dictionary holds first, which need not be the main camera.
  return cameraRegisterDic_.empty() ? nullptr : cameraRegisterDic_.begin()->second.Get();
}

bool UI_Manager::IsCameraRegister(const engine::Camera* camera) const {
  // The null check comes first because a null argument could otherwise equal an entry whose camera
  // is gone.
  return camera && std::any_of(cameraRegisterDic_.begin(), cameraRegisterDic_.end(),
                               [camera](const auto& entry) { return entry.second == camera; });
}

bool UI_Manager::IsCameraRegister(const std::string& name) const { return cameraRegisterDic_.contains(name); }

engine::Camera* UI_Manager::GetUIDefaultCamera() const {
  if (engine::Camera* camera = mUI_DefaultCamera_.Get()) return camera;
  return engine::Camera::main();
}

// Touch shield

void UI_Manager::CreateShieldTouchesObject() {
  // One shield serves the whole run: it is kept across scene loads, and a second call returns here
  // while it exists.
  if (mShieldTouchesCanvas_) return;
  engine::GameObject* shield = engine::GameObject::Create(kShieldName);
  engine::GameObject::DontDestroyOnLoad(shield);
  auto* canvas = shield->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(kShieldSortingOrder);
  // The canvas starts disabled, so nothing is covered until ShieldToushes(true).
  canvas->SetEnabled(false);
  mShieldTouchesCanvas_ = canvas;
  auto* cover = engine::GameObject::Create("Shield", shield->transform())->AddComponent<engine::Image>();
  // Alpha 0 keeps the cover invisible. Anchors from 0 to 1 with a zero size delta stretch it over
  // the whole canvas at any resolution.
  cover->SetColor({0, 0, 0, 0});
  cover->rectTransform()->SetAnchorMin({0, 0});
  cover->rectTransform()->SetAnchorMax({1, 1});
  cover->rectTransform()->SetSizeDelta({0, 0});
}

void UI_Manager::ShieldToushes(bool shield) {
  // Calls made before the shield exists have no effect and are not remembered.
  if (engine::Canvas* canvas = mShieldTouchesCanvas_.Get()) canvas->SetEnabled(shield);
}

bool UI_Manager::IsShieldTouches() const {
  const engine::Canvas* canvas = mShieldTouchesCanvas_.Get();
  return canvas && canvas->enabled();
}

// Creation

engine::Transform* UI_Manager::LayerNode(const std::string& layerName) const {
  // Null covers two cases: the layer has no node in the dictionary, or its node has been
  // destroyed.
  auto it = uiLayerNameNodeDic_.find(layerName);
  engine::GameObject* node = it == uiLayerNameNodeDic_.end() ? nullptr : it->second.Get();
  return node ? node->transform() : nullptr;
}

bool UI_Manager::IsWindowRegistered(const std::string& windowName) const {
  // Tells only that a record exists; its template may still fail to load.
  return uiWindowNameTemplateObjDic_.contains(windowName) || uiWindowNameTemplateObjRefDic_.contains(windowName);
}

const engine::AssetReference* UI_Manager::TemplateReference(const std::string& windowName) const {
  // The returned pointer refers to the entry inside the table, so it must not outlive that entry.
  if (!uiWindowUseObjectRefDic_.contains(windowName)) return nullptr;
  auto it = uiWindowNameTemplateObjRefDic_.find(windowName);
  return it == uiWindowNameTemplateObjRefDic_.end() ? nullptr : &it->second;
}

std::shared_ptr<engine::Prefab> UI_Manager::WindowTemplate(const std::string& windowName) const {
  if (const engine::AssetReference* reference = TemplateReference(windowName)) {
    AssetRefManager* assets = AssetRefManager::GetInstance();
    // A window registered by reference never falls back to the plain tables: without an
    // AssetRefManager the result is null.
    return assets ? assets->LoadAsset<engine::Prefab>(*reference) : nullptr;
  }
  auto it = uiWindowNameTemplateObjDic_.find(windowName);
  if (it == uiWindowNameTemplateObjDic_.end()) return nullptr;
  // A template held by the register wins over the path, which is used only when the template is
  // null.
  if (it->second) return it->second;
  // Loaded once, then kept by the template cache.
  auto path = uiWindowTemplatePathDic_.find(windowName);
  return path == uiWindowTemplatePathDic_.end() || path->second.empty() ? nullptr : engine::Prefab::Load(path->second);
}

engine::GameObject* UI_Manager::CreateWindowObject(const std::string& windowName, const std::string& layerName,
                                                   const std::string& cameraName) {
  // An unknown layer or window name returns null without a log entry; failures after this point
  // are logged by PlaceWindow.
  if (!LayerNode(layerName) || !IsWindowRegistered(windowName)) return nullptr;
  return PlaceWindow(WindowTemplate(windowName), windowName, layerName, cameraName);
}

// The names are taken by value because the coroutine can outlive the caller's strings. done is
// called without a check, so it must hold a function; it receives null when no window could be
// made.
engine::Routine UI_Manager::CreateWindowObjectAsync(std::string windowName, std::string layerName,
                                                    std::string cameraName,
                                                    std::function<void(engine::GameObject*)> done) {
  std::shared_ptr<engine::Prefab> windowTemplate;
  bool known = LayerNode(layerName) && IsWindowRegistered(windowName);
  const engine::AssetReference* reference = known ? TemplateReference(windowName) : nullptr;
  AssetRefManager* assets = reference ? AssetRefManager::GetInstance() : nullptr;
  // Only a template held by reference is awaited; a plain one is fetched in place. If the
  // reference has no AssetRefManager to load it, windowTemplate stays null and PlaceWindow logs
  // the failure.
  if (assets)
    co_await assets->LoadAssetAsync<engine::Prefab>(
        *reference, [&windowTemplate](auto loaded) { windowTemplate = std::move(loaded); });
  else if (known && !reference)
    windowTemplate = WindowTemplate(windowName);
  done(known ? PlaceWindow(windowTemplate, windowName, layerName, cameraName) : nullptr);
}

engine::GameObject* UI_Manager::PlaceWindow(const std::shared_ptr<engine::Prefab>& windowTemplate,
                                            const std::string& windowName, const std::string& layerName,
                                            const std::string& cameraName) {
  // The node is looked up again although the callers checked it, because a scene change during an
  // asynchronous load can replace or destroy it.
  engine::Transform* node = LayerNode(layerName);
  engine::GameObject* window = windowTemplate && node ? windowTemplate->Instantiate(node) : nullptr;
  if (!window) {
    engine::Log::Error("Window Create Faild : Name = {} LayerName = {}", windowName, layerName);
    return nullptr;
  }
  // FindWindow and the removals by name compare the object's name, so it has to be the registered
  // one.
  window->SetName(windowName);
  WindowList& list = uiFindWindowsDic_[layerName];
  list.emplace_back(window);
  // The listener gets the position of the new entry: for the third window in a layer the size is 3
  // and the value passed is 2. It runs before camera and order are applied, so it must not rely on
  // them.
  if (OnWindowAdded) OnWindowAdded(layerName, static_cast<int>(list.size()) - 1);
  ApplyCameraAndSorting(window, layerName, cameraName);
  return window;
}

void UI_Manager::ApplyCameraAndSorting(engine::GameObject* window, const std::string& layerName,
                                       const std::string& cameraName) {
  auto* windowCom = window->GetComponent<UI_Window>();
  auto* canvas = window->GetComponent<engine::Canvas>();
  // A window that lacks UI_Window or a canvas, or does not ask for a camera, keeps both render
  // mode and sorting order from its template.
  if (!windowCom || !windowCom->canvasRenderModeUseCamera_ || !canvas) return;
  engine::Camera* camera = GetRegisterCamera(cameraName);
  // The named camera comes first, then the default UI camera, then the first registered one. With
  // none of them the canvas keeps its render mode.
  if (!camera) camera = mUI_DefaultCamera_ ? mUI_DefaultCamera_.Get() : GetDefaultRegisterCamera();
  if (camera) {
    canvas->SetWorldCamera(camera);
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  }
  // A self-registering window takes its order when it registers at its start.
  if (!windowCom->autoRegister_) {
    canvas->SetSortingLayerName(GetLayerSortingLayer(layerName));
    TakeSortingOrder(canvas);
  }
}

// The canvas takes the current number and the counter moves on: at 5 the canvas gets 5 and the
// next window 6. Later windows therefore lie above earlier ones within a sorting layer.
void UI_Manager::TakeSortingOrder(engine::Canvas* canvas) { canvas->SetSortingOrder(sWindowStaticIndex_++); }

// Takes an existing object into a layer, moving it under the layer's node if needed. It returns
// false for a null window or a layer without a node, and does not raise OnWindowAdded.
bool UI_Manager::AddWindowToLayer(engine::GameObject* window, const std::string& layerName, UIAddType /*addType*/,
                                  bool autoChangeSortingOrder) {
  engine::Transform* node = LayerNode(layerName);
  if (!node || !window) return false;
  if (window->transform()->parent() != node) window->transform()->SetParent(node);
  WindowList& list = uiFindWindowsDic_[layerName];
  // Adding the same window again keeps its single entry, so the layer's count stays right.
  if (std::find(list.begin(), list.end(), window) == list.end()) list.emplace_back(window);
  auto* canvas = window->GetComponent<engine::Canvas>();
  if (window->GetComponent<UI_Window>() && canvas) {
    // A default UI camera replaces the one on the canvas, while the main camera only fills in when
    // the canvas has none.
    if (mUI_DefaultCamera_) canvas->SetWorldCamera(mUI_DefaultCamera_.Get());
    if (!canvas->worldCamera()) canvas->SetWorldCamera(engine::Camera::main());
    canvas->SetSortingLayerName(GetLayerSortingLayer(layerName));
    // Without autoChangeSortingOrder the canvas keeps its order and no number is used up.
    if (autoChangeSortingOrder) TakeSortingOrder(canvas);
  }
  return true;
}

void UI_Manager::AddWindowByLayerName(const std::string& layerName, engine::GameObject* uiform) {
  // Only lists the object: it is not moved under the layer's node, and a second call lists it
  // twice.
  uiFindWindowsDic_[layerName].emplace_back(uiform);
}

// Lookup and counts

engine::GameObject* UI_Manager::FindWindow(std::string_view windowName, const std::string* layerName) const {
  // A null layerName searches all layers. If several windows share the name, the first in
  // dictionary and then list order is returned; entries whose object is gone are skipped.
  for (const auto& [layer, list] : uiFindWindowsDic_) {
    if (layerName && layer != *layerName) continue;
    for (const auto& entry : list)
      if (engine::GameObject* window = entry.Get(); window && window->name() == windowName) return window;
  }
  return nullptr;
}

// A layer counts as existing once a window has been listed in it since the last scene build, and
// removing its windows keeps the empty entry. A registered layer that was never used gives false.
bool UI_Manager::IsLayerExist(const std::string& layerName) const { return uiFindWindowsDic_.contains(layerName); }

bool UI_Manager::IsWindowExistInlayer(const std::string& layerName) const {
  return GetWindowCountInLayer(layerName) > 0;
}

bool UI_Manager::IsWindowExist(const std::string& windowName) const {
  return FindWindow(windowName, nullptr) != nullptr;
}

int UI_Manager::GetWindowCountInLayer(const std::string& layerName) const {
  auto it = uiFindWindowsDic_.find(layerName);
  // This is the number of entries, so one whose object was destroyed elsewhere still counts until
  // it is removed.
  return it == uiFindWindowsDic_.end() ? 0 : static_cast<int>(it->second.size());
}

engine::GameObject* UI_Manager::GetTopWindowByLayerName(const std::string& layerName) const {
  auto it = uiFindWindowsDic_.find(layerName);
  // Top means listed last, not highest sorting order; the result is null if that object is gone.
  return it == uiFindWindowsDic_.end() || it->second.empty() ? nullptr : it->second.back().Get();
}

const UI_Manager::WindowList* UI_Manager::GetAllWindowByLayerName(const std::string& layerName) const {
  auto it = uiFindWindowsDic_.find(layerName);
  // The pointer leads to the live list, so opening or closing windows while walking it changes the
  // list underneath.
  return LayerNode(layerName) && it != uiFindWindowsDic_.end() ? &it->second : nullptr;
}

bool UI_Manager::HasWindowByLayerName(const std::string& layerName) const {
  engine::Transform* node = LayerNode(layerName);
  // Looks at the children of the layer's node instead of the list, so objects placed there without
  // being listed count as well.
  return node && node->childCount() > 0;
}

int UI_Manager::CountWindows(const std::vector<std::string>& exceptNames) const {
  int count = 0;
  for (const auto& [layer, list] : uiFindWindowsDic_) {
    if (layer == kUncountedLayer) continue;
    for (const auto& entry : list) {
      const engine::GameObject* window = entry.Get();
      // An entry whose object is gone has no name to match and is counted. With A and B in one
      // layer and C in the uncounted one, excepting A gives 1.
      bool excepted = window && std::find(exceptNames.begin(), exceptNames.end(), window->name()) != exceptNames.end();
      if (!excepted) ++count;
    }
  }
  return count;
}

int UI_Manager::GetAllUIWindowCount() const { return CountWindows({}); }

int UI_Manager::GetUIWindowCountExcept(const std::vector<std::string>& names) const { return CountWindows(names); }

// Removal

void UI_Manager::RemoveListed(const std::string& layerName, WindowList& list, size_t index, bool releaseObj,
                              float delayTime) {
  // The listener receives the count before the removal: taking one of three windows passes 3.
  int countBefore = static_cast<int>(list.size());
  engine::GameObject* window = list[index].Get();
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  // Raised after the entry is gone but before the object is destroyed, so a listener sees the
  // shortened list. With releaseObj false the object lives on unlisted.
  if (OnWindowRemoved) OnWindowRemoved(layerName, countBefore);
  if (releaseObj && window) engine::Destroy(window, delayTime);
}

bool UI_Manager::RemoveFirstNamed(const std::string& layerName, const std::string& windowName, bool releaseObj,
                                  float delayTime) {
  auto it = uiFindWindowsDic_.find(layerName);
  if (it == uiFindWindowsDic_.end()) return false;
  WindowList& list = it->second;
  for (size_t i = 0; i < list.size(); ++i)
    if (engine::GameObject* window = list[i].Get(); window && window->name() == windowName) {
      RemoveListed(layerName, list, i, releaseObj, delayTime);
      // Leaves at once, since the erase has shifted the remaining entries; other windows of the
      // same name stay open.
      return true;
    }
  return false;
}

bool UI_Manager::RemoveWindowByName(const std::string& layerName, const std::string& windowName, bool releaseObj) {
  return RemoveFirstNamed(layerName, windowName, releaseObj, 0);
}

bool UI_Manager::RemoveWindowByName(const std::string& windowName, bool releaseObj, float delayTime) {
  for (const auto& [layer, list] : uiFindWindowsDic_)
    if (FindWindow(windowName, &layer)) return RemoveFirstNamed(layer, windowName, releaseObj, delayTime);
  return false;
}

bool UI_Manager::RemoveWindowByObj(engine::GameObject* obj, bool releaseObj) {
  if (!obj) return false;
  for (auto& [layer, list] : uiFindWindowsDic_) {
    // Matches the object itself, so the right window goes even when several share a name.
    auto at = std::find(list.begin(), list.end(), obj);
    if (at == list.end()) continue;
    RemoveListed(layer, list, static_cast<size_t>(at - list.begin()), releaseObj, 0);
    return true;
  }
  return false;
}

void UI_Manager::RemoveAllWindowByLayerName(const std::string& layerName) {
  engine::Transform* node = LayerNode(layerName);
  if (!node) return;
  // Destroys all children of the node, including objects that were never listed.
  TransformExtension::DestoryAllChildren(node, 0);
  if (auto it = uiFindWindowsDic_.find(layerName); it != uiFindWindowsDic_.end()) it->second.clear();
  // One call stands for the whole layer, with 1 as its count however many windows were open.
  if (OnWindowRemoved) OnWindowRemoved(layerName, 1);
}

void UI_Manager::CloseSameLayerAllWindowUpon(const std::string& windowName, const std::string& layerName) {
  const std::string* referenceLayer = nullptr;
  engine::GameObject* reference = nullptr;
  for (const auto& [layer, list] : uiFindWindowsDic_) {
    // An empty layerName means every layer is searched.
    if (!layerName.empty() && layer != layerName) continue;
    for (const auto& entry : list)
      if (engine::GameObject* window = entry.Get();
          window && window->name() == windowName && window->GetComponent<engine::Canvas>()) {
        // The search goes on after a match, so with several windows of this name the last one that
        // has a canvas becomes the reference.
        referenceLayer = &layer;
        reference = window;
      }
  }
  if (reference) CloseWindowsAbove(*referenceLayer, reference);
}

void UI_Manager::CloseSameLayerAllWindowUpon(engine::GameObject* window, const std::string& layerName) {
  // CloseWindowsAbove reads the canvas without checking it, so a window without one has to be
  // turned away here.
  if (!window || !window->GetComponent<engine::Canvas>()) return;
  for (const auto& [layer, list] : uiFindWindowsDic_) {
    if (!layerName.empty() && layer != layerName) continue;
    if (std::find(list.begin(), list.end(), window) != list.end()) {
      CloseWindowsAbove(layer, window);
      return;
    }
  }
}

void UI_Manager::CloseWindowsAbove(const std::string& layerName, engine::GameObject* reference) {
  // The reference must have a canvas and layerName must be a listed layer, which both callers
  // ensure; at() would throw otherwise.
  int referenceOrder = reference->GetComponent<engine::Canvas>()->sortingOrder();
  std::vector<engine::Handle<UI_WindowBase>> above;
  for (const auto& entry : uiFindWindowsDic_.at(layerName)) {
    engine::GameObject* window = entry.Get();
    if (!window || window == reference) continue;
    auto* canvas = window->GetComponent<engine::Canvas>();
    auto* base = window->GetComponent<UI_WindowBase>();
    // Strictly greater: with the reference at 5 and others at 4, 5 and 8, only the one at 8 is
    // closed. Windows without a canvas or a UI_WindowBase stay open.
    if (canvas && base && canvas->sortingOrder() > referenceOrder) above.emplace_back(base);
  }
  // Closing edits the list, so the windows are collected first.
  for (const auto& base : above)
    if (base) base->Close(true);
}

// Refresh events and the pop-up queue

void UI_Manager::RegisterRefreshEvent(engine::GameObject* obj, UIRefreshEvents::Listener func,
                                      const std::string& eventGroupName) {
  if (!obj) return;
  // A UI_Base already unsubscribes in its own OnDestroy, so the helper is added only to objects
  // without one, and only once.
  if (!obj->GetComponent<UI_Base>() && !obj->GetComponent<UI_AutoUnregisterRefreshEvent>())
    obj->AddComponent<UI_AutoUnregisterRefreshEvent>();
  refreshEvents_.Register(obj, std::move(func), eventGroupName);
}

void UI_Manager::RegisterRefreshEvent(UI_Base* obj, UIRefreshEvents::Listener func, const std::string& eventGroupName) {
  if (obj) RegisterRefreshEvent(obj->gameObject(), std::move(func), eventGroupName);
}

void UI_Manager::UnRegisterRefreshEvent(const UI_Base* obj) {
  if (obj) refreshEvents_.Unregister(obj->gameObject());
}

void UI_Manager::UnRegisterWhenDestroyed(const engine::GameObject* eventOwnerObj) {
  // Runs while objects are being destroyed, so it uses Existing() and does nothing when that
  // yields no manager.
  if (UI_Manager* manager = Existing()) manager->UnRegisterRefreshEvent(eventOwnerObj);
}

// Unscaled time keeps the pop-up queue moving while the game's time scale is zero.
void UI_Manager::Update() { popUps_.Step(engine::Time::unscaledDeltaTime()); }

void UI_Manager::ResetForTests() {
  detail::ComponentSingleton<UI_Manager>::ResetForTests();
  // These values are reset apart from the singleton, so the next manager starts uninitialized and
  // numbers its windows from 0.
  uiGlobleDataInitialized_ = false;
  sWindowStaticIndex_ = 0;
}

}  // namespace qb
