#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off selectable: a click or a submit flips it; its graphic (the check mark) shows while
// it is on. In a group that does not allow switching off, turning one toggle on turns the others
// off, and the last one on cannot be turned off. Listeners get the new state.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ToggleTransition { None, Fade };

  bool isOn() const { return isOn_; }
  // Runs the listeners when the state changes.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  Event<bool>& onValueChanged() { return onValueChanged_; }

  ToggleGroup* group() const;
  // Leaves the old group and joins the new one (nullptr: none).
  void SetGroup(ToggleGroup* group);
  // Shown while on: the check mark.
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);
  ToggleTransition toggleTransition() const { return toggleTransition_; }
  void SetToggleTransition(ToggleTransition transition) { toggleTransition_ = transition; }

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(PointerEventData& data) override;

  // Fields of Selectable, and "isOn", "group" and "graphic" (paths from the template root),
  // "toggleTransition" ("None", "Fade").
  void Deserialize(const Fields& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool sendCallback);
  void Flip();
  void ShowGraphic(bool instant);

  bool isOn_ = true;
  Event<bool> onValueChanged_;
  Handle<ToggleGroup> group_;
  Handle<Graphic> graphic_;
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
  float fadeFrom_ = 1, fadeTo_ = 1, fadeElapsed_ = 0;
};

}  // namespace engine
