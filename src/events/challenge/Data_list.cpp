/*
 * Draws one calendar day by switching between ready-made objects, one group for each state.
 * InitWith writes the number, picks the starting state and hooks up the tap; afterwards Complete
 * and Select move the cell between states by toggling visibility alone.
 */
#include "events/challenge/Data_list.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/hud/ScreenObjects.h"

namespace qb {

// The lock is tested first and outranks the other flags. A day both selected and completed matches
// neither middle test and falls through to Unselected.
Data_list::State Data_list::StateOf(bool isSelect, bool isCompleted, bool isUnlock) {
  if (!isUnlock) return State::Locked;
  if (isCompleted && !isSelect) return State::Completed;
  if (isSelect && !isCompleted) return State::Selected;
  // A playable day, or the day just won before its completion plays.
  return State::Unselected;
}

void Data_list::Deserialize(const engine::Fields& fields) {
  btn_completed = fields.ComponentRef<engine::Button>("btn_completed");
  text_unlock = fields.ComponentRef<engine::Text>("text_unlock");
  btn_selected = fields.ComponentRef<engine::Button>("btn_selected");
  text_selected = fields.ComponentRef<engine::Text>("text_selected");
  btn_no_selected = fields.ComponentRef<engine::Button>("btn_no_selected");
  text_no_selected = fields.ComponentRef<engine::Text>("text_no_selected");
  icon_today = fields.ObjectRef("icon_today");
}

void Data_list::InitWith(int day, bool isSelect, bool isCompleted, bool isUnlock, std::function<void()> onSelect) {
  day_ = day;
  std::string number = std::to_string(day);
  // All labels get the number now, since later state changes only show or hide them.
  for (engine::Text* text : {text_unlock.Get(), text_selected.Get(), text_no_selected.Get()})
    if (text) text->SetText(number);
  switch (StateOf(isSelect, isCompleted, isUnlock)) {
    case State::Locked:
      Lock();
      // Lock hides the three buttons but leaves this label alone, so it is shown here.
      SetActive(text_unlock.Get(), true);
      break;
    case State::Completed:
      Complete();
      break;
    case State::Selected:
      Select(true);
      break;
    case State::Unselected:
      Select(false);
      break;
  }
  // Bound whatever the starting state, because a later Select(false) can make this button visible.
  // The cell is marked selected before onSelect runs, so the callback already sees IsSelected as
  // true; the cell selected before is not touched here.
  if (btn_no_selected)
    btn_no_selected->onClick().Set([this, onSelect = std::move(onSelect)] {
      Select(true);
      if (onSelect) onSelect();
    });
}

void Data_list::Lock() {
  SetActive(btn_completed.Get(), false);
  SetActive(btn_selected.Get(), false);
  SetActive(btn_no_selected.Get(), false);
}

void Data_list::Complete() {
  SetActive(btn_completed.Get(), true);
  SetActive(btn_selected.Get(), false);
  SetActive(btn_no_selected.Get(), false);
  SetActive(text_unlock.Get(), false);
}

void Data_list::Select(bool active) {
  SetActive(btn_completed.Get(), false);
  SetActive(text_unlock.Get(), false);
  SetActive(btn_selected.Get(), active);
  SetActive(btn_no_selected.Get(), !active);
  IsSelected = active;
}

void Data_list::ShowToday(bool today) { SetActive(icon_today, today); }

}  // namespace qb
