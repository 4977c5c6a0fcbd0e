/*
 * Decides which icons a side column shows and supplies the scroller with their cells. Deserialize
 * loads a template for each icon type, Start connects the scroller and the refresh events, and
 * InitData rebuilds the list and reloads the scroller. The scroller's questions about count, size
 * and cell are answered from iconTypes, cellNum and the templates, so these have to agree whenever
 * it asks.
 */
#include "screens/mainmenu/MainIconScrollerController.h"

#include <string>

#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "screens/mainmenu/MainIconCellView.h"
#include "screens/mainmenu/MainMenuEvents.h"
#include "screens/mainmenu/SaveloginIcon.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteRecords.h"
#include "services/sdk/VantSdk.h"

namespace qb {

namespace {
using IconType = MainIconScrollerController::IconType;

// The keys are the names the layout uses in "iconCellViewTemplates"; matching is exact, including
// case.
const std::map<std::string, IconType>& IconNames() {
  static const std::map<std::string, IconType> names{
      {"FastRace", IconType::FastRace}, {"RemoveAd", IconType::RemoveAd},         {"Specialgift", IconType::Specialgift},
      {"Drill", IconType::Drill},       {"Dailychallenge", IconType::Dailychallenge}, {"Savelogin", IconType::Savelogin}};
  return names;
}

// Whether a template's cell is the class its icon type needs.
bool IsCellOf(IconType type, engine::RecyclingCellView* cell) {
  // The offer icons and the sign-in icon need their own classes, while the event icons may be any
  // MainIconCellView. A null cell fails in each case, since dynamic_cast of null gives null.
  switch (type) {
    case IconType::RemoveAd:
    case IconType::Specialgift:
      return dynamic_cast<RemoveAdIcon*>(cell) != nullptr;
    case IconType::Savelogin:
      return dynamic_cast<SaveloginIcon*>(cell) != nullptr;
    default:
      return dynamic_cast<MainIconCellView*>(cell) != nullptr;
  }
}
}  // namespace

void MainIconScrollerController::Deserialize(const engine::Fields& fields) {
  fields.Read("isLeft", isLeft);
  if (engine::GameObject* list = fields.ObjectRef("myScroller")) myScroller = list->GetComponent<engine::RecyclingScroller>();
  std::map<std::string, std::string> templates;
  fields.Read("iconCellViewTemplates", templates);
  for (const auto& [name, path] : templates) {
    auto type = IconNames().find(name);
    if (type == IconNames().end()) {
      engine::Log::Error("MainIconScrollerController: unknown icon type \"{}\"", name);
      continue;
    }
    // A template that fails to load gets no entry, and InitData then leaves its icon out.
    if (auto cell = engine::Prefab::Load(path)) iconCellViewTemplates[type->second] = cell;
  }
}

void MainIconScrollerController::Start() {
  // The delegate is set before InitData, whose reload relies on it for the cells. The list is
  // filled before the manager is looked up, so a column without one still shows its icons but does
  // not refresh on events.
  if (myScroller) myScroller->SetDelegate(this);
  InitData();
  UI_Manager* manager = UI_Manager::Existing();
  if (!manager) return;
  auto rebuild = [this](const std::string&) { InitData(); };
  // The left column listens for its own list event and for the ad-removal purchase, the right one
  // for the logout, after which its sign-in icon may be due again.
  manager->RegisterRefreshEvent(gameObject(), rebuild,
                                isLeft ? UI_Base_EventName::RefreshMainMenuLeftList : UI_Base_EventName::RefreshFBLogout);
  if (isLeft) manager->RegisterRefreshEvent(gameObject(), rebuild, UI_Base_EventName::RefreshPayRemoveAd);
}

std::vector<IconType> MainIconScrollerController::IconsFor(bool isLeft) {
  std::vector<IconType> icons;
  UserManager* record = UserManager::GetInstance();
  // The right column has at most the sign-in icon, and is empty once the player is signed in.
  if (!isLeft) {
    if (!VantSdk::Instance().IsGoogleLogin()) icons.push_back(IconType::Savelogin);
    return icons;
  }
  if (MainMenuEvents::SideIcon(static_cast<int>(IconType::FastRace))) icons.push_back(IconType::FastRace);
  auto pack = RemoteConfig::GetInstance()->GetRemoteConfig<PackShow>("pack_show");
  // The two offers exclude each other through the pack value: 0 allows ad removal, 1 the special
  // gift. Without the remote setting or the user record neither appears.
  if (pack && record && !record->IsRemoveAds() && record->FullCount() >= 1 && pack->pack == 0)
    icons.push_back(IconType::RemoveAd);
  // Either condition is enough: a player at top level 12 gets the offer without a first fail, and
  // one at level 5 needs it.
  if (pack && record && (record->IsFirstFail() || record->GetTopLevelId() >= 12) && pack->pack == 1)
    icons.push_back(IconType::Specialgift);
  if (MainMenuEvents::SideIcon(static_cast<int>(IconType::Drill))) icons.push_back(IconType::Drill);
  if (MainMenuEvents::SideIcon(static_cast<int>(IconType::Dailychallenge))) icons.push_back(IconType::Dailychallenge);
  return icons;
}

void MainIconScrollerController::InitData() {
  iconTypes.clear();
  // An icon whose cell the game has no template for yet is left out.
  for (IconType type : IconsFor(isLeft))
    if (iconCellViewTemplates.count(type)) iconTypes.push_back(type);
  // The count is updated before the reload because the delegate methods read both it and
  // iconTypes.
  cellNum = static_cast<int>(iconTypes.size());
  if (myScroller) myScroller->ReloadData();
}

int MainIconScrollerController::GetNumberOfCells(engine::RecyclingScroller&) { return cellNum; }

float MainIconScrollerController::GetCellViewSize(engine::RecyclingScroller&, int dataIndex) {
  // InitData admits only types that have a template, so at() finds one here; removing that filter
  // would make it throw. The index itself is not checked and must lie within iconTypes.
  return engine::RecyclingScroller::TemplateSize(*iconCellViewTemplates.at(iconTypes[dataIndex]),
                                                 engine::RecyclingScroller::Direction::Vertical);
}

engine::RecyclingCellView* MainIconScrollerController::GetCellView(engine::RecyclingScroller& scroller, int dataIndex) {
  IconType type = iconTypes[dataIndex];
  engine::RecyclingCellView* cell = scroller.GetCellView(iconCellViewTemplates.at(type));
  // The check also guards the static_cast below. A cell of the wrong class is still handed to the
  // scroller, but gets no data or refresh callback.
  if (!IsCellOf(type, cell)) {
    engine::Log::Error("MainIconScrollerController: the template of icon {} makes the wrong cell", static_cast<int>(type));
    return cell;
  }
  static_cast<MainIconCellView*>(cell)->SetData([this] { InitData(); });
  return cell;
}

}  // namespace qb
