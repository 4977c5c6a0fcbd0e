/*
 * Runs the window where the player picks one of two copies of the progress. InitCloud stores the
 * cloud data and fills its column; Init fills the device's column, draws the selection and wires
 * the taps. A tap on a board goes through Choose, which sets the two flags and lets InitSelect
 * redraw from them. Confirm reads the same flags, so they alone decide which copy wins.
 */
#include "screens/cloud/UIFormConflict.h"

#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/TextFormat.h"
#include "screens/common/WindowExit.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/cloud/FBArhiveSystem.h"
#include "services/cloud/GoogleArhiveSystem.h"
#include "services/record/UserManager.h"

namespace qb {

namespace {

// Keeps exactly one object of a pair active, so a mark never shows both states. With value true,
// whenFalse is hidden and whenTrue shown; a missing image is skipped and the other still switches.
void ShowEither(engine::Image* whenFalse, engine::Image* whenTrue, bool value) {
  if (whenFalse) whenFalse->gameObject()->SetActive(!value);
  if (whenTrue) whenTrue->gameObject()->SetActive(value);
}

}  // namespace

// Drops the references only: the stored cloud data and the two selection flags keep their values.
void UIFormConflict::ClearUIComponents() {
  all.Reset();
  cloud_board.Reset();
  local_board.Reset();
  btn_confim.Reset();
  cloud_maxlv.Reset();
  local_maxlv.Reset();
  cloud_coins.Reset();
  local_coins.Reset();
  cloud_no.Reset();
  cloud_yes.Reset();
  local_no.Reset();
  local_yes.Reset();
  cloud_unselected.Reset();
  cloud_selected.Reset();
  local_unselected.Reset();
  local_selected.Reset();
  btn_confim_grey.Reset();
  panel.Reset();
}

// The strings are keys into the window's serialized fields, so a spelling such as "btn_confim" has
// to match the data being read.
void UIFormConflict::Deserialize(const engine::Fields& fields) {
  all = fields.ComponentRef<engine::Image>("all");
  cloud_board = fields.ComponentRef<engine::Button>("cloud_board");
  local_board = fields.ComponentRef<engine::Button>("local_board");
  btn_confim = fields.ComponentRef<engine::Button>("btn_confim");
  cloud_maxlv = fields.ComponentRef<engine::Text>("cloud_maxlv");
  local_maxlv = fields.ComponentRef<engine::Text>("local_maxlv");
  cloud_coins = fields.ComponentRef<engine::Text>("cloud_coins");
  local_coins = fields.ComponentRef<engine::Text>("local_coins");
  cloud_no = fields.ComponentRef<engine::Image>("cloud_no");
  cloud_yes = fields.ComponentRef<engine::Image>("cloud_yes");
  local_no = fields.ComponentRef<engine::Image>("local_no");
  local_yes = fields.ComponentRef<engine::Image>("local_yes");
  cloud_unselected = fields.ComponentRef<engine::Image>("cloud_unselected");
  cloud_selected = fields.ComponentRef<engine::Image>("cloud_selected");
  local_unselected = fields.ComponentRef<engine::Image>("local_unselected");
  local_selected = fields.ComponentRef<engine::Image>("local_selected");
  btn_confim_grey = fields.ComponentRef<UI_Base>("btn_confim_grey");
  panel = fields.ComponentRef<UI_Base>("panel");
}

// Meant to run once per text: TextFormat::Fill overwrites the wording it uses as the format, so a
// second call finds no placeholder to put a new number in.
void UIFormConflict::Fill(engine::Text* maxlv, engine::Text* coins, engine::Image* adsKept, engine::Image* adsRemoved,
                          int topLevel, int golds, bool removeAds) {
  TextFormat::Fill(maxlv, topLevel);
  TextFormat::Fill(coins, golds);
  ShowEither(adsKept, adsRemoved, removeAds);
}

void UIFormConflict::InitCloud(const LoginData::UserDefaultInfo& info) {
  // Kept as a member because Confirm applies this very data later, after the player has chosen.
  userDefaultInfo = info;
  // Looked up with find, so cloud data without a coin entry shows 0 and gains no entry that
  // UseCloud would then see.
  auto golds = userDefaultInfo.items.find(ItemType::Golds);
  Fill(cloud_maxlv.Get(), cloud_coins.Get(), cloud_no.Get(), cloud_yes.Get(), userDefaultInfo.topLevelId,
       golds == userDefaultInfo.items.end() ? 0 : golds->second, userDefaultInfo.isRemoveAds);
}

// Adds listeners to the boards on each call, so a second call would make one tap run Choose twice.
void UIFormConflict::Init() {
  InitLocal();
  InitSelect();
  if (cloud_board) cloud_board->onClick().Add([this] { Choose(true); });
  if (local_board) local_board->onClick().Add([this] { Choose(false); });
  if (btn_confim) {
    // The tap is wired through one route only, the extension if the button has it, so that one tap
    // confirms once.
    if (auto* extend = btn_confim->gameObject()->GetComponent<UI_EventExtend>())
      extend->OnClick = [this](const engine::PointerEventData&) { Confirm(); };
    else
      btn_confim->onClick().Add([this] { Confirm(); });
  }
}

void UIFormConflict::InitLocal() {
  UserManager* record = UserManager::GetInstance();
  if (!record) return;
  Fill(local_maxlv.Get(), local_coins.Get(), local_no.Get(), local_yes.Get(), record->GetTopLevelId(),
       record->GetItemCount(ItemType::Golds), record->IsRemoveAds());
}

// Before a choice both flags are false: both boards look unselected and the grey button stands in
// for the real one.
void UIFormConflict::InitSelect() {
  ShowEither(cloud_unselected.Get(), cloud_selected.Get(), isUseCloud);
  ShowEither(local_unselected.Get(), local_selected.Get(), isUseLocal);
  bool chosen = isUseCloud || isUseLocal;
  if (btn_confim_grey) btn_confim_grey->gameObject()->SetActive(!chosen);
  if (btn_confim) btn_confim->gameObject()->SetActive(chosen);
}

// Sets the flags as opposites, so after the first tap exactly one is true and the choice can be
// switched but not undone.
void UIFormConflict::Choose(bool cloud) {
  isUseCloud = cloud;
  isUseLocal = !cloud;
  InitSelect();
}

void UIFormConflict::Confirm() {
  if (isUseCloud) {
    // A copy the record refuses changes nothing; the window stays for the other choice.
    if (!userDefaultInfo.UseCloud()) return;
    CustomSceneManager::GetInstance()->LoadScene("mainScene", true);
    return;
  }
  // Reached with neither flag set only if confirmed before a choice; nothing is uploaded then.
  if (!isUseLocal) return;
  // Each service is asked on its own, so one that is absent doesn't keep the other from receiving
  // the device's progress.
  if (FBArhiveSystem* social = FBArhiveSystem::GetInstance()) social->CommitUserDefault();
  if (GoogleArhiveSystem* games = GoogleArhiveSystem::GetInstance()) games->CommitUserDefault();
  WindowExit::Close(this, panel.Get());
}

}  // namespace qb
