#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class TimelineDocument;
}

namespace qb {

// What a window template says about how its window joins the window manager: whether it
// registers itself in a layer when it starts (taking a sorting order from the manager's counter),
// whether the manager puts its canvas in camera mode when it creates it, and what the back key
// does with it.
class UI_Window : public engine::Component {
 public:
  enum class UIWindowBackKeyEventType {
    eDoNoThing = 0,
    eCloseDirect = 1,
    eCloseWithOutAction = 2,
    eCreateOtherWindow = 3,
    eCallCustomFunction = 4,
  };

  // The manager's layer names, for choosing registerLayerName_.
  static std::vector<std::string> GetAllRegisterLayerName();

  bool autoRegister_ = true;
  std::string registerLayerName_;
  bool autoSortingOrder_ = true;
  bool canvasRenderModeUseCamera_ = false;
  bool mRegisterBackKeyEvent_ = false;
  UIWindowBackKeyEventType mUIWindowBackKeyEventType_ = UIWindowBackKeyEventType::eDoNoThing;
  std::string mUIWindowBackKeyEventCreateOtherWindowName_;
  // The back key's custom action (eCallCustomFunction), raised without event data.
  engine::Event<const engine::PointerEventData*> mCustomCallback;
  // Timeline documents (resource paths) played as the entry and exit animation by the window's
  // timeline player; without one (or when it cannot be loaded) the elements' tween actions play.
  std::string mEnterSceneTimelineAsset_;
  std::string mOutSceneTimelineAsset_;

  // With an entry (exit) timeline, the window's timeline player (added when it has none) plays
  // it; otherwise every UI_Base of the window, from its object down through the active objects,
  // plays its entry (exit) action with its own callbacks.
  void RunEnterAction();
  void RunOutAction();

  // Fields under these names; "mUIWindowBackKeyEventType_" by its number; the timelines by
  // asset name.
  void Deserialize(const engine::Fields& fields) override;

 protected:
  // Registers the window in its layer (autoRegister_); a window without a layer name is logged
  // and stays unregistered.
  // Registers the back key first (mRegisterBackKeyEvent_), then plays the entry, then joins the
  // layer.
  void Start() override;
  // Drops the window's own back-key entry.
  void OnDestroy() override;

 private:
  void RunAction(bool enter);
  void PlayTimeline(const engine::TimelineDocument& document);
  bool backKeyPushed_ = false;
};

}  // namespace qb
