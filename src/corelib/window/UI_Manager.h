#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "corelib/window/UIPopUpQueue.h"
#include "corelib/window/UIRefreshEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/io/AssetReference.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/Dictionary.h"
#include "foundation/Singleton.h"
#include "foundation/TypeName.h"

namespace engine {
class Scene;
}

namespace qb {

class UI_Base;
class UI_WindowBase;

// The window manager. It reads the layer, window and scene registers once per run; on every
// scene load it builds a root node with one node per layer (in register order), creates the
// windows the scene register lists for that scene, and rebuilds the camera registry. Windows
// are created by their register name into a layer, listed per layer in opening order, looked up
// by exact name and removed again. Canvas windows take the layer's sorting layer and an order
// from one counter that runs for the whole run, so a window numbered later draws above. It also
// carries the refresh-event bus, the pop-up queue and the full-screen touch shield.
class UI_Manager : public Singleton<UI_Manager> {
 public:
  // Passed by window-creating calls; none of them changes what happens.
  enum class UIAddType { eNone = 0, eMonopolize = 1, eSuperposition = 2 };
  using WindowList = std::vector<engine::Handle<engine::GameObject>>;

  // Fired with (layer, index of the new window in its layer list).
  std::function<void(const std::string&, int)> OnWindowAdded;
  // Fired with (layer, the layer's count before the removal; 1 for a whole layer).
  std::function<void(const std::string&, int)> OnWindowRemoved;

  static constexpr const char* uiRootNodeName_ = "ZEL_UI_ROOT_NODE";
  static constexpr const char* uiAutoPopByEditorKey_ = "uiAutoPopByEditorKey";
  static constexpr const char* kShieldName = "(singleton)UI_ShieldTouches";
  static constexpr int kShieldSortingOrder = 9999;

  // Once per run, before the first scene loads: subscribes the scene-loaded handler, reads the
  // registers and builds the touch shield.
  static void OnInitializeLoad();
  static bool IsGlobleDataInitialized() { return uiGlobleDataInitialized_; }
  // Runs the scene build on the instance (the scene-loaded handler is the path that runs).
  static void OnSceneChange(engine::Scene* previous, engine::Scene* next);

  // Reads the three registers; a missing one logs its error and leaves its tables empty.
  void InitWhenEngineInitialize();
  // The scene build for the next scene (the previous one is not used).
  void InitWhenSceneChange(engine::Scene* previous, engine::Scene* next);
  void clearDataWhenSceneChanged();

  const std::vector<std::string>& GetRegisterLayerNames() const { return uiLayerNameList_; }
  const Dictionary<std::string, std::shared_ptr<engine::Prefab>>& GetRegisterPrototypeWindowDic() const {
    return uiWindowNameTemplateObjDic_;
  }
  const Dictionary<std::string, engine::AssetReference>& GetRegisterTemplateObjRefDic() const {
    return uiWindowNameTemplateObjRefDic_;
  }
  // The sorting layer a layer's windows take ("" when it names none or is not registered).
  std::string GetLayerSortingLayer(const std::string& layerName) const;

  // Cameras of the current scene by their object's name; the first of a name wins.
  void RefreshRegisterCamera(engine::Scene* scene);
  engine::Camera* GetRegisterCamera(const std::string& name) const;
  engine::Camera* GetDefaultRegisterCamera() const;
  bool IsCameraRegister(const engine::Camera* camera) const;
  bool IsCameraRegister(const std::string& name) const;
  // The default UI camera when one is set and alive, else the engine's main camera.
  engine::Camera* GetUIDefaultCamera() const;
  void SetUIDefaultCamera(engine::Camera* camera) { mUI_DefaultCamera_ = camera; }
  void ResetDefaultCamera() { mUI_DefaultCamera_.Reset(); }

  // The shield: an overlay canvas above every window that takes every touch while on.
  void CreateShieldTouchesObject();
  void ShieldToushes(bool shield);
  bool IsShieldTouches() const;

  // Creation by register name into a layer. T is the component wanted back, or
  // engine::GameObject for the window object itself; nullptr when the layer has no node or the
  // name is not registered (not logged), when no instance results (logged), or when the window
  // lacks T (the window is created all the same).
  template <class T>
  T* CreateAndAddWindowByName(const std::string& windowName, const std::string& layerName, UIAddType addType,
                              const std::string& cameraName = "") {
    (void)addType;
    return As<T>(CreateWindowObject(windowName, layerName, cameraName));
  }
  // The same under T's class name.
  template <class T>
  T* CreateAndAddWindowByName(const std::string& layerName, UIAddType addType, const std::string& cameraName = "") {
    return CreateAndAddWindowByName<T>(WindowNameOf<T>(), layerName, addType, cameraName);
  }
  // A routine for the caller to run: the same under T's class name, the result (or nullptr) to
  // the callback, which may be empty.
  template <class T>
  engine::Routine CreateAndAddWindowByNameAsync(const std::string& layerName, UIAddType addType,
                                                const std::string& cameraName,
                                                std::function<void(T*)> createdCallBack) {
    (void)addType;
    return CreateWindowObjectAsync(WindowNameOf<T>(), layerName, cameraName,
                                   [callback = std::move(createdCallBack)](engine::GameObject* window) {
                                     if (callback) callback(As<T>(window));
                                   });
  }
  // Registers a window that is already in the scene (a window placing itself); false when the
  // layer has no node.
  bool AddWindowToLayer(engine::GameObject* window, const std::string& layerName, UIAddType addType,
                        bool autoChangeSortingOrder);
  // Only appends the object to the layer's list (no checks, no canvas work, no event).
  void AddWindowByLayerName(const std::string& layerName, engine::GameObject* uiform);

  // The first listed window of that name (T's class name in the first form), in every layer or
  // only the given one; T as for creation.
  template <class T>
  T* GetWindow() const {
    return GetWindow<T>(WindowNameOf<T>());
  }
  template <class T>
  T* GetWindow(const std::string& windowName) const {
    return As<T>(FindWindow(windowName, nullptr));
  }
  template <class T>
  T* GetWindow(const std::string& windowName, const std::string& layerName) const {
    return As<T>(FindWindow(windowName, &layerName));
  }

  // The layer has an open-window list (not: is registered); lists start afresh at every scene load.
  bool IsLayerExist(const std::string& layerName) const;
  bool IsWindowExistInlayer(const std::string& layerName) const;
  bool IsWindowExist(const std::string& windowName) const;
  int GetWindowCountInLayer(const std::string& layerName) const;
  engine::GameObject* GetTopWindowByLayerName(const std::string& layerName) const;
  // The layer's list when the layer has a node and a list; nullptr otherwise.
  const WindowList* GetAllWindowByLayerName(const std::string& layerName) const;
  // The layer's node has a child object (counted on the node, not on the list).
  bool HasWindowByLayerName(const std::string& layerName) const;
  // Listed windows over every layer but "TopMost"; the second form also leaves out windows of
  // the given names.
  int GetAllUIWindowCount() const;
  int GetUIWindowCountExcept(const std::vector<std::string>& names) const;
  int GetWindowsSortingOrder() const { return sWindowStaticIndex_; }
  void ResetWindowsSortingOder(int order) { sWindowStaticIndex_ = order; }

  // Removal takes the first listed window of that name (of the object); the object is destroyed
  // at the end of the frame (after delayTime) only with releaseObj. False when nothing is listed.
  bool RemoveWindowByName(const std::string& layerName, const std::string& windowName, bool releaseObj);
  // Keeps a literal window name from choosing the overload below (a pointer converts to bool).
  bool RemoveWindowByName(const std::string& layerName, const char* windowName, bool releaseObj) {
    return RemoveWindowByName(layerName, std::string(windowName), releaseObj);
  }
  bool RemoveWindowByName(const std::string& windowName, bool releaseObj, float delayTime);
  bool RemoveWindowByObj(engine::GameObject* obj, bool releaseObj);
  // Destroys every child of the layer's node and empties its list.
  void RemoveAllWindowByLayerName(const std::string& layerName);
  // Closes the windows drawn above the given one in its layer (strictly higher canvas order),
  // in their opening order. A name picks the last listed canvas window of that name, in the
  // given layer or in every layer when layerName is empty.
  void CloseSameLayerAllWindowUpon(const std::string& windowName, const std::string& layerName);
  void CloseSameLayerAllWindowUpon(engine::GameObject* window, const std::string& layerName);

  // The refresh-event bus. Subscriptions are tied to the object: an object without UI_Base gets
  // a UI_AutoUnregisterRefreshEvent, so its destruction unsubscribes it.
  void RegisterRefreshEvent(engine::GameObject* obj, UIRefreshEvents::Listener func, const std::string& eventGroupName);
  void RegisterRefreshEvent(UI_Base* obj, UIRefreshEvents::Listener func, const std::string& eventGroupName);
  void UnRegisterRefreshEvent(const engine::GameObject* eventOwnerObj) { refreshEvents_.Unregister(eventOwnerObj); }
  void UnRegisterRefreshEvent(const UI_Base* obj);
  void UnRegisterRefreshEvent(const std::string& eventGroupName) { refreshEvents_.Unregister(eventGroupName); }
  // What a destroyed subscriber's component calls: unsubscribes the object when the manager
  // still exists (never making one).
  static void UnRegisterWhenDestroyed(const engine::GameObject* eventOwnerObj);
  // Note the order: the parameter first, the group second.
  void InvokeRefreshEvent(const std::string& invokeParameter, const std::string& targetEventGroupName) {
    refreshEvents_.Invoke(invokeParameter, targetEventGroupName);
  }
  const UIRefreshEvents& refreshEvents() const { return refreshEvents_; }

  // The pop-up queue, run once a frame.
  void AddPopUiAction(int priority, UIPopUpQueue::WindowFactory action, float delay) {
    popUps_.Add(priority, std::move(action), delay);
  }
  void ClearPopUiAction() { popUps_.Clear(); }
  const UIPopUpQueue& popUps() const { return popUps_; }

  // A window's name: T's class name without namespace.
  template <class T>
  static std::string WindowNameOf() {
    std::string name = TypeName<T>();
    return name.substr(name.find_last_of('.') + 1);
  }

  // For tests: also resets the run-wide counter and the registers' read flag.
  static void ResetForTests();

 protected:
  // Runs the pop-up queue.
  void Update() override;

 private:
  template <class T>
  static T* As(engine::GameObject* window) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return window;
    else
      return window ? window->GetComponent<T>() : nullptr;
  }

  static void OnSceneLoaded(engine::Scene* scene, std::string_view mode);
  void ReadLayerRegister();
  void ReadWindowRegister();
  void ReadSceneRegister();

  engine::Transform* LayerNode(const std::string& layerName) const;
  bool IsWindowRegistered(const std::string& windowName) const;
  // The template registered through an asset reference, or none.
  const engine::AssetReference* TemplateReference(const std::string& windowName) const;
  // The window's template: loaded through its asset reference when registered so.
  std::shared_ptr<engine::Prefab> WindowTemplate(const std::string& windowName) const;
  engine::GameObject* CreateWindowObject(const std::string& windowName, const std::string& layerName,
                                         const std::string& cameraName);
  engine::Routine CreateWindowObjectAsync(std::string windowName, std::string layerName, std::string cameraName,
                                          std::function<void(engine::GameObject*)> done);
  // Instantiates, names, parents and lists the window, then applies camera and sorting.
  engine::GameObject* PlaceWindow(const std::shared_ptr<engine::Prefab>& windowTemplate, const std::string& windowName,
                                  const std::string& layerName, const std::string& cameraName);
  void ApplyCameraAndSorting(engine::GameObject* window, const std::string& layerName, const std::string& cameraName);
  void TakeSortingOrder(engine::Canvas* canvas);
  engine::GameObject* FindWindow(std::string_view windowName, const std::string* layerName) const;
  // Takes the entry out of the layer's list, fires the event and destroys the object on request.
  void RemoveListed(const std::string& layerName, WindowList& list, size_t index, bool releaseObj, float delayTime);
  bool RemoveFirstNamed(const std::string& layerName, const std::string& windowName, bool releaseObj, float delayTime);
  void CloseWindowsAbove(const std::string& layerName, engine::GameObject* reference);
  int CountWindows(const std::vector<std::string>& exceptNames) const;

  static inline bool uiGlobleDataInitialized_ = false;
  // The next canvas sorting order handed out; never reset by a scene load.
  static inline int sWindowStaticIndex_ = 0;

  Dictionary<std::string, int> uiLayerNameIndexDic_;
  std::vector<std::string> uiLayerNameList_;
  Dictionary<std::string, engine::Handle<engine::GameObject>> uiLayerNameNodeDic_;
  Dictionary<std::string, std::string> uiLayerToSortingLayerDic_;
  Dictionary<std::string, std::shared_ptr<engine::Prefab>> uiWindowNameTemplateObjDic_;
  // The resource paths of the templates above that their records name, loaded on first use.
  Dictionary<std::string, std::string> uiWindowTemplatePathDic_;
  Dictionary<std::string, bool> uiWindowUseObjectRefDic_;
  Dictionary<std::string, engine::AssetReference> uiWindowNameTemplateObjRefDic_;
  Dictionary<std::string, Dictionary<std::string, std::vector<std::string>>> uiSceneLayerWindowDic_;
  engine::Handle<engine::GameObject> uiRootNode_;
  Dictionary<std::string, WindowList> uiFindWindowsDic_;
  Dictionary<std::string, engine::Handle<engine::Camera>> cameraRegisterDic_;
  engine::Handle<engine::Camera> mUI_DefaultCamera_;
  engine::Handle<engine::Canvas> mShieldTouchesCanvas_;
  UIRefreshEvents refreshEvents_;
  UIPopUpQueue popUps_;
};

}  // namespace qb
