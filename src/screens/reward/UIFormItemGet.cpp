/*
 * Carries a reward from grant to exit. The pair forms of InitWithItem grant, start the box and,
 * after a short delay, place one ItemGet for each pair; the claim click launches flying copies
 * from where those widgets stand, removes the widgets and closes the window. The pair at index i
 * belongs to slotNode[i] and to the slot numbered i + 1, so the order of list must not change in
 * between. The trophy form is a separate course that never enables the claim.
 */
#include "screens/reward/UIFormItemGet.h"

#include <fmt/format.h>

#include <utility>

#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "corelib/window/UI_Window.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Tools.h"
#include "scene/AssetManager.h"
#include "scene/CCMarrow.h"
#include "scene/CCParticle.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/reward/ItemGet.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/tables/RDChallengeData.h"
#include "services/tables/RunDataManager.h"

namespace qb {

namespace {
constexpr const char* kCoinSound = "sounds/gameplay/coin_get";
constexpr const char* kItemSound = "sounds/gameplay/item_get";
constexpr const char* kTrophySound = "sounds/challenge_trophy_unlock";

void PlaySound(const char* name) { SoundManagerEx::PlaySound(SoundManager::GetInstance(), name, 0); }

// The "coin_get" burst at a point of parent's space.
void Burst(engine::Transform* parent, engine::Vec3 at) {
  CCParticle* burst = CCParticle::Create("coin_get");
  if (!burst) return;
  burst->transform()->SetParent(parent, false);
  burst->transform()->SetLocalPosition(at);
}

// Slot names count from 1 while list and slotNode count from 0, so the first pair sits in item_1.
// Adding and removing both take the name from here and so stay in step.
std::string SlotName(int k) { return fmt::format("item_{}", k); }
}  // namespace

void UIFormItemGet::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormItemGet:]{}", content); }

void UIFormItemGet::Deserialize(const engine::Fields& fields) {
  std::string templatePath;
  // With no path, or an empty one, itemGet stays null, and NewItem then logs the missing template
  // whenever a widget is wanted.
  if (fields.Read("itemGet", templatePath) && !templatePath.empty()) itemGet = engine::Prefab::Load(templatePath);
  fields.Read("intervalTime", intervalTime);
  fields.Read("goldMoveTime", goldMoveTime);
  fields.Read("goldScaleTime", goldScaleTime);
  fields.Read("propMoveTime", propMoveTime);
  fields.Read("conShowScale", conShowScale);
  root = fields.ComponentRef<engine::RectTransform>("root");
  black = fields.ComponentRef<UI_Base>("black");
  reward = fields.ComponentRef<UI_Base>("reward");
  gift_box = fields.ComponentRef<MarrowGraphic_Extend>("gift_box");
  btn_claim = fields.ComponentRef<engine::Button>("btn_claim");
  challenge_flybegin_local = fields.ComponentRef<engine::RectTransform>("challenge_flybegin_local");
  item_fly_location = fields.ComponentRef<engine::RectTransform>("item_fly_location");
  coin_fly_location = fields.ComponentRef<engine::RectTransform>("coin_fly_location");
  coin_fly_location_shop = fields.ComponentRef<engine::RectTransform>("coin_fly_location_shop");
  challenge_collect_01_location = fields.ComponentRef<engine::RectTransform>("challenge_collect_01_location");
  challenge_collect_02_location = fields.ComponentRef<engine::RectTransform>("challenge_collect_02_location");
  challenge_collect_03_location = fields.ComponentRef<engine::RectTransform>("challenge_collect_03_location");
}

void UIFormItemGet::ClearUIComponents() {
  root.Reset();
  black.Reset();
  reward.Reset();
  gift_box.Reset();
  btn_claim.Reset();
  challenge_flybegin_local.Reset();
  item_fly_location.Reset();
  coin_fly_location.Reset();
  coin_fly_location_shop.Reset();
  challenge_collect_01_location.Reset();
  challenge_collect_02_location.Reset();
  challenge_collect_03_location.Reset();
}

void UIFormItemGet::Init() {
  // The claim is taken from the button's UI_EventExtend and not from its onClick; a button without
  // that component gets no claim handler.
  if (btn_claim)
    if (auto* click = btn_claim->GetComponent<UI_EventExtend>())
      click->OnClick = [this](const engine::PointerEventData&) { OnClaim(); };
  UserManager* record = UserManager::GetInstance();
  if (record && record->IsRemoveAds() && item_fly_location) {
    // The drop is relative to the current position, a y of 200 becoming 87, so a second Init on
    // the same window would lower the target again. PropFlight reads the position at launch and so
    // gets the lowered one.
    engine::Vec2 at = item_fly_location->anchoredPosition();
    at.y -= kNoAdsBarDrop;
    item_fly_location->SetAnchoredPosition(at);
  }
}

UIFormItemGet* UIFormItemGet::ShowReward(const Items& list, CoinsSource coinsSource, bool isTask, bool isShop,
                                         int32_t roundRobinRanking, std::function<void()> then) {
  UI_Manager* manager = UI_Manager::GetInstance();
  UIFormItemGet* window = manager ? UI_ManagerEx::PopUpForm<UIFormItemGet>(manager) : nullptr;
  if (!window) {
    ShowLog(" no window: the reward is granted without it");
    // The grant comes before then, so whatever continues from here already finds the items in the
    // record.
    GrantItems(list, coinsSource);
    if (then) then();
    return nullptr;
  }
  window->InitWithItem(list, coinsSource, isTask, isShop, roundRobinRanking);
  // The continuation hangs on the window's end, not on the claim; claimCallback is the hook for
  // the claim itself.
  window->OnDestroyCallBack = std::move(then);
  return window;
}

void UIFormItemGet::InitWithItem(const Items& items, CoinsSource coinsSource, bool isTask, bool shop,
                                 int32_t roundRobinRanking) {
  InitWithItem(items, coinsSource, isTask, shop, roundRobinRanking, false);
}

void UIFormItemGet::InitWithItem(std::pair<ItemType, int32_t> tuple, CoinsSource coinsSource, bool isTask, bool shop,
                                 int32_t roundRobinRanking) {
  // A list of one pair makes itemTypeCount 1, so the item is shown without the box's opening and
  // can be claimed at once.
  InitWithItem(Items{tuple}, coinsSource, isTask, shop, roundRobinRanking, false);
}

void UIFormItemGet::InitWithItem(const Items& items, CoinsSource coinsSource, bool isTask, bool shop,
                                 int32_t roundRobinRanking, bool alreadyGranted) {
  // These fields come first because the later steps take them from the window and not from
  // arguments: the box needs itemTypeCount, and the claim needs list, isShop and myCoinSource.
  list = items;
  itemTypeCount = static_cast<int>(items.size());
  isShop = shop;
  myCoinSource = coinsSource;
  if (!alreadyGranted) GrantItems(items, coinsSource);
  SetBoxSkin(coinsSource, isTask, roundRobinRanking);
  PlayBox(isTask);
  // ShowItems reads list when the delay ends, so the pairs must stay in place until then.
  engine::Tweens::DelayedCall(kShowDelay, [this, isTask] { ShowItems(isTask); })->SetTarget(this);
}

void UIFormItemGet::SetBoxSkin(CoinsSource coinsSource, bool isTask, int32_t roundRobinRanking) {
  std::string skin;
  if (coinsSource == CoinsSource::eRoundRobin) {
    // The skin numbers run against the ranking: first place gets rank3, second rank2 and third
    // rank1. Any other ranking leaves the skin as it is, as does a single pair from another
    // source.
    if (roundRobinRanking >= 1 && roundRobinRanking <= 3) skin = fmt::format("rank{}", 4 - roundRobinRanking);
  } else if (itemTypeCount >= 2) {
    skin = isTask ? "green" : "blue";
  }
  engine::SkeletonGraphic* graphic = gift_box ? gift_box->GetMarrowGraphic() : nullptr;
  if (skin.empty() || !graphic || !graphic->valid()) return;
  graphic->skeleton()->SetSkin(skin);
  // A slot can keep its attachment from the earlier skin until it is reset, so the reset has to
  // follow the skin change.
  graphic->skeleton()->SetSlotsToSetupPose();
}

void UIFormItemGet::PlayBox(bool isTask) {
  // One pair, or none, has no opening to wait for, so the claim is enabled straight away.
  if (itemTypeCount < 2) {
    AcceptTouches();
    return;
  }
  std::string open = fmt::format("open{}", itemTypeCount);
  std::shared_ptr<engine::TrackEntry> opening;
  if (gift_box) {
    // A task's box opens at once; otherwise "show" plays first and the opening is queued behind it
    // on the same track. Three pairs without a task give show, open3, then stand3 in a loop.
    if (!isTask) gift_box->SetAnimation(0, "show", false);
    opening = isTask ? gift_box->SetAnimation(0, open, false) : gift_box->AddAnimation(0, open, false);
    if (opening) gift_box->AddAnimation(0, fmt::format("stand{}", itemTypeCount), true);
  }
  if (!opening) {
    // More pairs than the box has animations for: the claim must not wait for ever.
    engine::Log::Warning("[ UIFormItemGet:] the gift box has no animation {}; the claim shows at once", open);
    AcceptTouches();
    return;
  }
  // The claim waits for the end of the opening. The callback is kept by the animation track and
  // not by the window, so it holds a handle and tests it before use.
  opening->onComplete().Add([self = engine::Handle<UIFormItemGet>(this)](engine::TrackEntry&) {
    if (self) self->AcceptTouches();
  });
}

// Both courses of PlayBox end here. OnClaim tests isTouchEnable and not the button's visibility,
// so the two must be set together.
void UIFormItemGet::AcceptTouches() {
  SetActive(btn_claim.Get(), true);
  isTouchEnable = true;
}

ItemGet* UIFormItemGet::NewItem(engine::Transform* parent) const {
  engine::GameObject* object = itemGet ? itemGet->Instantiate(parent) : nullptr;
  ItemGet* widget = object ? object->GetComponent<ItemGet>() : nullptr;
  if (!widget) {
    ShowLog(" the item template is missing");
    // A template without an ItemGet has already been instantiated at this point and is destroyed,
    // so that no stray object stays under parent.
    if (object) engine::Destroy(object);
    return nullptr;
  }
  object->transform()->SetLocalScale({1, 1, 1});
  return widget;
}

void UIFormItemGet::ShowItems(bool isTask) {
  engine::Transform* box = gift_box ? gift_box->transform() : transform();
  for (int k = 1; k <= itemTypeCount; ++k) {
    ItemGet* widget = NewItem(box);
    // The other pairs use the same template and would fail too. The pairs already placed keep
    // their matching indexes.
    if (!widget) return;
    const auto& [type, count] = list[k - 1];
    widget->SetItem(type, count, true);
    if (itemTypeCount == 1) {
      // A single item sits at the centre of the box's own space and takes no slot;
      // RemoveShownItems relies on this when it destroys the widget directly.
      widget->transform()->SetLocalPosition({0, 0, 0});
      if (isTask) widget->RunEnterAction();
    } else if (gift_box) {
      gift_box->AddSlotObject(widget->gameObject(), SlotName(k), true);
    }
    slotNode.emplace_back(widget);
  }
}

// Reading also resets: the stored target is replaced by the default before the old one is
// returned. A claim with two coin pairs reads twice, so an override steers the first flight and
// the second goes to the default counter.
engine::RectTransform* UIFormItemGet::Coin_Location() {
  engine::RectTransform* fallback = isShop ? coin_fly_location_shop.Get() : coin_fly_location.Get();
  engine::RectTransform* previous = coin_location.Get();
  coin_location = fallback;
  return previous ? previous : fallback;
}

void UIFormItemGet::Coin_Location(engine::RectTransform* target) { coin_location = target; }

// Reading uses up the override here too: after Cdy(1) the next flight gets 1 and the one after it
// 0.6.
float UIFormItemGet::Cdy() {
  float height = posy;
  posy = kDefaultCurveHeight;
  return height;
}

void UIFormItemGet::OnClaim() {
  if (!isTouchEnable) return;
  // The gate closes before anything else happens, so a second click during the flights or the exit
  // is ignored.
  isTouchEnable = false;
  bool anyCoins = false, anyProps = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& pair = list[i];
    (pair.first == ItemType::Golds ? anyCoins : anyProps) = true;
    // slotNode can be shorter than list when the template is missing or the click comes before
    // ShowItems has run. Such a pair gets no flight but still counts for the refresh broadcasts
    // below.
    ItemGet* shown = i < slotNode.size() ? slotNode[i].Get() : nullptr;
    if (!shown) continue;
    if (myCoinSource == CoinsSource::eRoundRobin)
      FloatAway(*shown, pair);
    else if (pair.first == ItemType::Golds)
      CoinFlight(*shown, Coin_Location());
    else
      PropFlight(*shown, pair.first, i + 1 == list.size());
  }
  if (btn_claim) {
    // The button stays visible while its exit plays, so it is made unclickable first.
    btn_claim->SetInteractable(false);
    RunOutOf(btn_claim->GetComponent<UI_Base>());
  }
  RunOutOf(black.Get());
  RunOutOf(reward.Get());
  auto close = [self = engine::Handle<UIFormItemGet>(this)] {
    if (self) self->CloseWindow();
  };
  if (anyCoins) {
    UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshGolds);
    // The last of the eight coins starts after 7 intervals, so the 7 has to follow kCoinsPerFlight
    // - 1. With the default times this is 1.225 + 0.7 - 0.7 + 0.5 = 1.725 s, half a second after
    // the last coin is launched.
    float wait = 7 * intervalTime + goldMoveTime - propMoveTime + goldScaleTime;
    engine::Tweens::DelayedCall(wait, close)->SetTarget(this);
  } else {
    close();
  }
  if (anyProps) UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshProp);
  // This must come after the loop above, because the flights take their start points from these
  // widgets. Each flight moves an object of its own, so removing the widgets does not disturb it.
  RemoveShownItems();
  // Only the first accepted click continues the opener's chain; the ranking page draws and
  // saves a card there.
  if (!claimed_) {
    // Another InitWithItem on the same window can enable the claim again; claimed_ is never
    // cleared and still holds the callback back.
    claimed_ = true;
    if (claimCallback) claimCallback();
  }
}

void UIFormItemGet::CloseWindow() {
  // The layout's exit ends by removing the window; without an exit to play it closes at once,
  // so the player is never left behind a window that cannot go.
  UI_Base* exit = GetComponent<UI_Base>();
  UI_Window* window = GetUIWindowComponent();
  if (exit && window && exit->HasOutAction())
    window->RunOutAction();
  else
    Close(true);
}

void UIFormItemGet::RunOutOf(UI_Base* element) {
  // Null is accepted, so callers can pass a layout part that is missing without a test.
  if (element) element->RunOutAction(false);
}

void UIFormItemGet::RemoveShownItems() {
  // This mirrors ShowItems: widgets hung in slots are taken out by slot name, while a single item,
  // or items without a box, are destroyed directly.
  if (itemTypeCount >= 2 && gift_box) {
    for (int k = 1; k <= itemTypeCount; ++k) gift_box->RemoveSlotObjects(SlotName(k));
  } else {
    for (auto& shown : slotNode)
      if (shown) engine::Destroy(shown->gameObject());
  }
  slotNode.clear();
}

// Start points, targets and flying objects must share this one parent, since the flight tweens
// work in local space; a point measured under another parent would send them to the wrong place.
engine::Transform* UIFormItemGet::FlightParent() const { return root ? root->transform() : transform(); }

engine::Vec3 UIFormItemGet::InRoot(const engine::Component& object) const {
  return FlightParent()->InverseTransformPoint(object.transform()->position());
}

std::vector<engine::Vec3> UIFormItemGet::FlightPath(engine::Vec3 o, engine::Vec3 t, float down, float up) {
  // Both lifts are measured from the start's height, not the target's. From (0, 0) to (240, 600)
  // with down -1.2 and up 1.8 the control points are (30, -120) and (200, 180), so the path dips
  // first and then climbs.
  std::vector<engine::Vec3> controls{o,
                                     {o.x + (t.x - o.x) * 0.125f, o.y + down * kCanvasUnit, 0},
                                     {o.x + (t.x - o.x) / 1.2f, o.y + up * kCanvasUnit, 0},
                                     t};
  Tools::GetBezier(points, kPathPoints, controls);
  // points is a shared buffer that the next call fills again; the caller receives a copy, so
  // flights already under way keep their own path.
  return points;
}

void UIFormItemGet::FloatAway(const ItemGet& shown, std::pair<ItemType, int32_t> pair) {
  ItemGet* widget = NewItem(FlightParent());
  if (!widget) return;
  widget->SetItem(pair.first, pair.second, false);
  engine::Transform* moving = widget->transform();
  // The start position has to be set before the tween, which is relative: the copy rises 40 canvas
  // units from here in 0.8 s and fades over the same time if it has a CanvasGroup.
  moving->SetLocalPosition(InRoot(shown));
  engine::Tweens::Move(moving, {0, 0.4f * kCanvasUnit, 0}, 0.8f, engine::Space::Local)
      ->SetRelative()
      .SetEase(engine::Ease::InOutSine)
      .SetTarget(moving->gameObject());
  if (auto* group = widget->GetComponent<engine::CanvasGroup>())
    engine::Tweens::Fade(group, 0, 0.8f)->SetTarget(group);
}

void UIFormItemGet::CoinFlight(const ItemGet& from, engine::RectTransform* target) {
  // The height is read once for the whole flight, because reading it resets it. The default 0.6
  // gives lifts of -1.2 and 1.8 scene units.
  float h = Cdy();
  engine::Transform* parent = FlightParent();
  engine::Vec3 o = InRoot(from);
  // Without a target the path ends at its own start, so the coins still appear and finish.
  engine::Vec3 t = target ? InRoot(*target) : o;
  std::vector<engine::Vec3> path = FlightPath(o, t, -2 * h, 3 * h);
  AssetManager& assets = AssetManager::GetInstance();
  for (int i = 0; i < kCoinsPerFlight; ++i) {
    auto wave = engine::Tweens::NewSequence();
    // The coins leave one after another, by default at 0, 0.175 and so on up to 1.225 s. The
    // number of coins is fixed and does not depend on the amount won. The callback runs after this
    // method has returned, so the points and the path are captured by value.
    wave->AppendInterval(static_cast<float>(i) * intervalTime).AppendCallback([this, parent, o, t, path, &assets] {
      auto* coin = assets.InstantiateRdModule<MarrowGraphic_Extend>("coin");
      if (!coin) return;
      engine::Transform* moving = coin->transform();
      moving->SetParent(parent, false);
      // The offset is at most 100 / 3.5, about 28.6 canvas units, in any direction, so the coins
      // do not appear on top of one another.
      engine::Vec2 spread = engine::Random::InsideUnitCircle() / 3.5f * kCanvasUnit;
      moving->SetLocalPosition({o.x + spread.x, o.y + spread.y, o.z});
      // Scale and alpha both start at zero because the flight below brings the coin in by growing
      // and fading it together.
      moving->SetLocalScale({0, 0, 0});
      engine::SkeletonGraphic* graphic = coin->GetMarrowGraphic();
      engine::Color color = graphic->color();
      color.a = 0;
      graphic->SetColor(color);
      graphic->SetTimeScale(1);
      auto flight = engine::Tweens::NewSequence();
      // Join runs the fade beside the growth, then come a pause and the path. With the default
      // times a coin lands 0.5 + 0.5 + 0.7 = 1.7 s after its own launch.
      flight->Append(engine::Tweens::Scale(moving, conShowScale, 0.5f))
          .Join(engine::Tweens::Fade(graphic, 1, goldScaleTime))
          .AppendInterval(goldScaleTime)
          .Append(engine::Tweens::Path(moving, path, goldMoveTime, engine::PathType::Linear, engine::Space::Local)
                      ->SetEase(engine::Ease::InOutSine))
          .AppendCallback([parent, t, object = engine::Handle<engine::GameObject>(coin->gameObject())] {
            // The burst uses the captured target point and not the coin's position, so it does not
            // depend on the coin still being there.
            Burst(parent, t);
            PlaySound(kCoinSound);
            if (object) engine::Destroy(object.Get());
          });
      flight->SetTarget(coin->gameObject());
    });
    wave->SetTarget(this);
  }
}

// OnClaim passes refresh for the last pair of the list alone, so a claim with several boosters
// broadcasts RefreshGetProp at most once.
void UIFormItemGet::PropFlight(const ItemGet& from, ItemType type, bool refresh) {
  engine::Transform* parent = FlightParent();
  ItemGet* widget = NewItem(parent);
  if (!widget) return;
  widget->SetItem(type);
  engine::Transform* moving = widget->transform();
  moving->SetLocalPosition(InRoot(from));
  moving->SetLocalScale({0.7f, 0.7f, 0.7f});
  // The target is fixed before the hop begins; without a target object the item comes back to
  // where it started.
  engine::Vec3 target = item_fly_location ? InRoot(*item_fly_location) : moving->localPosition();
  auto flight = engine::Tweens::NewSequence();
  // The copy grows from 0.7 to 1.5, hops up 20 canvas units, shrinks to 0.3 and then travels. With
  // the default propMoveTime this takes 0.3 + 0.7 = 1 s.
  flight->Append(engine::Tweens::Scale(moving, 1.5f, 0.1f))
      .Append(engine::Tweens::Move(moving, {0, 0.2f * kCanvasUnit, 0}, 0.1f, engine::Space::Local)
                  ->SetRelative()
                  .SetEase(engine::Ease::InOutSine))
      .Append(engine::Tweens::Scale(moving, 0.3f, 0.1f))
      .AppendCallback([moving] {
        // The trail is added after the hop, so it accompanies the travel only; as a child of the
        // item it moves along with it.
        if (auto* trail = AssetManager::GetInstance().InstantiatePart<engine::Transform>("Item_trail")) {
          trail->SetParent(moving, false);
          trail->SetLocalPosition({0, 0, 0});
          trail->SetLocalScale({1, 1, 1});
        }
      })
      .Append(engine::Tweens::Move(moving, target, propMoveTime, engine::Space::Local)->SetEase(engine::Ease::InOutSine))
      .AppendCallback([parent, target, refresh, object = engine::Handle<engine::GameObject>(widget->gameObject())] {
        // This broadcast waits for the landing, unlike RefreshProp, which OnClaim sends at the
        // click.
        if (refresh) UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshGetProp);
        Burst(parent, target);
        PlaySound(kItemSound);
        if (object) engine::Destroy(object.Get());
      });
  flight->SetTarget(widget->gameObject());
}

void UIFormItemGet::InitWithItem(int challengePro, std::function<void()> callback) {
  // The reward part belongs to the pair forms and is hidden for a trophy.
  SetActive(reward.Get(), false);
  RunDataManager* tables = RunDataManager::GetInstance();
  std::shared_ptr<RDChallengeData> data = tables ? tables->GetRunDataAsset<RDChallengeData>() : nullptr;
  const SpriteRef* trophy = nullptr;
  engine::RectTransform* target = nullptr;
  // Numbers outside 1 to 3, or a missing table, leave trophy and target null; the sequence still
  // runs, with an empty icon and a path that ends where it began.
  if (data && challengePro >= 1 && challengePro <= 3) {
    const SpriteRef* trophies[] = {&data->reward.reward1, &data->reward.reward2, &data->reward.reward3};
    engine::RectTransform* targets[] = {challenge_collect_01_location.Get(), challenge_collect_02_location.Get(),
                                        challenge_collect_03_location.Get()};
    trophy = trophies[challengePro - 1];
    target = targets[challengePro - 1];
  }
  if (gift_box) {
    if (auto* graphic = gift_box->GetMarrowGraphic(); graphic && graphic->valid()) {
      graphic->skeleton()->SetSkin("green");
      graphic->skeleton()->SetSlotsToSetupPose();
    }
    gift_box->SetAnimation(0, "stand1", false);
  }
  auto show = [this, trophy, target, challengePro, callback = std::move(callback)] {
    engine::Transform* box = gift_box ? gift_box->transform() : transform();
    ItemGet* widget = NewItem(box);
    if (!widget) return;
    widget->SetItem(trophy ? trophy->Get() : nullptr);
    widget->transform()->SetLocalPosition({0, 0, 0});
    if (gift_box) gift_box->AddSlotObject(widget->gameObject(), SlotName(1), true);
    // The start is measured after the widget has been hung in the slot, so the path begins where
    // the trophy is really seen.
    engine::Vec3 o = InRoot(*widget);
    std::vector<engine::Vec3> path = FlightPath(o, target ? InRoot(*target) : o, -1.2f, 1.8f);
    // With the default intervalTime the trophy rests in the box for 1.175 s before it leaves.
    engine::Tweens::DelayedCall(intervalTime + 1, [this, path, challengePro,
                                                   callback] {
      // Hiding the box also hides the trophy in its slot; the flying effect takes over from the
      // path's first point, so the change is not seen as a jump.
      SetActive(gift_box.Get(), false);
      RunOutOf(black.Get());
      CCMarrow* flying = CCMarrow::Create("challenge_trophy");
      if (flying) {
        engine::Transform* moving = flying->transform();
        moving->SetParent(FlightParent(), false);
        moving->SetLocalPosition(path.empty() ? engine::Vec3{} : path.front());
        // The effect is sized in scene units, so it is enlarged by 100 to match the canvas.
        moving->SetLocalScale({kCanvasUnit, kCanvasUnit, kCanvasUnit});
        flying->SetAnimation(0, fmt::format("get_0{}", challengePro), false);
        PlaySound(kTrophySound);
        engine::Tweens::Path(moving, path, goldMoveTime, engine::PathType::Linear, engine::Space::Local)
            ->SetEase(engine::Ease::InSine)
            .SetTarget(moving->gameObject())
            .OnComplete([object = engine::Handle<engine::GameObject>(moving->gameObject()), callback] {
              if (object) engine::Destroy(object.Get());
              if (callback) callback();
            });
      } else if (callback) {
        // Without the effect there is no arrival to wait for, so the callback runs at once and the
        // caller, who has to close the window, is not left waiting.
        callback();
      }
    })->SetTarget(this);
  };
  engine::Tweens::DelayedCall(kShowDelay, std::move(show))->SetTarget(this);
}

}  // namespace qb
