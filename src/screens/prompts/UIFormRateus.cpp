/*
 * Connects the prompt's three buttons to the player record, the analytics and the store call. Like
 * and dislike pass through Answer, which marks the record before it reports, while close reports
 * without marking. SetIsSeting has to run before the first click, because isStting and topLv are
 * read at click time and stay true and -1 until then.
 */
#include "screens/prompts/UIFormRateus.h"

#include "corelib/window/UI_Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/analytics/CollectData.h"
#include "services/record/UserManager.h"
#include "services/sdk/VantSdk.h"

namespace qb {

void UIFormRateus::ClearUIComponents() {
  btn_yes.Reset();
  btn_no.Reset();
  btn_close.Reset();
  star1.Reset();
  star2.Reset();
  star3.Reset();
  star4.Reset();
  star5.Reset();
  tips_sorry.Reset();
}

void UIFormRateus::Deserialize(const engine::Fields& fields) {
  btn_yes = fields.ComponentRef<engine::Button>("btn_yes");
  btn_no = fields.ComponentRef<engine::Button>("btn_no");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  star1 = fields.ComponentRef<engine::Toggle>("star1");
  star2 = fields.ComponentRef<engine::Toggle>("star2");
  star3 = fields.ComponentRef<engine::Toggle>("star3");
  star4 = fields.ComponentRef<engine::Toggle>("star4");
  star5 = fields.ComponentRef<engine::Toggle>("star5");
  tips_sorry = fields.ObjectRef("tips_sorry");
}

void UIFormRateus::RegisterBtnCallBack() {
  if (btn_yes)
    btn_yes->onClick().Add([this] {
      Answer("like");
      VantSdk::Instance().Rate();
      if (UI_Window* window = GetUIWindowComponent()) window->RunOutAction();
    });
  if (btn_no)
    btn_no->onClick().Add([this] {
      Answer("dislike");
      // The window stays open here, unlike after the other two buttons, so a later click on
      // btn_close sends a second report, "close" after "dislike".
      if (tips_sorry) tips_sorry->SetActive(true);
    });
  if (btn_close)
    btn_close->onClick().Add([this] {
      CollectData::TrackRateUs(isStting, "close", topLv);
      if (UI_Window* window = GetUIWindowComponent()) window->RunOutAction();
    });
}

void UIFormRateus::Answer(const char* button) {
  UserManager* record = UserManager::GetInstance();
  // The flag is written only while unset, so a repeated click reports again but leaves the record
  // alone.
  if (record && !record->IsRateUs()) record->IsRateUs(true);
  CollectData::TrackRateUs(isStting, button, topLv);
}

}  // namespace qb
