/*
 * Shows the drilling event's fuel on its menu icon and opens the event window on a click. SetData
 * takes the fuel and the not yet shown increase from DrillSystem, starts the gauge at the old
 * amount, then flies up to three stars to the button while the gauge climbs. A refresh event later
 * redraws the gauge straight from DrillSystem. Offline the icon turns grey, and isGray then
 * decides what a click does once the network is back.
 */
#include "events/drill/DrillIcon.h"

#include <fmt/format.h>

#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/GreyBitmaps.h"
#include "engine/render/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/drill/DrillSystem.h"
#include "events/drill/UIFormDrill.h"
#include "foundation/Tools.h"
#include "scene/CCParticle.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/shell/Timer.h"
#include "screens/shell/UIFormTips.h"
#include "services/net/NetworkLogic.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

namespace {
constexpr int kStarPathPoints = 50;
// A star fades in during the first 0.3 seconds of its 0.7 second flight.
constexpr float kStarWait = 0.9f, kStarFade = 0.3f, kStarFlight = 0.7f;
// The path's two middle points lie this far above the star and the icon (scene units).
constexpr float kLiftStart = 0.2f, kLiftEnd = 0.4f;

void PlaySound(const char* name) { SoundManagerEx::PlaySound(SoundManager::GetInstance(), name, 0); }
}  // namespace

std::string DrillIcon::FuelLabel(int32_t value) {
  if (value == DrillSystem::MaxFuelCount) return "Max";
  // Multiplied before the integer division, which would otherwise give 0 below the maximum. It
  // rounds down: 29 of 30 shows 96%.
  return fmt::format("{}%", value * 100 / DrillSystem::MaxFuelCount);
}

void DrillIcon::Deserialize(const engine::Fields& fields) {
  fields.Read("intervalTime", intervalTime);
  btn_drill = fields.ComponentRef<engine::Button>("btn_drill");
  text_time = fields.ComponentRef<Timer>("text_time");
  drill_icon = fields.ComponentRef<MarrowGraphic_Extend>("drill_icon");
  drill_icon_bar = fields.ComponentRef<engine::Slider>("drill_icon_bar");
  drill_icon_text = fields.ComponentRef<engine::Text>("drill_icon_text");
  image_level1 = fields.ComponentRef<engine::Image>("image_level1");
  image_level2 = fields.ComponentRef<engine::Image>("image_level2");
  image_level3 = fields.ComponentRef<engine::Image>("image_level3");
  fill = fields.ComponentRef<engine::Image>("fill");
  event_time = fields.ComponentRef<engine::Image>("event_time");
  no_internet = fields.ObjectRef("no_internet");
  std::string material = engine::GreyBitmaps::kGreyMaterialName;
  fields.Read("grayMaterial", material);
  grayMaterial = engine::Material::Shared(material);
}

void DrillIcon::SetData(std::function<void()> refresh) {
  refresh_ = std::move(refresh);
  // The stars and the gauge have this icon as their target, so a repeated SetData first stops
  // those still running from the last one.
  engine::Tweens::Kill(this);
  isGray = false;
  if (!NetworkLogic::IsNetwork()) ToGtay();
  DrillSystem* drill = DrillSystem::GetInstance();
  fuel = drill->GetFuelCount();
  // The increase is read, then cleared and saved, so the next SetData does not play the same gain
  // again.
  incre = drill->GetIncreFuelCount();
  drill->SetIncreFuelCount(0);
  drill->SaveData();
  if (drill_icon) {
    // The empty look is also used when all the fuel is new, such as fuel 4 with an increase of 4:
    // the icon was empty before, and the first star to land switches it.
    drill_icon->SetAnimation(0, fuel <= 0 || fuel == incre ? "stand1" : "stand2", true);
    if (drill_icon_bar) drill_icon->AddSlotObject(drill_icon_bar->gameObject(), "jindu");
    if (drill_icon_text) drill_icon->AddSlotObject(drill_icon_text->gameObject(), "jindu_num");
  }
  // Starts at the amount before the gain: fuel 12 with an increase of 3 shows 9.
  ShowFuel(static_cast<float>(fuel - incre));
  if (drill->IsPullSucces() && text_time) {
    text_time->SetTimeRemaining(static_cast<float>(drill->GetCountDown()));
    text_time->OnTimeFinish.Set([this] {
      // Read when the timer ends, so the function given by the latest SetData is the one called.
      if (refresh_) refresh_();
    });
  }
  if (auto* click = btn_drill ? btn_drill->GetComponent<UI_EventExtend>() : nullptr)
    click->OnClick = [this](const engine::PointerEventData&) { OnClick(); };
  if (incre > 0) {
    engine::Image* stars[] = {image_level1.Get(), image_level2.Get(), image_level3.Get()};
    // One star for each unit gained, but no more than the three images: an increase of 5 still
    // flies 3, each intervalTime after the one before.
    for (int32_t i = 0; i < incre && i < 3; ++i)
      engine::Tweens::DelayedCall(kStarsDelay + intervalTime * static_cast<float>(i),
                                  [this, star = engine::Handle<engine::Image>(stars[i]), i] {
                                    if (star) DrillStarsFly(star.Get(), i + 1);
                                  })
          ->SetTarget(this);
    // The getter and the setter share this value, and it must outlive SetData because the tween
    // runs later.
    auto from = std::make_shared<float>(static_cast<float>(fuel - incre));
    auto gauge = engine::Tweens::To([from] { return *from; },
                                    [this, from](float v) {
                                      *from = v;
                                      ShowFuel(v);
                                    },
                                    static_cast<float>(fuel), kGaugeSeconds);
    gauge->SetEase(engine::Ease::Linear).SetDelay(kGaugeDelay).SetTarget(this);
    // Ends on the exact fuel whatever the last step of the tween gave.
    gauge->OnComplete([this] { ShowFuel(static_cast<float>(fuel)); });
  }
  // SetData may run many times but the event is registered once. Without a manager the flag stays
  // false, so the next call tries again.
  if (!subscribed_)
    if (UI_Manager* manager = UI_Manager::GetInstance()) {
      subscribed_ = true;
      manager->RegisterRefreshEvent(gameObject(), [this](const std::string&) { ShowModelFuel(); },
                                    UI_Literal_EventName::RefreshDrillIcon);
    }
}

// The gauge at shown ÷ 30 and the label of its whole fuel.
void DrillIcon::ShowFuel(float shown) {
  if (drill_icon_bar) drill_icon_bar->SetValue(shown / DrillSystem::MaxFuelCount);
  // The bar moves smoothly while the label drops the fraction: 9.7 fills the bar to about 32% and
  // reads "30%".
  if (drill_icon_text) drill_icon_text->SetText(FuelLabel(static_cast<int32_t>(shown)));
}

// Draws the current amount without any star or gauge movement, and leaves fuel and incre as
// SetData set them.
void DrillIcon::ShowModelFuel() {
  int32_t now = DrillSystem::GetInstance()->GetFuelCount();
  ShowFuel(static_cast<float>(now));
  if (drill_icon) drill_icon->SetAnimation(0, now <= 0 ? "stand1" : "stand2", true);
}

void DrillIcon::ToGtay() {
  isGray = true;
  if (drill_icon)
    if (auto* graphic = drill_icon->GetMarrowGraphic()) graphic->SetMaterial(grayMaterial);
  if (btn_drill)
    if (auto* image = btn_drill->GetComponent<engine::Image>()) image->SetMaterial(grayMaterial);
  if (fill) fill->SetMaterial(grayMaterial);
  if (event_time) event_time->SetMaterial(grayMaterial);
  if (no_internet) no_internet->SetActive(true);
}

void DrillIcon::DrillStarsFly(engine::Image* image_level, int32_t i) {
  if (!btn_drill) return;
  // Reuses the group from an earlier flight, so an image does not gather a second one. The star
  // starts out transparent and fades in as it flies.
  auto* group = image_level->GetComponent<engine::CanvasGroup>();
  if (!group) group = image_level->gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0);
  engine::Transform* star = image_level->transform();
  engine::Vec3 from = star->position(), to = btn_drill->transform()->position();
  // Scene units on the canvas of the icon.
  float unit = star->lossyScale().y > 0 ? 100 * star->lossyScale().y : 1;
  points.clear();
  Tools::GetBezier(points, kStarPathPoints,
                   {from, {from.x, from.y + kLiftStart * unit, 0}, {to.x, to.y + kLiftEnd * unit, 0}, to});
  engine::Handle<engine::Image> shown(image_level);
  // Copied because points is shared by all stars and refilled by the next one, which may start
  // while this one is still waiting.
  std::vector<engine::Vec3> path = points;
  engine::Tweens::DelayedCall(kStarWait, [this, shown, group, path, i] {
    if (!shown) return;
    shown->gameObject()->SetActive(true);
    PlaySound("sounds/tc_flag_fly_1");
    auto flight = engine::Tweens::NewSequence();
    flight->Append(engine::Tweens::Path(shown->transform(), path, kStarFlight, engine::PathType::Linear,
                                        engine::Space::World, 10)
                       ->SetEase(engine::Ease::OutSine));
    // Join runs the fade alongside the flight; Append would hold it back until the star had
    // landed.
    flight->Join(engine::Tweens::Fade(group, 1, kStarFade));
    flight->AppendCallback([this, shown, i] {
      if (shown) shown->gameObject()->SetActive(false);
      if (CCParticle* burst = CCParticle::Create("coin_get")) {
        burst->transform()->SetParent(btn_drill->transform(), false);
        burst->transform()->SetLocalPosition({0, 0, 0});
      }
      PlaySound("sounds/tc_flag_fly_2");
      // Only the first star, and only when the icon was empty before the gain, plays the change
      // from "stand1" to "stand2".
      if (i == 1 && incre == fuel && drill_icon && drill_icon->SetAnimation(0, "trans_1", false))
        drill_icon->AddAnimation(0, "stand2", true);
    });
    flight->SetTarget(this);
  })->SetTarget(this);
}

// Offline, a click only shows the tip; if the icon is not grey yet, the menu list is refreshed so
// that it can catch up.
void DrillIcon::OnClick() {
  UI_Manager* manager = UI_Manager::GetInstance();
  if (!NetworkLogic::IsNetwork()) {
    if (auto* tips = UI_ManagerEx::PopUpForm<UIFormTips>(manager)) tips->SetTipsType(UIFormTips::TipsType::PlayNowifi);
    if (!isGray) UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshMainMenuLeftList);
    return;
  }
  if (!isGray) {
    UI_ManagerEx::PopUpForm<UIFormDrill>(manager);
    return;
  }
  // The icon is grey but the network is back, so the event is checked again before its window
  // opens. The list is refreshed either way to replace the outdated icon.
  if (DrillSystem::GetInstance()->IsOpen()) UI_ManagerEx::PopUpForm<UIFormDrill>(manager);
  UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshMainMenuLeftList);
}

}  // namespace qb
