#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Selectable;
}

namespace qb {

class UI_EventExtendLimitBase;

// The screens' pointer-event component: a click may first play a tween action named by
// description and call its handler when that action ends; enter, exit, down and up call their
// handlers at once and, in ex mode, play their own actions. A gate on the object can veto all.
// The click does not look at the interactable state of the object's selectable (only the action
// does), so screens must not rely on it to block input.
class UI_EventExtend : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerClickHandler {
 public:
  using DragDelegate = std::function<void(const engine::PointerEventData&)>;

  static const std::vector<std::string>& GetActionsDescription();
  bool isEnterActionVaild() const { return IsActionValid(mClickActionDescription_); }
  bool isPointerEnterActionVaild() const { return IsActionValid(mPointerEnterActionDescription_); }
  bool isPointerExitActionVaild() const { return IsActionValid(mPointerExitActionDescription_); }
  bool isPointerDownActionVaild() const { return IsActionValid(mPointerDownActionDescription_); }
  bool isPointerUpActionVaild() const { return IsActionValid(mPointerUpActionDescription_); }

  void OnPointerClick(engine::PointerEventData& data) override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

  // Fields: "mUseExMode_" and the five descriptions under their names.
  void Deserialize(const engine::Fields& fields) override;

  bool mUseExMode_ = false;
  DragDelegate OnClick, OnPointerEnterDelegate, OnPointerExitDelegate, OnPointerUpDelegate, OnPointerDownDelegate;
  std::string mClickActionDescription_, mPointerEnterActionDescription_, mPointerExitActionDescription_,
      mPointerUpActionDescription_, mPointerDownActionDescription_;

 protected:
  void Start() override;

 private:
  bool IsActionValid(const std::string& description) const;
  bool Gated();
  // Plays the action of that description on this object when it is valid and has elements;
  // false when nothing plays.
  bool PlayAction(const std::string& description, std::function<void()> end);
  void PointerEvent(const engine::PointerEventData& data, const DragDelegate& callback, const std::string& description);

  engine::Handle<UI_EventExtendLimitBase> mLimitCom_;
  engine::Handle<engine::Selectable> mSelectable_;
};

}  // namespace qb
