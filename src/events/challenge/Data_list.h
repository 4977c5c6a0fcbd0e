#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

// One day of the challenge calendar: locked (after today), completed, selected, or playable and
// not selected (the only state that takes a tap).
class Data_list : public engine::Component {
 public:
  enum class State { Locked, Completed, Selected, Unselected };
  // The state a day shows when the calendar is built.
  static State StateOf(bool isSelect, bool isCompleted, bool isUnlock);

  // Shows the day in its state; a tap on a playable day selects it and then calls onSelect.
  void InitWith(int day, bool isSelect, bool isCompleted, bool isUnlock, std::function<void()> onSelect);
  void Lock();
  void Complete();
  void Select(bool active);
  void ShowToday(bool today);

  int day() const { return day_; }
  bool IsSelected = false;

  engine::Handle<engine::Button> btn_completed;
  engine::Handle<engine::Text> text_unlock;
  engine::Handle<engine::Button> btn_selected;
  engine::Handle<engine::Text> text_selected;
  engine::Handle<engine::Button> btn_no_selected;
  engine::Handle<engine::Text> text_no_selected;
  engine::Handle<engine::GameObject> icon_today;

 protected:
  // Fields: the objects above by their paths.
  void Deserialize(const engine::Fields& fields) override;

 private:
  int day_ = 0;
};

}  // namespace qb
