/*
 * Runs the nickname editor from opening to saving. Init shows the current nickname and hooks up
 * the controls; from then on the field's callbacks filter typed characters, refresh the counter
 * and move the panel. Only Confirm writes to the player's record, and it broadcasts afterwards so
 * that listening rows read the new name.
 */
#include "events/leaderboard/UIFormRename.h"

#include <fmt/format.h>

#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/io/Utf8.h"
#include "screens/common/WindowExit.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

void UIFormRename::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormRename:]{}", content); }

bool UIFormRename::IsAllowed(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
}

void UIFormRename::ClearUIComponents() {
  root.Reset();
  btn_close.Reset();
  btn_confirm.Reset();
  inputfield.Reset();
  placeholder.Reset();
  char_num.Reset();
  desc_not_supported.Reset();
}

void UIFormRename::Deserialize(const engine::Fields& fields) {
  root = fields.ComponentRef<UI_Base>("root");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  btn_confirm = fields.ComponentRef<engine::Button>("btn_confirm");
  inputfield = fields.ComponentRef<engine::InputField>("inputfield");
  placeholder = fields.ComponentRef<engine::Text>("placeholder");
  char_num = fields.ComponentRef<engine::Text>("char_num");
  desc_not_supported = fields.ComponentRef<UI_Base>("desc_not_supported");
}

// Without an input field the two buttons still work, and Confirm then finds no text and just
// closes.
void UIFormRename::Init() {
  UserManager* record = UserManager::GetInstance();
  std::string nick = record ? record->GetNickName() : std::string();
  if (placeholder) placeholder->SetText(nick);
  ShowCount(placeholder ? placeholder->text() : nick);
  if (btn_confirm) btn_confirm->onClick().Add([this] { Confirm(); });
  if (btn_close) btn_close->onClick().Add([this] { WindowExit::Close(this, root.Get()); });
  if (!inputfield) return;
  inputfield->ActivateInputField();
  // Taken once, so lifts never add up: with a rest y of 100, each select heads for 130 and each
  // deselect for 100.
  if (auto* rect = root ? root->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
    restPosition_ = rect->anchoredPosition();
  // Selecting the field also fills it with the saved nickname, which replaces text that was typed
  // but not confirmed.
  inputfield->onSelect().Add([this](const std::string&) {
    MoveRoot(restPosition_.y + kLift);
    UserManager* user = UserManager::GetInstance();
    if (inputfield && user) inputfield->SetText(user->GetNickName());
  });
  inputfield->onDeselect().Add([this](const std::string&) { MoveRoot(restPosition_.y); });
  // Returning the character accepts it, returning 0 refuses it.
  inputfield->onValidateInput() = [this](const std::string&, int, char32_t added) -> char32_t {
    if (IsAllowed(added)) return added;
    if (desc_not_supported) {
      desc_not_supported->gameObject()->SetActive(true);
      desc_not_supported->RunEnterAction(false);
    }
    return 0;
  };
  inputfield->onValueChanged().Add([this](const std::string& text) { ShowCount(text); });
}

void UIFormRename::ShowCount(const std::string& text) {
  // Counts characters rather than bytes, so "Anna" reads 4/10.
  if (char_num) char_num->SetText(fmt::format("{}/{}", engine::Utf8::Length(text), kMaxLength));
}

void UIFormRename::MoveRoot(float y) {
  auto* rect = root ? root->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // Ends a lift still under way, or a quick select and deselect would leave two tweens pulling at
  // the same y. SetTarget below is what lets this call find them.
  engine::Tweens::Kill(rect);
  engine::Tweens::MoveAnchored(rect, engine::Axis::Y, y, kLiftSeconds)->SetTarget(rect);
}

void UIFormRename::Confirm() {
  std::string text = inputfield ? inputfield->text() : std::string();
  if (UserManager* record = UserManager::GetInstance(); record && !text.empty()) {
    // The name has to be in the record before the broadcast, because own rows answer it by asking
    // UserManager for the nickname again.
    record->SetNickName(text);
    record->Save();
    ShowLog("nickname set to " + text);
    UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshSelfBoardName);
  }
  WindowExit::Close(this, root.Get());
}

}  // namespace qb
