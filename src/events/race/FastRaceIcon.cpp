/*
 * Fills the race icon with the player's place and the time left, opens the race window on a tap
 * and flies the flag when UnicornSystem holds a count above 0. Deserialize binds the parts, then
 * SetData draws them; it may run again on the same icon, since subscribed_ limits the adding of
 * listeners to the first call. Greying is a one-way step: nothing in the class brings the colour
 * back, so OnClick asks the menu's left list to refresh whenever the icon's colour and the
 * connection disagree.
 */
#include "events/race/FastRaceIcon.h"

#include <algorithm>

#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/GreyBitmaps.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventSound.h"
#include "events/race/UIFormFastRace.h"
#include "events/race/UnicornSystem.h"
#include "foundation/Tools.h"
#include "scene/CCParticle.h"
#include "screens/shell/Timer.h"
#include "screens/shell/UIFormTips.h"
#include "services/analytics/CollectData.h"
#include "services/net/NetworkLogic.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

namespace {

// The flag's path bends this far above the flag and above the icon (100 canvas units a scene
// unit).
constexpr float kRiseAtFlag = 20, kRiseAtIcon = 40;

}  // namespace

void FastRaceIcon::Deserialize(const engine::Fields& fields) {
  btn_fastrace = fields.ComponentRef<engine::Button>("btn_fastrace");
  text_cd = fields.ComponentRef<Timer>("text_cd");
  rank_num = fields.ComponentRef<engine::Text>("rank_num");
  img_level = fields.ComponentRef<engine::Image>("img_level");
  rank_board = fields.ComponentRef<engine::Image>("rank_board");
  cd_board = fields.ComponentRef<engine::Image>("cd_board");
  icon_fastrace = fields.ComponentRef<engine::SkeletonGraphic>("icon_fastrace");
  no_internet = fields.ObjectRef("no_internet");
  std::string material = engine::GreyBitmaps::kGreyMaterialName;
  fields.Read("grayMaterial", material);
  grayMaterial = engine::Material::Shared(material);
}

// Without a race system the place counts as 0 and is raised to 1, so the text reads "#1"; a place
// of 3 gives "#3".
std::string FastRaceIcon::RankText() {
  UnicornSystem* race = UnicornSystem::GetInstance();
  int place = race ? race->GetRankingWithoutSave(UnicornSystem::kSelfName) : 0;
  return "#" + std::to_string(std::max(1, place));
}

void FastRaceIcon::SetData(std::function<void()> refresh) {
  refresh_ = std::move(refresh);
  UnicornSystem* race = UnicornSystem::GetInstance();
  if (!NetworkLogic::IsNetwork()) TurnGray();
  UserManager* record = UserManager::GetInstance();
  int top = record ? record->GetTopLevelId() : 0;
  // FlyFlag sets the count back to 0 when the flag appears, so from then on further calls find
  // nothing to play until the count rises again.
  if (race && race->GetIncreCnt() > 0 && race->IsUnicornOpen() && top > race->UnlockLevel())
    engine::Tweens::DelayedCall(kFlightStart, [this] { FlyFlag(); })->SetTarget(this);
  if (btn_fastrace && !subscribed_) btn_fastrace->onClick().Add([this] { OnClick(); });
  if (text_cd && race && race->IsPullSucces()) {
    text_cd->SetTimeRemaining(static_cast<float>(race->GetUnicornTimeLong()));
    if (!subscribed_)
      text_cd->OnTimeFinish.Add([this] {
        if (refresh_) refresh_();
      });
  }
  if (rank_num) rank_num->SetText(RankText());
  UI_Manager* manager = UI_Manager::GetInstance();
  // UIFormFastRace sends this event at the end of its Init, so the place on the icon follows a
  // race that was just moved on. The listener is registered on the text's own object.
  if (!subscribed_ && manager && rank_num)
    manager->RegisterRefreshEvent(rank_num->gameObject(), [this](const std::string&) {
      if (rank_num) rank_num->SetText(RankText());
    }, UI_Literal_EventName::RefreshUnicornIcon);
  // Set last, because the button, timer and rank blocks above must all see the same first-call
  // value; set any earlier, the later ones would never subscribe.
  subscribed_ = true;
}

// Needs grayMaterial from Deserialize. Each part is optional, and the button is greyed through the
// Image on its own object.
void FastRaceIcon::TurnGray() {
  isGray = true;
  if (btn_fastrace)
    if (auto* image = btn_fastrace->GetComponent<engine::Image>()) image->SetMaterial(grayMaterial);
  if (icon_fastrace) icon_fastrace->SetMaterial(grayMaterial);
  if (rank_board) rank_board->SetMaterial(grayMaterial);
  if (cd_board) cd_board->SetMaterial(grayMaterial);
  if (no_internet) no_internet->SetActive(true);
}

void FastRaceIcon::OnClick() {
  UI_Manager* manager = UI_Manager::GetInstance();
  if (!manager) return;
  auto openRace = [manager] {
    CollectData::TrackFastrace("click_rane_button,1");
    UI_ManagerEx::PopUpForm<UIFormFastRace>(manager);
  };
  // A coloured icon online opens the race directly. A grey one was drawn offline and the
  // connection has returned since, so the race is checked again and the list refreshed. Offline
  // the tip shows, and the list is refreshed only if the icon is still coloured.
  if (NetworkLogic::IsNetwork()) {
    UnicornSystem* race = UnicornSystem::GetInstance();
    if (!isGray) {
      openRace();
      return;
    }
    if (race && race->IsUnicornOpen()) openRace();
    UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshMainMenuLeftList);
    return;
  }
  if (auto* tips = UI_ManagerEx::PopUpForm<UIFormTips>(manager)) tips->SetTipsType(UIFormTips::TipsType::PlayNowifi);
  if (!isGray) UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshMainMenuLeftList);
}

void FastRaceIcon::FlyFlag() {
  if (!img_level) return;
  // The flag starts fully transparent, so switching its object on later does not make it pop in;
  // the fade brings it up while it already moves.
  engine::Color hidden = img_level->color();
  hidden.a = 0;
  img_level->SetColor(hidden);
  engine::Vec3 flag = img_level->transform()->position();
  engine::Vec3 icon = transform()->position();
  points.clear();
  // The four control points are the flag, a point 20 above it, a point 40 above the icon, and the
  // icon. With the flag at (0, 0) and the icon at (300, 500) they are (0, 0), (0, 20), (300, 540)
  // and (300, 500).
  Tools::GetBezier(points, kPathPoints,
                   {flag, flag + engine::Vec3{0, kRiseAtFlag, 0}, icon + engine::Vec3{0, kRiseAtIcon, 0}, icon});
  auto flight = engine::Tweens::NewSequence();
  // Counted from SetData, the flag appears at 0.1 + 0.9 = 1.0 s, is opaque at 1.2 s and lands at
  // 1.7 s, because the path is joined to the fade and runs beside it.
  flight->AppendInterval(kFlagDelay).AppendCallback([this] {
    if (UnicornSystem* race = UnicornSystem::GetInstance()) race->SetIncreCnt(0);
    img_level->gameObject()->SetActive(true);
    EventSound::Play("sounds/tc_flag_fly_1");
  });
  flight->Append(engine::Tweens::Fade(img_level.Get(), 1, kFlagFade));
  flight->Join(engine::Tweens::Path(img_level->transform(), points, kFlagFlight)->SetEase(engine::Ease::OutSine));
  flight->AppendCallback([this] {
    img_level->gameObject()->SetActive(false);
    if (CCParticle* burst = CCParticle::Create("coin_get")) burst->transform()->SetParent(transform(), false);
    EventSound::Play("sounds/tc_flag_fly_2");
  });
  flight->SetTarget(this);
}

}  // namespace qb
