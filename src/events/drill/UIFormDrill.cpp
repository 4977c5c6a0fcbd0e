/*
 * Runs the drill event's window: a press on the start button spends fuel, moves a wall of bricks
 * past the drill and pays out what a reached chest holds. DrillSystem decides the result first and
 * hands it over as a plan; the rest plays that plan back with tweens, from OnStartClick through
 * StartAutoDrill, DrillMove and MoveAction to EndMove. From there a chest leads to GiftItemReward
 * for items, or to GiftReward, PieceArrived and PieceShown for a collection piece. Touch input
 * goes off at the press, and each of these endings has to switch it on again and bring the start
 * button back.
 */
#include "events/drill/UIFormDrill.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "board/pack/LevelManager.h"
#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "corelib/window/UI_Window.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Haptics.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/cards/CardSystem.h"
#include "events/cards/UIFormCardGet.h"
#include "events/drill/BrickLayout.h"
#include "events/drill/BrickNode.h"
#include "events/drill/DrillBase.h"
#include "events/drill/DrillCollection.h"
#include "events/drill/UIFormDrillGuide.h"
#include "foundation/Tools.h"
#include "foundation/VibrateUtil.h"
#include "scene/AssetManager.h"
#include "scene/CCParticle.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/map/LevelEntry.h"
#include "screens/mainmenu/UIFormMainMenu.h"
#include "screens/reward/UIFormItemGet.h"
#include "screens/shell/Timer.h"
#include "services/analytics/CollectData.h"
#include "services/data/GameData.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

namespace {
// Wait between the press and StartAutoDrill, while the drill's start animation plays.
constexpr float kStartDelay = 0.5f;
// Second wait, inside DrillMove's sequence. With kStartDelay the wall starts to move 0.85 s after
// the press.
constexpr float kMoveDelay = 0.35f;
constexpr float kRowSeconds = 0.15f;
// The two boards change roles only after this time. A one-row drill ends 0.5 + 0.35 + 0.15 = 1.0 s
// after the press, so the swap is over before a chest's piece looks for its icon.
constexpr float kBoardSwapSeconds = 0.8f;
constexpr float kCoinCountDelay = 0.8f, kCoinCountSeconds = 1.4f;
// Smallest gain that is counted up on the label; smaller gains and losses are written at once.
constexpr int kCoinCountFrom = 30;
// The background's speed (scroll offset per second) from the start to the end of a travel.
constexpr float kSpeedStart = -0.1f, kSpeedShort = -0.5f, kSpeedLong = -1.0f;
// Below this the stored scroll offset is taken as broken and starts again at 0.
constexpr float kOffsetFloor = -100000;
// Number of points asked for when the treasure's curved flight is sampled into a path.
constexpr int kFlightPoints = 100;

void PlaySound(const std::string& name) { SoundManagerEx::PlaySound(SoundManager::GetInstance(), name, 0); }

// Accepts null, so callers can pass references that the layout did not bind.
void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// Reads the object's own active flag, so a hidden parent does not make this false.
bool Shown(const engine::Component* component) { return component && component->gameObject()->activeSelf(); }

std::string Feet(int32_t value) { return fmt::format("{}ft", value); }

// A new image object of the window's space, at its native size.
engine::Image* NewImage(const std::string& name, engine::Transform* parent, const std::shared_ptr<engine::Sprite>& sprite) {
  // The sprite is set before SetNativeSize, which takes the size from it. Parenting with false
  // keeps the local values instead of the world position.
  auto* object = engine::GameObject::Create(name);
  object->AddComponent<engine::RectTransform>();
  auto* image = object->AddComponent<engine::Image>();
  image->SetRaycastTarget(false);
  image->SetSprite(sprite);
  image->SetNativeSize();
  object->transform()->SetParent(parent, false);
  return image;
}

// Drops the depth that a converted world position may carry, so that flights stay in the window's
// plane.
engine::Vec3 Flat(engine::Vec3 v) { return {v.x, v.y, 0}; }
}  // namespace

void UIFormDrill::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormDrill:]{}", content); }

// One delay in seconds for each of seven columns, the middle one at 0 so that breaking spreads
// outwards. Longer drills travel more rows in one go and get shorter delays: the outer columns
// wait 0.4 s for 3 rows, 0.35 s for 12 and 0.3 s for 13. EndMove reads the same list to time the
// chest.
std::vector<float> UIFormDrill::BreakDelays(int32_t drill) {
  if (drill <= 3) return {0.4f, 0.3f, 0.2f, 0, 0.2f, 0.3f, 0.4f};
  if (drill <= 12) return {0.35f, 0.25f, 0.08f, 0, 0.08f, 0.25f, 0.35f};
  return {0.3f, 0.15f, 0.06f, 0, 0.06f, 0.15f, 0.3f};
}

// Time grows in proportion to the rows: 10 rows take 1.5 s. An easing curve changes the pace
// within that time, not its length.
float UIFormDrill::TravelSeconds(int32_t drill) { return static_cast<float>(drill) * kRowSeconds; }

void UIFormDrill::Deserialize(const engine::Fields& fields) {
  root = fields.ComponentRef<engine::CanvasGroup>("root");
  bg_scroll = fields.ComponentRef<engine::Image>("bg_scroll");
  marrow_drill = fields.ComponentRef<MarrowGraphic_Extend>("marrow_drill");
  drill_bar = fields.ComponentRef<engine::Slider>("drill_bar");
  drill_text = fields.ComponentRef<engine::Text>("drill_text");
  _layout = fields.ComponentRef<BrickLayout>("_layout");
  Text_depth = fields.ComponentRef<engine::Text>("Text_depth");
  Text_nextReward = fields.ComponentRef<engine::Text>("Text_nextReward");
  Text_time = fields.ComponentRef<Timer>("Text_time");
  text_coin = fields.ComponentRef<engine::Text>("text_coin");
  coin_location = fields.ComponentRef<engine::RectTransform>("coin_location");
  card_collect = fields.ComponentRef<engine::Slider>("card_collect");
  sliver_card = fields.ComponentRef<engine::Image>("sliver_card");
  gold_card = fields.ComponentRef<engine::Image>("gold_card");
  btn_sliver_card = fields.ComponentRef<engine::Button>("btn_sliver_card");
  btn_gold_card = fields.ComponentRef<engine::Button>("btn_gold_card");
  collects_locate = fields.ComponentRef<engine::RectTransform>("collects_locate");
  fly_locate = fields.ComponentRef<engine::RectTransform>("fly_locate");
  btn_marrow_locate = fields.ComponentRef<engine::RectTransform>("btn_marrow_locate");
  btn_left = fields.ComponentRef<engine::Button>("btn_left");
  btn_right = fields.ComponentRef<engine::Button>("btn_right");
  btn_start = fields.ComponentRef<engine::Button>("btn_start");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  btn_tips = fields.ComponentRef<engine::Button>("btn_tips");
  btn_marrow_text = fields.ComponentRef<engine::Text>("btn_marrow_text");
  btn_marrow_DIGIT = fields.ComponentRef<engine::Text>("btn_marrow_DIGIT");
  // The curve is optional. If it is absent or cannot be parsed, ancu stays as it was, and
  // DrillMove falls back to linear easing when it is null.
  if (fields.Has("ancu")) {
    std::string error;
    auto curve = engine::AnimationCurve::FromJson(fields.Json().at("ancu"), error);
    if (curve)
      ancu = std::make_shared<const engine::AnimationCurve>(std::move(*curve));
    else
      ShowLog(" the curve ancu cannot be read: " + error);
  }
}

// Releases the references that Deserialize bound. The curve and the objects created at run time,
// such as the boards and the button's animation, are not touched here.
void UIFormDrill::ClearUIComponents() {
  root.Reset();
  bg_scroll.Reset();
  marrow_drill.Reset();
  drill_bar.Reset();
  drill_text.Reset();
  _layout.Reset();
  Text_depth.Reset();
  Text_nextReward.Reset();
  Text_time.Reset();
  text_coin.Reset();
  coin_location.Reset();
  card_collect.Reset();
  sliver_card.Reset();
  gold_card.Reset();
  btn_sliver_card.Reset();
  btn_gold_card.Reset();
  collects_locate.Reset();
  fly_locate.Reset();
  btn_marrow_locate.Reset();
  btn_left.Reset();
  btn_right.Reset();
  btn_start.Reset();
  btn_close.Reset();
  btn_tips.Reset();
  btn_marrow_text.Reset();
  btn_marrow_DIGIT.Reset();
}

// The space in which flights and lights are placed. Positions handed to ChestLight or to local
// tweens must be converted with this transform first.
engine::Transform* UIFormDrill::Window() const { return root ? root->transform() : transform(); }

// A stage is a position in the collect order, not a group id, so the lookup takes two steps: stage
// to id, then id to data. Returns null for a negative stage, one past the end, or an id without
// data; callers check for that.
const RDDrillData::GroupData* UIFormDrill::GroupAt(int32_t stage) const {
  DrillSystem* drill = DrillSystem::GetInstance();
  const auto& order = DrillSystem::GetCollectGroupOrder();
  if (!drill || stage < 0 || static_cast<size_t>(stage) >= order.size()) return nullptr;
  auto found = drill->GetEditorData().find(order[static_cast<size_t>(stage)]);
  return found == drill->GetEditorData().end() ? nullptr : &found->second;
}

// InitData has to come first, because the later steps read the row, stage, fuel and boards it
// loads. Handlers are added without removing earlier ones, so a second call would make each button
// act twice.
void UIFormDrill::Init() {
  InitData();
  InitBackground();
  InitCollection();
  InitUI();
  if (Text_time) {
    Text_time->SetTimeRemaining(static_cast<float>(DrillSystem::GetInstance()->GetCountDown()));
    // The timer's callback holds a handle rather than a bare pointer, so that a finish after the
    // window is gone does nothing.
    engine::Handle<UIFormDrill> self(this);
    Text_time->OnTimeFinish.Add([self] {
      if (!self) return;
      if (UI_Window* window = self->GetUIWindowComponent())
        window->RunOutAction();
      else
        self->Close(true);
    });
  }
  // The button's animation follows the pointer: entering presses it in, leaving lets it out.
  // _btnCancel remembers that the release was already played, so a repeated exit does not restart
  // it.
  if (auto* press = btn_start ? btn_start->GetComponent<UI_EventExtend>() : nullptr) {
    press->OnPointerEnterDelegate = [this](const engine::PointerEventData&) {
      _btnCancel = false;
      if (btn_marrow && btn_marrow->SetAnimation(0, "click1", false)) btn_marrow->AddAnimation(0, "stand_1", true);
    };
    press->OnPointerExitDelegate = [this](const engine::PointerEventData&) {
      if (_btnCancel) return;
      _btnCancel = true;
      if (btn_marrow && btn_marrow->SetAnimation(0, "click2", false)) btn_marrow->AddAnimation(0, "stand_2", true);
    };
    press->OnClick = [this](const engine::PointerEventData&) { OnStartClick(); };
  }
  if (btn_close) btn_close->onClick().Add([this] {
    if (UI_Window* window = GetUIWindowComponent()) window->RunOutAction();
  });
  if (btn_tips) btn_tips->onClick().Add([] { UI_ManagerEx::PopUpForm<UIFormDrillGuide>(UI_Manager::GetInstance()); });
  InitCard();
  InitGold();
  InitDrill();
  InitDrillBtn();
  // Comes after InitData has read the fuel, and fills the drill's bar and percentage as well as
  // the button's count.
  SetFuelCount(_fuelCount);
  CollectData::TrackDrill("show_drill,1");
  DrillSystem* drill = DrillSystem::GetInstance();
  // A window opened after the season's end closes at once: it leaves no guide behind.
  if (!drill->IsTeach() && drill->IsTimeOpen()) {
    UI_ManagerEx::PopUpForm<UIFormDrillGuide>(UI_Manager::GetInstance());
    // Marks the guide as seen once it has been requested, so later openings skip it.
    drill->SetTeach(true);
  }
  if (auto* home = engine::GameObject::Find("UIFormMainMenu"))
    if (auto* menu = home->GetComponent<UIFormMainMenu>()) menu->SetRunning(false);
}

// Totals for the whole visit are reported here, not per drill. The system is fetched through
// Existing and may be null, in which case the row count is skipped. The base class call stays
// last, after the members have been read.
void UIFormDrill::OnDestroy() {
  DrillSystem* drill = DrillSystem::Existing();
  if (_addTotalDrillRow > 0 && drill) CollectData::TrackDrill(fmt::format("num_drill,{}", drill->GetTotalDrillRow()));
  if (_layout && _layout->drillCoins > 0) CollectData::TrackCoins("drill_coins", _layout->drillCoins);
  UI_WindowBase::OnDestroy();
}

// Copies the saved state into the window and creates the two boards. The order matters at the end:
// GetNextChestRow uses both _curRow and _brickTypeLayout, so they are filled before it is called.
void UIFormDrill::InitData() {
  DrillSystem* drill = DrillSystem::GetInstance();
  _fuelCount = drill->GetFuelCount();
  _brickRow2fuelRate = drill->GetBrickRow2FuelRate();
  _curIndex = drill->GetCurrentStage();
  _sliverCard = drill->GetSliverCard();
  _goldCard = drill->GetGoldCard();
  AssetManager& assets = AssetManager::GetInstance();
  // Two boards are made so that one can slide in while the other slides out. Both start at the
  // same place; InitCollection makes the second transparent. A board that cannot be created stays
  // null and is checked for wherever it is used.
  for (auto* board : {&_collectBoard, &_reserveCollectBoard}) {
    *board = assets.InstantiateRdModule<DrillCollection>("drill_collection");
    if (!*board) continue;
    engine::Transform* t = (*board)->transform();
    t->SetParent(Window(), false);
    t->SetLocalScale({1, 1, 1});
    if (collects_locate) t->SetPosition(collects_locate->transform()->position());
  }
  if (_layout) {
    engine::Transform* wall = _layout->transform();
    auto* rect = _layout->GetComponent<engine::RectTransform>();
    // Centres the row of bricks in the layout's rectangle, with whole numbers to keep the bricks
    // on full units. For a rectangle 700 wide and a row 686 wide in all, x becomes 350 - 343 = 7.
    float half = rect ? std::floor(rect->sizeDelta().x / 2) : 0;
    wall->SetLocalPosition({half - std::floor(BrickNode::BrickWidth * _brickColMax / 2), 0, 0});
    wall->SetSiblingIndex(1000);
    wall->SetLocalScale({1, 1, 1});
  }
  _curRow = drill->GetCurrentRow();
  // Capped at the full depth, so the card slider's value does not exceed 1.
  _cardPoint = std::min(_curRow, MaxCardPoint);
  _brickTypeLayout = drill->GetInitLayout();
  // Index of the first row that has no brick nodes yet. InitUI pushes the whole initial list, so
  // at the start this equals its size.
  _nextPushedRow = static_cast<int32_t>(_brickTypeLayout.size());
  _nextChestRow = GetNextChestRow(0);
}

void UIFormDrill::InitBackground() {
  DrillSystem* drill = DrillSystem::GetInstance();
  offset = drill->GetScrollOffSetY();
  if (offset < kOffsetFloor) {
    // The reset is saved at once, so the broken value is not loaded again at the next opening.
    offset = 0;
    drill->SetScrollOffSetY(0);
    drill->SaveData();
  }
  SetScrollOffset(offset);
}

// Keeps the member and the material in step: DrillMove adds to the member on each update, and
// EndMove stores it in the model.
void UIFormDrill::SetScrollOffset(float value) {
  offset = value;
  if (!bg_scroll) return;
  auto material = bg_scroll->material();
  // A background without a material gets its own, since the scroll value is kept as a material
  // property.
  if (!material) {
    material = std::make_shared<engine::Material>("drill_scroll");
    bg_scroll->SetMaterial(material);
  }
  material->SetFloat(engine::Image::kScrollY, value);
}

void UIFormDrill::InitCollection() {
  if (_collectBoard)
    if (auto* group = _collectBoard->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
  if (_reserveCollectBoard)
    if (auto* group = _reserveCollectBoard->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
  if (const auto* group = GroupAt(_curIndex); group && _collectBoard) _collectBoard->InitCollectionBoard(*group, _curIndex);
  // The stages form a ring. Adding _maxIndex before the modulo avoids a negative result: with 5
  // stages, index 0 goes back to (0 + 5 - 1) % 5 = 4. The handlers read _curIndex at the press, so
  // they follow stage changes made by a drilling.
  if (btn_left) btn_left->onClick().Add([this] { ShowStage((_curIndex + _maxIndex - 1) % _maxIndex, false, true); });
  if (btn_right) btn_right->onClick().Add([this] { ShowStage((_curIndex + 1) % _maxIndex, true, true); });
}

// _curRow counts the rows already broken, and the depth shown is the row being worked on, hence
// the + 1. With 0 rows broken and the next chest in row 5, the labels read 1ft and 5ft.
void UIFormDrill::InitUI() {
  if (Text_depth) Text_depth->SetText(Feet(_curRow + 1));
  if (Text_nextReward) Text_nextReward->SetText(Feet(_nextChestRow - _curRow));
  if (_layout)
    for (const auto& row : _brickTypeLayout) _layout->PushBackRow(row, _layout.Get());
}

void UIFormDrill::InitCard() {
  UserManager* user = UserManager::GetInstance();
  // Without a user or below the level that opens the cards, the whole slider is hidden and its
  // buttons get no handlers. SetCurrentRow relies on that visibility to skip the marks.
  bool open = user && CardSystem::IsCardOpen(user->GetTopLevelId());
  SetShown(card_collect.Get(), open);
  if (!open) return;
  if (card_collect) card_collect->SetValue(static_cast<float>(_cardPoint) / MaxCardPoint);
  if (btn_sliver_card) btn_sliver_card->onClick().Add([this] { TakeDepthCard(false); });
  if (btn_gold_card) btn_gold_card->onClick().Add([this] { TakeDepthCard(true); });
  // Both buttons start hidden, then UpdateCardMarks shows those already earned. It leaves a
  // visible button alone, so they have to be hidden before the call.
  SetShown(btn_sliver_card.Get(), false);
  SetShown(btn_gold_card.Get(), false);
  UpdateCardMarks();
}

// A mark turns into its button while its depth is reached and its card not taken.
void UIFormDrill::UpdateCardMarks() {
  auto update = [](bool reached, bool taken, engine::Image* mark, engine::Button* button) {
    // Makes repeated calls harmless: it runs for every broken row, and a button that is already up
    // is left as it is.
    if (!reached || taken || Shown(button)) return;
    SetShown(mark, false);
    SetShown(button, true);
  };
  int32_t depth = std::max(_cardPoint, _curRow);
  update(depth >= HalfMaxCardPoint, _sliverCard, sliver_card.Get(), btn_sliver_card.Get());
  update(depth >= MaxCardPoint, _goldCard, gold_card.Get(), btn_gold_card.Get());
}

// The flag is saved before the reveal, which adds and saves the card 0.03 s after it opens.
void UIFormDrill::TakeDepthCard(bool gold) {
  DrillSystem* drill = DrillSystem::GetInstance();
  // Puts the plain mark back in the button's place. The member and the saved flag are both set, as
  // UpdateCardMarks checks the member and would otherwise offer the card again at the next row.
  SetShown(gold ? gold_card.Get() : sliver_card.Get(), true);
  SetShown(gold ? btn_gold_card.Get() : btn_sliver_card.Get(), false);
  (gold ? _goldCard : _sliverCard) = true;
  if (gold)
    drill->SetGoldCard(true);
  else
    drill->SetSliverCard(true);
  CardSystem* cards = CardSystem::GetInstance();
  auto card = cards ? cards->GetRangeCardId(gold ? CardType::eGold : CardType::eSilver) : std::nullopt;
  UIFormCardGet::Open(card, CardSourceType::eDrill, nullptr);
}

// Shows the balance and follows it through the refresh event. oldGolds_ holds the last known
// balance, not the number on the label, which may still be counting.
void UIFormDrill::InitGold() {
  UserManager* user = UserManager::GetInstance();
  oldGolds_ = user ? user->GetItemCount(ItemType::Golds) : 0;
  if (text_coin) text_coin->SetText(std::to_string(oldGolds_));
  UI_Manager* manager = UI_Manager::GetInstance();
  if (!manager) return;
  manager->RegisterRefreshEvent(
      gameObject(),
      [this](const std::string&) {
        UserManager* record = UserManager::GetInstance();
        int32_t now = record ? record->GetItemCount(ItemType::Golds) : oldGolds_;
        int32_t from = oldGolds_;
        // Updated before the count starts, so a second refresh during a count measures its gain
        // from the true balance. The running count is killed first, as two tweens would write to
        // the same label.
        oldGolds_ = now;
        if (!text_coin) return;
        engine::Tweens::Kill(text_coin.Get());
        // A rise from 100 to 129 is written at once, while 100 to 130 is counted. Spending gives a
        // negative difference and also takes this branch.
        if (now - from < kCoinCountFrom) {
          text_coin->SetText(std::to_string(now));
          return;
        }
        engine::Handle<engine::Text> label = text_coin;
        // The tween works on a shared float because it goes on after this callback has returned.
        // The label is held by a handle, as it may be destroyed during the count.
        auto shown = std::make_shared<float>(static_cast<float>(from));
        auto count = engine::Tweens::To([shown] { return *shown; },
                                        [shown, label](float v) {
                                          *shown = v;
                                          if (label) label->SetText(std::to_string(static_cast<int>(v)));
                                        },
                                        static_cast<float>(now), kCoinCountSeconds);
        count->SetEase(engine::Ease::Linear).SetDelay(kCoinCountDelay).SetTarget(text_coin.Get());
        // Writes the exact integer at the end, since a float cannot hold every large balance
        // exactly.
        count->OnComplete([label, now] {
          if (label) label->SetText(std::to_string(now));
        });
      },
      UI_Base_EventName::RefreshGolds);
}

void UIFormDrill::InitDrill() {
  if (!marrow_drill) return;
  marrow_drill->SetAnimation(0, "stand1", true);
  // The bar and the percentage are hung on slots of the animation, so they move with the drill.
  if (drill_bar) marrow_drill->AddSlotObject(drill_bar->gameObject(), "jindu");
  if (drill_text) marrow_drill->AddSlotObject(drill_text->gameObject(), "jindu_num");
}

void UIFormDrill::InitDrillBtn() {
  btn_marrow = AssetManager::GetInstance().InstantiateRdModule<MarrowGraphic_Extend>("drill_button");
  if (!btn_marrow) return;
  engine::Transform* t = btn_marrow->transform();
  // Parented to the start button where there is one, so it slides along when the button leaves and
  // returns.
  t->SetParent(btn_start ? btn_start->transform() : Window(), false);
  if (btn_marrow_locate) t->SetPosition(btn_marrow_locate->transform()->position());
  t->SetLocalScale({1, 1, 1});
  btn_marrow->SetAnimation(0, "stand_2", true);
  if (btn_marrow_text) btn_marrow->AddSlotObject(btn_marrow_text->gameObject(), "num");
  if (btn_marrow_DIGIT) btn_marrow->AddSlotObject(btn_marrow_DIGIT->gameObject(), "qidong");
}

// Only changes what is shown and leaves _fuelCount alone, so MoveAction can pass values from the
// middle of a drilling. The percentage is an integer division and rounds down: with a maximum of
// 30, a count of 20 shows 66%.
void UIFormDrill::SetFuelCount(int32_t count) {
  if (btn_marrow_text) btn_marrow_text->SetText(fmt::format("{}/{}", count, DrillSystem::MaxFuelCount));
  if (drill_bar) drill_bar->SetValue(static_cast<float>(count) / DrillSystem::MaxFuelCount);
  if (drill_text) drill_text->SetText(fmt::format("{}%", count * 100 / DrillSystem::MaxFuelCount));
}

// Gives the absolute row of the next chest. startIndex must be the list index of the first
// unbroken row, which counts as _curRow + 1: with _curRow 10, startIndex 4 and a chest at index 6,
// the result is 10 + 2 + 1 = 13. If the list holds no further chest, the model's answer is used.
int32_t UIFormDrill::GetNextChestRow(size_t startIndex) const {
  for (size_t a = startIndex; a < _brickTypeLayout.size(); ++a)
    for (int32_t code : _brickTypeLayout[a])
      if (DrillBase::GetBrickCoverType(code) == DrillBase::ChestCode)
        return _curRow + static_cast<int32_t>(a - startIndex) + 1;
  return DrillSystem::GetInstance()->GetNextChestRow();
}

// The labels, the slider and the card marks are all derived from the row, so changing _curRow
// during a drilling goes through here.
void UIFormDrill::SetCurrentRow(int32_t row) {
  _curRow = row;
  if (Text_depth) Text_depth->SetText(Feet(_curRow + 1));
  if (card_collect) card_collect->SetValue(static_cast<float>(std::min(_curRow, MaxCardPoint)) / MaxCardPoint);
  if (Shown(card_collect.Get())) UpdateCardMarks();
}

// Searches again only once the known chest row is reached; until then just the distance shrinks.
// The search starts six rows before the next one to push, but not below 0, so _nextPushedRow must
// be up to date before the call.
void UIFormDrill::SetNextChestRow() {
  if (_curRow >= _nextChestRow) _nextChestRow = GetNextChestRow(static_cast<size_t>(std::max(0, _nextPushedRow - 6)));
  if (Text_nextReward) Text_nextReward->SetText(Feet(_nextChestRow - _curRow));
}

// Fills the hidden board with the new group and then slides it in. _curIndex changes at once,
// while _collectBoard still names the old board until the slide ends.
void UIFormDrill::ShowStage(int32_t stage, bool left, bool isSetTouchEnable) {
  _curIndex = stage;
  if (const auto* group = GroupAt(stage); group && _reserveCollectBoard)
    _reserveCollectBoard->InitCollectionBoard(*group, stage);
  ShiftCollection(left, isSetTouchEnable);
}

// The left flag gives the direction the boards move in. With a width of 400 and left set, shift is
// -400: the reserve board starts 600 to the right of the shown one and both move by -600, so it
// ends where the shown board was. isSetTouchEnable must be false when the caller has switched
// input off for longer, or the end of the slide would switch it on too early.
void UIFormDrill::ShiftCollection(bool left, bool isSetTouchEnable) {
  if (!_collectBoard || !_reserveCollectBoard) return;
  auto* rect = _reserveCollectBoard->GetComponent<engine::RectTransform>();
  float w = rect ? rect->sizeDelta().x : 0;
  engine::Vec3 shift{left ? -w : w, 0, 0};
  engine::Transform* shown = _collectBoard->transform();
  engine::Transform* reserve = _reserveCollectBoard->transform();
  reserve->SetLocalPosition(shown->localPosition() - shift * 1.5f);
  if (isSetTouchEnable) SetTouchEnable(false);
  auto* shownGroup = _collectBoard->GetComponent<engine::CanvasGroup>();
  auto* reserveGroup = _reserveCollectBoard->GetComponent<engine::CanvasGroup>();
  if (shownGroup) shownGroup->SetAlpha(1);
  if (reserveGroup) reserveGroup->SetAlpha(0);
  auto move = [&](engine::Transform* board) {
    engine::Tweens::Move(board, board->localPosition() + shift * 1.5f, kBoardSwapSeconds, engine::Space::Local)
        ->SetEase(engine::Ease::InOutSine)
        .SetTarget(board);
  };
  move(shown);
  move(reserve);
  if (shownGroup) engine::Tweens::Fade(shownGroup, 0, kBoardSwapSeconds)->SetTarget(shown);
  if (reserveGroup) engine::Tweens::Fade(reserveGroup, 1, kBoardSwapSeconds)->SetTarget(reserve);
  engine::Tweens::DelayedCall(kBoardSwapSeconds, [this, isSetTouchEnable] {
    // After the swap _collectBoard is again the visible one, which the piece's flight and the icon
    // animations depend on.
    std::swap(_collectBoard, _reserveCollectBoard);
    if (isSetTouchEnable) SetTouchEnable(true);
  })->SetTarget(this);
}

// Works on the whole root group at once and keeps no count, so the last call wins over earlier
// ones.
void UIFormDrill::SetTouchEnable(bool enable) {
  if (root) root->SetBlocksRaycasts(enable);
}

void UIFormDrill::OnStartClick() {
  if (btn_marrow && btn_marrow->SetAnimation(0, "click2", false)) btn_marrow->AddAnimation(0, "stand_2", true);
  PlaySound("sounds/btn_click");
  DrillSystem* drill = DrillSystem::GetInstance();
  // Settles the whole outcome before anything moves. The animation only follows this plan, so the
  // members taken from it below must not change until the drilling has ended.
  plan = drill->StartDrill();
  // No rows can be drilled, so the player is sent to a level instead. The level id is capped at
  // the last existing one, and it is 1 without a user.
  if (plan.drill <= 0) {
    UserManager* user = UserManager::GetInstance();
    int32_t top = user ? user->GetTopLevelId() : 1;
    LevelEntry::OpenStandby(std::min(top, LevelManager::MAX_LEVEL_COUNT));
    drill->SaveData();
    return;
  }
  CollectData::TrackDrill("click_drill_button,1");
  SetTouchEnable(false);
  ShowUIExceptLBExit();
  int32_t stage = drill->GetCurrentStage();
  // The board goes to the group the chest's piece belongs to, before the drilling shows it.
  if (plan.pieceId >= 0) {
    const auto& order = DrillSystem::GetCollectGroupOrder();
    // A piece id holds the group in its tens and the piece in its last digit: 32 is piece 2 of
    // group 3. If the group is not in the order, the current stage stays.
    auto at = std::find(order.begin(), order.end(), plan.pieceId / 10);
    if (at != order.end()) stage = static_cast<int32_t>(at - order.begin());
  }
  // Passes false for touch, because input has to stay off until the drilling and its reward are
  // over.
  if (stage != _curIndex) ShowStage(stage, stage < _curIndex, false);
  _collectedId = plan.pieceId;
  // A chest without a piece pays out items; EndMove uses this to choose between the two kinds of
  // reward.
  _isGiftRewardGold = plan.reachesChest && plan.pieceId < 0;
  StartAnimation();
  int32_t rows = plan.drill;
  engine::Tweens::DelayedCall(kStartDelay, [this, rows] { StartAutoDrill(rows); })->SetTarget(this);
  drill->SaveData();
}

// Records where the wall, the row and the fuel start, because MoveAction works out each
// intermediate value from these. They have to be set before DrillMove starts the tweens.
void UIFormDrill::StartAutoDrill(int32_t drill) {
  DrillSystem* model = DrillSystem::GetInstance();
  _layoutStartPositionY = _layout ? _layout->transform()->localPosition().y : 0;
  _chestBrick.Reset();
  _layoutMoveDeltaY = static_cast<float>(drill) * BrickNode::BrickRealityHeight;
  _autoDrillRowEnd = _curRow + drill;
  _fuelStart = static_cast<float>(_fuelCount);
  // Rounds up, so a started unit of fuel is paid in full: at 3 rows per unit, 6 rows cost 2 and 7
  // rows cost (7 + 3 - 1) / 3 = 3.
  int32_t cost = (drill + _brickRow2fuelRate - 1) / _brickRow2fuelRate;
  _fuelChangeDelta = -static_cast<float>(cost);
  model->Drill(drill, _brickTypeLayout);
  DrillMove(drill);
  // Taken from the model after its Drill call. The display does not jump, since it runs from
  // _fuelStart until EndMove shows this number.
  _fuelCount = model->GetFuelCount();
  _addTotalDrillRow += drill;
}

// Runs two tweens side by side in one sequence: the wall's height and the background's speed. For
// 4 rows that is a wait of 0.35 s, 0.6 s of travel and then EndMove. From 4 rows on the background
// reaches the higher speed, and both tweens follow the curve if there is one.
void UIFormDrill::DrillMove(int32_t drill) {
  float seconds = TravelSeconds(drill);
  bool eased = drill >= 4 && ancu;
  // Shared, because the tween reads and writes it long after this method has returned.
  auto y = std::make_shared<float>(_layoutStartPositionY);
  auto travel = engine::Tweens::To([y] { return *y; },
                                   [this, y](float v) {
                                     *y = v;
                                     MoveAction(v);
                                   },
                                   _layoutStartPositionY + _layoutMoveDeltaY, seconds);
  auto speed = std::make_shared<float>(kSpeedStart);
  auto scroll = engine::Tweens::To([speed] { return *speed; },
                                   [this, speed](float v) {
                                     *speed = v;
                                     // The tween drives the speed, so each update adds speed times
                                     // frame time to the offset: at -0.5 and a frame of 0.02 s it
                                     // changes by -0.01.
                                     SetScrollOffset(offset + engine::Time::deltaTime() * v);
                                   },
                                   drill >= 4 ? kSpeedLong : kSpeedShort, seconds);
  if (eased) {
    travel->SetEase(ancu);
    scroll->SetEase(ancu);
  } else {
    travel->SetEase(engine::Ease::Linear);
    scroll->SetEase(engine::Ease::Linear);
  }
  auto sequence = engine::Tweens::NewSequence();
  sequence->AppendInterval(kMoveDelay);
  sequence->AppendCallback([this, drill] {
    // The delays are handed to the layout just before the travel, so they are in place when the
    // first row breaks.
    _delayTimeVec = BreakDelays(drill);
    if (_layout) _layout->SetDelayTime(_delayTimeVec);
  });
  sequence->Append(travel);
  sequence->Join(scroll);
  sequence->AppendCallback([this] { EndMove(); });
  sequence->SetTarget(this);
}

// Called on each update of the travel tween with the wall's new height. p is the share of the way
// done, taken as 1 when there is no distance, which avoids a division by zero. Fuel is cut to a
// whole number: from 50 with a cost of 3, halfway gives 48.5 and shows 48.
void UIFormDrill::MoveAction(float y) {
  float p = _layoutMoveDeltaY > 0 ? (y - _layoutStartPositionY) / _layoutMoveDeltaY : 1;
  SetFuelCount(static_cast<int32_t>(_fuelStart + _fuelChangeDelta * p));
  if (!_layout) return;
  // All planned rows are counted, so the wall only moves on to its final height. Going on with the
  // row check could count rows beyond the plan.
  if (_curRow >= _autoDrillRowEnd) {
    engine::Vec3 at = _layout->transform()->localPosition();
    _layout->transform()->SetLocalPosition({at.x, y, 0});
    return;
  }
  // True means that another row was reached, and each call advances by one row at most.
  // _chestBrick is passed along for the chest; EndMove looks there to see whether one was met.
  if (!_layout->SetPositionWithCheckY(y, Window(), _chestBrick, false)) return;
  VibrateUtil::Haptic(engine::HapticKind::Selection, 0);
  SetCurrentRow(_curRow + 1);
  // Each broken row brings in one new row, as long as the list has any left. This comes before
  // SetNextChestRow, whose search starts from _nextPushedRow.
  if (_nextPushedRow < static_cast<int32_t>(_brickTypeLayout.size())) {
    _layout->PushBackRow(_brickTypeLayout[static_cast<size_t>(_nextPushedRow)], _layout.Get());
    ++_nextPushedRow;
  }
  SetNextChestRow();
}

void UIFormDrill::EndMove() {
  DrillSystem* drill = DrillSystem::GetInstance();
  drill->SetScrollOffSetY(offset);
  // Replaces the interpolated number by the model's exact fuel count.
  SetFuelCount(_fuelCount);
  size_t keep = static_cast<size_t>(_brickRowMax);
  // Keeps the list from growing without end. It is cut in larger steps, not after each drill: with
  // 8 rows to keep and a surplus of 20, nothing happens at 27 rows, and 28 are cut to the last 8.
  // The index then has to equal the new size, or MoveAction would push wrong rows.
  if (_brickTypeLayout.size() >= keep + ClearBrokenLayoutMaxRow) {
    _brickTypeLayout.erase(_brickTypeLayout.begin(),
                           _brickTypeLayout.end() - static_cast<std::ptrdiff_t>(keep));
    _nextPushedRow = _brickRowMax;
  }
  BrickNode* chest = _chestBrick.Get();
  _chestBrick.Reset();
  // Without a chest the turn is over here. With one, input stays off until the reward's own path
  // ends.
  if (!chest) {
    SetTouchEnable(true);
    ShowUIExceptLBEnter();
    StopAnimation();
    return;
  }
  // Columns count from 1, the delays from 0. The chest opens with its column's delay: in column 1
  // after a 3-row drill that is 0.4 s. A column outside the list gets no delay.
  size_t column = static_cast<size_t>(chest->GetCol() - 1);
  float delay = column < _delayTimeVec.size() ? _delayTimeVec[column] : 0;
  engine::Handle<BrickNode> opened(chest);
  chest->TryOpenChest(
      delay,
      [this, opened] {
        StopAnimation();
        // The flight starts at the chest, given in the window's local space. The handle is tested
        // because the brick may be gone by then.
        if (_collectedId >= 0 && opened) GiftReward(Window()->InverseTransformPoint(opened->transform()->position()));
      },
      [this] {
        if (_isGiftRewardGold) GiftItemReward();
      });
}

void UIFormDrill::GiftItemReward() {
  SetTouchEnable(true);
  ShowUIExceptLBEnter();
  GetRewardToItemGet(0);
}

// The rewards were granted when the drilling started: the window only shows them.
void UIFormDrill::GetRewardToItemGet(int32_t index) {
  // Index 0 selects the chest's items, other values the reward of the completed group. An empty
  // list opens no window.
  const ItemPairs& items = index == 0 ? plan.chestItems : plan.groupReward;
  if (items.empty()) return;
  auto* window = UI_ManagerEx::PopUpForm<UIFormItemGet>(UI_Manager::GetInstance());
  if (!window) {
    ShowLog(" no reward window: the reward was granted already");
    return;
  }
  if (coin_location) window->Coin_Location(coin_location.Get());
  window->Cdy(0.15f);
  window->InitWithItem(items, IUIFormItemGet::CoinsSource::eDrill, false, false, -1, true);
}

void UIFormDrill::Later(float seconds, std::function<void()> call) {
  // On the window, so that closing it stops what is left of a sequence.
  engine::Tweens::DelayedCall(seconds, std::move(call))->SetTarget(this);
}

// Creates a light that plays its animation once and does not remove itself: the caller has to
// destroy it. Returns null if the module cannot be created, so callers test the result.
MarrowGraphic_Extend* UIFormDrill::ChestLight(engine::Vec3 at, int siblingIndex, const char* animation) {
  auto* light = AssetManager::GetInstance().InstantiateRdModule<MarrowGraphic_Extend>("drill_giftbox");
  if (!light) return nullptr;
  engine::Transform* t = light->transform();
  t->SetParent(Window(), false);
  t->SetSiblingIndex(siblingIndex);
  t->SetLocalPosition(at);
  t->SetLocalScale({1, 1, 1});
  light->SetAnimation(0, animation, false);
  return light;
}

// Flies the found piece from the chest to a middle point and then to its icon. Counted from the
// call, it grows at the chest from 0.2 to 0.8 s, follows the curve until 1.5 s, rests there until
// 2.5 s and reaches the icon at 3.1 s, where PieceArrived takes over. The times in the nested
// calls depend on each other, so a change to one means adjusting the rest.
void UIFormDrill::GiftReward(engine::Vec3 s) {
  s = Flat(s);
  int32_t g = _collectedId / 10, i = _collectedId % 10;
  const auto& order = DrillSystem::GetCollectGroupOrder();
  auto at = std::find(order.begin(), order.end(), g);
  const RDDrillData::GroupData* group = at == order.end() ? nullptr : GroupAt(static_cast<int32_t>(at - order.begin()));
  engine::Image* icon = _collectBoard ? _collectBoard->Icon(i) : nullptr;
  // If the piece cannot be shown, the flight is skipped but PieceShown still runs, because it
  // gives back input and pays out a completed group.
  if (!group || static_cast<size_t>(i) >= group->collectionDatas.size() || !icon) {
    PieceShown(g);
    return;
  }
  const RDDrillData::Collection& piece = group->collectionDatas[static_cast<size_t>(i)];
  engine::Transform* window = Window();
  engine::Vec3 e = Flat(window->InverseTransformPoint(icon->transform()->position()));
  // Without a middle point the piece stays over the chest until it leaves for the icon.
  engine::Vec3 m = fly_locate ? Flat(window->InverseTransformPoint(fly_locate->transform()->position())) : s;
  config.clear();
  // The control point lies halfway across at the target's height, so the path bends early and
  // levels out: from (0, 0) to (200, 300) it is (100, 300). The points are kept in a member, since
  // the tweens read them 0.2 s later.
  Tools::GetBezier(config, kFlightPoints, {s, {(s.x + m.x) / 2, m.y, 0}, m});
  engine::Image* made = NewImage("treasure", window, piece.collectionAni.Get());
  made->transform()->SetLocalPosition(s);
  // Starts with no size and fully transparent; the sequence below grows it and fades it in.
  made->transform()->SetLocalScale({0, 0, 1});
  made->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
  engine::Handle<engine::Image> treasure(made);
  Later(0.2f, [this, treasure, s, m, e] {
    engine::Handle<MarrowGraphic_Extend> glow(ChestLight(s, 9999, "light2"));
    if (!treasure) return;
    engine::Transform* t = treasure->transform();
    auto fly = engine::Tweens::NewSequence();
    fly->Append(engine::Tweens::Scale(t, 1, 0.6f));
    fly->Join(engine::Tweens::Fade(treasure->GetComponent<engine::CanvasGroup>(), 1, 0.6f));
    fly->Append(engine::Tweens::Path(t, config, 0.7f, engine::PathType::Linear, engine::Space::Local, 10));
    fly->Join(engine::Tweens::Scale(t, 1.3f, 0.7f));
    if (glow)
      fly->Join(engine::Tweens::Path(glow->transform(), config, 0.7f, engine::PathType::Linear, engine::Space::Local, 10));
    fly->SetTarget(t);
    // Counted from inside the first call, so this runs at 1.4 s, just before the treasure reaches
    // the middle point.
    Later(1.2f, [this, treasure, m] {
      if (treasure) treasure->transform()->SetSiblingIndex(10000);
      PlaySound("sounds/drill_collected_show");
      engine::Handle<MarrowGraphic_Extend> shine(ChestLight(m, 1000, "light"));
      auto entry = shine ? shine->GetCurrent(0) : nullptr;
      if (entry) entry->onComplete().Add([shine](engine::TrackEntry&) {
        if (shine) engine::Destroy(shine->gameObject());
      });
    });
    // One second after the path the first light goes to the icon and out.
    Later(0.6f + 0.7f + 1.0f, [glow, e] {
      if (!glow) return;
      engine::Tweens::Move(glow->transform(), e, 0.6f, engine::Space::Local)
          ->SetEase(engine::Ease::InOutSine)
          .OnComplete([glow] {
            if (glow) engine::Destroy(glow->gameObject());
          });
    });
  });
  // The piece is captured by value, so the later steps do not depend on the group data staying in
  // place.
  Later(2.5f, [this, treasure, e, i, g, piece] {
    if (!treasure) return;
    engine::Transform* t = treasure->transform();
    auto arrive = engine::Tweens::NewSequence();
    arrive->Append(engine::Tweens::Move(t, e, 0.6f, engine::Space::Local));
    arrive->Join(engine::Tweens::Scale(t, 1, 0.6f));
    arrive->AppendCallback([this, treasure, e, i, g, piece] { PieceArrived(treasure, e, i, g, piece); });
    arrive->SetEase(engine::Ease::InOutSine);
    arrive->SetTarget(t);
  });
}

void UIFormDrill::PieceArrived(engine::Handle<engine::Image> treasure, engine::Vec3 e, int32_t i, int32_t g,
                               const RDDrillData::Collection& piece) {
  // The shadow at the icon's place fades in under the burst, before the board itself is redrawn.
  if (engine::Image* shadow = _collectBoard ? _collectBoard->AddShadow(i, 1) : nullptr) {
    auto* group = shadow->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    engine::Tweens::Fade(group, 1, 0.3f)->SetTarget(shadow);
  }
  PlaySound("sounds/drill_collected_get");
  if (CCParticle* burst = CCParticle::Create("coin_get")) {
    burst->transform()->SetParent(Window(), false);
    burst->transform()->SetSiblingIndex(100000);
    burst->transform()->SetLocalPosition(e);
  }
  engine::Handle<MarrowGraphic_Extend> light(ChestLight(e, 100000, "light3"));
  if (light) {
    // The picture hangs in a slot of the light and moves with its animation. The piece's own
    // offset is subtracted from its height to line it up.
    engine::Image* shown = NewImage("treasure2", light->transform(), piece.collectionAni.Get());
    shown->transform()->SetLocalPosition({0, -static_cast<float>(piece.offsetY), 0});
    shown->transform()->SetLocalScale({1, 1, 1});
    light->AddSlotObject(shown->gameObject(), "collection", false);
  }
  // Redraws the board first, so that the piece is already on it when the flying picture and the
  // light are removed.
  auto done = [this, treasure, light, g] {
    if (const auto* group = GroupAt(_curIndex); group && _collectBoard) _collectBoard->InitCollectionBoard(*group, _curIndex);
    if (treasure) engine::Destroy(treasure->gameObject());
    if (light) engine::Destroy(light->gameObject());
    PieceShown(g);
  };
  auto entry = light ? light->GetCurrent(0) : nullptr;
  // Without a light there is no animation end to wait for. Finishing at once keeps the window from
  // staying locked.
  if (!entry) {
    done();
    return;
  }
  entry->onComplete().Add([done](engine::TrackEntry&) { done(); });
}

// Last step of a piece's reward. If this piece did not complete its group, input returns at once;
// otherwise it stays off while the icons bounce one after another and the group's reward is paid.
void UIFormDrill::PieceShown(int32_t g) {
  if (plan.completedGroup != g) {
    ShowUIExceptLBEnter();
    SetTouchEnable(true);
    return;
  }
  CollectData::TrackDrill(fmt::format("collect_drill,{}", g));
  for (int k = 0; k < DrillCollection::kPieces; ++k)
    Later(k * kIconStepSeconds + 0.5f, [this, k] {
      engine::Image* icon = _collectBoard ? _collectBoard->Icon(k) : nullptr;
      if (auto* bounce = icon ? icon->GetComponent<UI_Base>() : nullptr) bounce->RunEnterAction(false);
      PlaySound(fmt::format("sounds/drill_all_collected{}", k + 1));
    });
  // One second after the start time of the icon with k = 4, so its bounce can be seen before the
  // reward window opens.
  Later(4 * kIconStepSeconds + 1.5f, [this, g] {
    GetRewardToItemGet(g);
    DrillSystem* drill = DrillSystem::GetInstance();
    drill->SetCollectionReward(g);
    // Read after SetCollectionReward, so that a stage change caused by it is shown.
    int32_t stage = drill->GetCurrentStage();
    if (stage != _curIndex) ShowStage(stage, true, true);
    ShowUIExceptLBEnter();
    SetTouchEnable(true);
  });
}

// Moves the start button away by a fixed distance from where it stands. Since the move is
// relative, each call needs exactly one ShowUIExceptLBEnter afterwards, or the button drifts.
void UIFormDrill::ShowUIExceptLBExit() {
  auto* rect = btn_start ? btn_start->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  engine::Tweens::MoveAnchored(rect, engine::Axis::Y, rect->anchoredPosition().y - kButtonSlide, 0.2f)
      ->SetEase(engine::Ease::InOutSine)
      .SetDelay(0.2f)
      .SetTarget(rect);
}

void UIFormDrill::ShowUIExceptLBEnter() {
  auto* rect = btn_start ? btn_start->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  // Finishes a slide that is still running before the way back is measured. With a slide of 300
  // caught at -150, the button would otherwise return to 150 instead of 0.
  engine::Tweens::Complete(rect);
  engine::Tweens::MoveAnchored(rect, engine::Axis::Y, rect->anchoredPosition().y + kButtonSlide, 0.2f)
      ->SetEase(engine::Ease::InOutSine)
      .SetTarget(rect);
}

void UIFormDrill::StartAnimation() {
  if (!marrow_drill) return;
  auto entry = marrow_drill->SetAnimation(0, "trans1", false);
  marrow_drill->AddAnimation(0, "stand2", true);
  engine::Handle<UIFormDrill> self(this);
  // Light and sound wait for the end of the start-up animation. The handle covers a window closed
  // in the meantime, and without an animation entry they start right away.
  auto lit = [self] {
    if (!self || !self->marrow_drill) return;
    if (CCParticle* light = CCParticle::Create("light")) {
      self->marrow_drill->AddSlotObject(light->gameObject(), "light", false);
      light->transform()->SetLocalPosition({0, 0, 0});
    }
    if (auto* sound = self->marrow_drill->GetComponent<engine::AudioSource>()) {
      UserManager* user = UserManager::GetInstance();
      // The user's volume is scaled by the global one and set on each start, so a changed setting
      // counts from the next drill. Without a user the factor is 1.
      sound->SetVolume((user ? user->SoundVolume() : 1) * GameData::Volume);
      sound->Play();
    }
  };
  if (entry)
    entry->onComplete().Add([lit](engine::TrackEntry&) { lit(); });
  else
    lit();
}

// Undoes StartAnimation: the drill runs down into its idle loop, and the light and the sound end.
// It is safe to call when no light was attached or no audio source exists.
void UIFormDrill::StopAnimation() {
  if (!marrow_drill) return;
  if (marrow_drill->SetAnimation(0, "trans2", false)) marrow_drill->AddAnimation(0, "stand1", true);
  marrow_drill->RemoveSlotObjects("light");
  if (auto* sound = marrow_drill->GetComponent<engine::AudioSource>()) sound->Stop();
}

}  // namespace qb
