/*
 * Fills one ranking row from a weekly or a monthly entry. Both SetData overloads compare the
 * entry's uid with the one in the SDK configuration and then go through ShowSelf or ShowOther,
 * which set name, avatar and rename button and note in isSelfRow_ whose row it is. The rename
 * subscription relies on that note, since a cell may be refilled for someone else. The enter and
 * out animations run on delayed tweens, apart from the data.
 */
#include "events/leaderboard/WeeklyItemCellView.h"

#include <fmt/format.h>

#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/io/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/leaderboard/Avatar.h"
#include "events/leaderboard/LeaderboardSystem.h"
#include "events/leaderboard/UIFormRename.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/sdk/VantSdk.h"
#include "services/tables/RDLeaderBoardData.h"
#include "services/tables/RunDataManager.h"

namespace qb {

namespace {

// The player's default nickname: other players who kept it show their made-up name instead.
constexpr const char* kDefaultNick = "You";

// Cuts at the end of the first UTF-8 character, so a multi-byte letter is never split: "Anna"
// gives "A", and "Éva" gives both bytes of "É". An empty name gives an empty string.
std::string FirstCharacter(const std::string& text) { return text.substr(0, engine::Utf8::Next(text, 0)); }

// The format is layout text known only at run time, so a malformed one throws here and the bare
// number is shown instead. "Lv.{}" with 12 gives "Lv.12".
std::string Filled(const std::string& format, int value) {
  try {
    return fmt::format(fmt::runtime(format), value);
  } catch (const fmt::format_error&) {
    return std::to_string(value);
  }
}

}  // namespace

void WeeklyItemCellView::Deserialize(const engine::Fields& fields) {
  no = fields.ComponentRef<engine::Text>("no");
  no1_3 = fields.ComponentRef<engine::Image>("no1_3");
  name = fields.ComponentRef<engine::Text>("name");
  lvNum = fields.ComponentRef<engine::Text>("lvNum");
  starNum = fields.ComponentRef<engine::Text>("starNum");
  avatar = fields.ComponentRef<Avatar>("avatar");
  btnRename = fields.ComponentRef<engine::Button>("btnRename");
  playerBkg = fields.ObjectRef("playerBkg");
  light = fields.ObjectRef("light");
  item = fields.ComponentRef<UI_Base>("item");
  fields.Read("isNotShowNo", isNotShowNo);
  fields.Read("isNotShowSelfUI", isNotShowSelfUI);
}

void WeeklyItemCellView::Awake() {
  // The label's layout text serves as the format for monthly levels, so it is kept before the
  // first SetData overwrites it.
  if (lvNum) lvFormat_ = lvNum->text();
  if (!btnRename) return;
  btnRename->onClick().Add([] {
    if (UI_Manager* manager = UI_Manager::GetInstance()) UI_ManagerEx::PopUpForm<UIFormRename>(manager);
  });
}

bool WeeklyItemCellView::IsSelf(const std::string& uid) {
  return uid == VantSdk::Instance().GetConfig(VantSdk::CONFIG_KEY_UUID);
}

// The highlight is switched after ShowSelf or ShowOther because ShowRoundRobinSelfUI also sets the
// rename button's visibility and so has the last word on it. With isNotShowSelfUI on, the state
// those two set stands.
void WeeklyItemCellView::SetData(const RoundRobinData::Data& row, int place) {
  if (no) no->SetText(std::to_string(place));
  if (IsSelf(row.uid)) {
    ShowSelf(false);
    if (!isNotShowSelfUI) ShowRoundRobinSelfUI(true);
  } else {
    LeaderboardSystem* board = LeaderboardSystem::GetInstance();
    ShowOther(board ? board->GetUserNameByUID(row.uid) : std::string());
    if (!isNotShowSelfUI) ShowRoundRobinSelfUI(false);
  }
  if (lvNum) lvNum->SetText(std::to_string(row.count));
}

void WeeklyItemCellView::SetData(const UserData& row, int) {
  if (no) {
    std::shared_ptr<RDLeaderBoardData> table;
    if (RunDataManager* tables = RunDataManager::GetInstance()) table = tables->GetRunDataAsset<RDLeaderBoardData>();
    // Places from 4 on are written as a number, places 1 to 3 use a picture. Place 2 takes
    // noSprites[1], and the bounds are checked before the subtraction. The two widgets share a
    // spot in the row, so showing one hides the other.
    if (row.r >= 4) {
      no->SetText(std::to_string(row.r));
      no->gameObject()->SetActive(true);
      if (no1_3) no1_3->gameObject()->SetActive(false);
    } else if (table && !table->noSprites.empty() && row.r >= 1 &&
               static_cast<size_t>(row.r) <= table->noSprites.size()) {
      no->gameObject()->SetActive(false);
      if (no1_3) {
        no1_3->SetSprite(table->noSprites[static_cast<size_t>(row.r - 1)].Get());
        no1_3->gameObject()->SetActive(true);
      }
    }
  }
  if (IsSelf(row.u)) {
    ShowSelf(false);
  } else {
    LeaderboardSystem* board = LeaderboardSystem::GetInstance();
    std::string shown = row.uInfo.nick;
    // A nickname still at the default would make several rows read the same, so the name derived
    // from the uid replaces it.
    if (shown == kDefaultNick && board) shown = board->GetUserNameByUID(row.u);
    ShowOther(shown);
  }
  if (lvNum) lvNum->SetText(Filled(lvFormat_, row.lv));
  if (starNum) starNum->SetText(std::to_string(row.star));
}

// SetData passes false and the rename callback passes true. Subscribing from here means that only
// cells that have shown the player's row at least once listen for renames.
void WeeklyItemCellView::ShowSelf(bool newFrame) {
  isSelfRow_ = true;
  UserManager* record = UserManager::GetInstance();
  std::string nick = record ? record->GetNickName() : std::string();
  if (name) name->SetText(nick);
  if (btnRename) {
    btnRename->gameObject()->SetActive(true);
    // Needs the name set above, since the button's place depends on the text's width. With
    // isNotShowNo on, the button stays where the layout put it.
    if (!isNotShowNo) PlaceRenameButton();
  }
  if (avatar) avatar->InitName(FirstCharacter(nick), newFrame, newFrame);
  RegisterRefreshEvent();
}

void WeeklyItemCellView::ShowOther(const std::string& shownName) {
  isSelfRow_ = false;
  if (name) name->SetText(shownName);
  if (btnRename) btnRename->gameObject()->SetActive(false);
  if (avatar) avatar->InitName(FirstCharacter(shownName), true, false);
}

void WeeklyItemCellView::PlaceRenameButton() {
  if (!name || !btnRename) return;
  engine::Vec3 at = btnRename->transform()->localPosition();
  // A name 120 wide at x = -40 puts the button at 120 - 40 + 25 = 105.
  at.x = name->preferredWidth() + name->transform()->localPosition().x + kRenameGap;
  btnRename->transform()->SetLocalPosition(at);
}

void WeeklyItemCellView::ShowRoundRobinSelfUI(bool visible) {
  if (playerBkg) playerBkg->SetActive(visible);
  if (light) light->SetActive(visible);
  if (btnRename) btnRename->gameObject()->SetActive(visible);
}

void WeeklyItemCellView::RunEnterAction(float delay) {
  if (!item) return;
  // Hidden at once rather than when the tween fires, or the row would be visible during its delay
  // and then vanish to play in.
  item->gameObject()->SetActive(false);
  // The tween holds its own handle and checks it again when it fires, because the content may be
  // gone by then.
  engine::Handle<UI_Base> content = item;
  engine::Tweens::DelayedCall(delay, [content] {
    if (!content) return;
    content->gameObject()->SetActive(true);
    content->RunEnterAction(false);
  })->SetTarget(this);
}

void WeeklyItemCellView::RunOutAction(float delay) {
  engine::Handle<UI_Base> content = item;
  engine::Tweens::DelayedCall(delay, [content] {
    if (content) content->RunOutAction(false);
  })->SetTarget(this);
}

void WeeklyItemCellView::RegisterRefreshEvent() {
  // A recycled cell that now shows another player keeps its subscription but ignores renames.
  if (subscribed_ || !name) return;
  // The flag is set only once a manager is found, so a failed attempt is repeated at the next
  // ShowSelf. ShowSelf calls back into this method on each rename, and the flag keeps that from
  // adding a second subscription.
  UI_Manager* manager = UI_Manager::GetInstance();
  if (!manager) return;
  subscribed_ = true;
  manager->RegisterRefreshEvent(name->gameObject(), [this](const std::string&) {
    if (isSelfRow_) ShowSelf(true);
  }, UI_Base_EventName::RefreshSelfBoardName);
}

}  // namespace qb
