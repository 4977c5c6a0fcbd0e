/*
 * Binds the panel's widgets to the running game and defers the typed values until the panel
 * closes. Init hooks the widgets that Deserialize found; an edit puts its GoldFingerArg into
 * hasChanges, and OnClose hands the entries to SwithGoldFingerArg, which reads the text as it
 * stands at that moment. Buttons and toggles act on the game directly; the autoattack toggle does
 * both, setting its flag at once and queuing the shot. The helpers look up the play layer and the
 * booster bar anew on each use, so the panel holds no pointer to them.
 */
#include "screens/developer/UIFormGoldFinger.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <utility>

#include "board/chooser/AutoAttackLogic.h"
#include "board/rules/GamePlayConfig.h"
#include "board/turn/BoardContext.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "play/GameLayer.h"
#include "play/control/GameControl.h"
#include "screens/hud/Item_di.h"
#include "screens/hud/UIFormGame.h"
#include "screens/seams/IScreensDrillSystem.h"
#include "services/data/GameData.h"
#include "services/record/UserManager.h"

namespace qb {

namespace {
using Arg = UIFormGoldFinger::GoldFingerArg;

GameLayer* PlayLayer() {
  GameControl* control = GameControl::instance();
  return control ? control->layer.Get() : nullptr;
}

// Null when there is no play layer or when its HUD is not a UIFormGame, so callers must test the
// result.
Item_di* PropBar() {
  GameLayer* layer = PlayLayer();
  auto* hud = layer ? dynamic_cast<UIFormGame*>(layer->GameHud()) : nullptr;
  return hud ? hud->item_di.Get() : nullptr;
}

void AddItems(ItemType type, int32_t count, bool refreshProps) {
  if (UserManager* record = UserManager::GetInstance()) record->AddItemCount(type, count, refreshProps, true, false);
}
}  // namespace

void UIFormGoldFinger::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormGoldFinger:]{}", content); }

void UIFormGoldFinger::ClearUIComponents() {
  for (auto* field : {&gold, &goto_level, &top, &preprops, &props, &stepup, &stepdown}) field->Reset();
  for (auto* button : {&last, &next, &replay, &btn_close, &FullGas}) button->Reset();
  for (auto* toggle : {&onestep_toggle, &onetarget, &bomb_toggle, &rocket, &unlock_all, &autoattack}) toggle->Reset();
}

void UIFormGoldFinger::Deserialize(const engine::Fields& fields) {
  const std::pair<const char*, engine::Handle<engine::InputField>*> inputs[] = {
      {"gold", &gold}, {"goto_level", &goto_level}, {"top", &top}, {"preprops", &preprops},
      {"props", &props}, {"stepup", &stepup}, {"stepdown", &stepdown}};
  for (const auto& [name, field] : inputs) *field = fields.ComponentRef<engine::InputField>(name);
  const std::pair<const char*, engine::Handle<engine::Button>*> buttons[] = {
      {"last", &last}, {"next", &next}, {"replay", &replay}, {"btn_close", &btn_close}, {"FullGas", &FullGas}};
  for (const auto& [name, button] : buttons) *button = fields.ComponentRef<engine::Button>(name);
  const std::pair<const char*, engine::Handle<engine::Toggle>*> toggles[] = {
      {"onestep_toggle", &onestep_toggle}, {"onetarget", &onetarget}, {"bomb_toggle", &bomb_toggle},
      {"rocket", &rocket}, {"unlock_all", &unlock_all}, {"autoattack", &autoattack}};
  for (const auto& [name, toggle] : toggles) *toggle = fields.ComponentRef<engine::Toggle>(name);
}

void UIFormGoldFinger::Init() {
  BindFields();
  BindButtons();
  BindToggles();
}

// Keeps hasChanges free of duplicates. If typing 150 reports 1, 15 and 150 in turn, AddGold is
// stored once and 150 is added on closing, not 166.
void UIFormGoldFinger::Queue(GoldFingerArg arg) {
  if (std::find(hasChanges.begin(), hasChanges.end(), arg) == hasChanges.end()) hasChanges.push_back(arg);
}

// AutoAttackEnable has no text field and falls to the default; SwithGoldFingerArg deals with it
// before asking here.
engine::InputField* UIFormGoldFinger::FieldOf(GoldFingerArg arg) const {
  switch (arg) {
    case Arg::AddGold: return gold.Get();
    case Arg::GotoLevel: return goto_level.Get();
    case Arg::TopLevel: return top.Get();
    case Arg::AddPreProps: return preprops.Get();
    case Arg::AddProps: return props.Get();
    case Arg::StepUp: return stepup.Get();
    case Arg::StepDown: return stepdown.Get();
    default: return nullptr;
  }
}

void UIFormGoldFinger::BindFields() {
  // The listener captures arg by value because the loop variable is gone when the event fires.
  for (Arg arg : {Arg::AddGold, Arg::GotoLevel, Arg::TopLevel, Arg::AddPreProps, Arg::AddProps, Arg::StepUp, Arg::StepDown})
    if (engine::InputField* field = FieldOf(arg)) field->onValueChanged().Add([this, arg](const std::string&) { Queue(arg); });
}

void UIFormGoldFinger::BindButtons() {
  auto bind = [](engine::Handle<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick().Add(std::move(action));
  };
  bind(last, [] { if (GameControl* control = GameControl::instance()) control->LaseLevel(); });
  bind(next, [] { if (GameControl* control = GameControl::instance()) control->NextLevel(); });
  bind(replay, [] { if (GameControl* control = GameControl::instance()) control->Replay(); });
  bind(btn_close, [this] { Close(true); });
  bind(FullGas, [] { if (IScreensDrillSystem* drill = IScreensDrillSystem::Get()) drill->SetFuelCount(kFullGas); });
}

void UIFormGoldFinger::BindToggles() {
  auto bind = [](engine::Handle<engine::Toggle>& toggle, bool current, std::function<void(bool)> action) {
    if (!toggle) return;
    // The current setting is put in without a notification and before the listener is added, so
    // opening the panel shows the switches without acting on them; a notified autoattack, say,
    // would queue a shot.
    toggle->SetIsOnWithoutNotify(current);
    toggle->onValueChanged().Add(std::move(action));
  };
  // With a controller the change goes through OneStep; without one the static switch is written
  // directly, so the choice is not lost.
  bind(onestep_toggle, GameControl::enableOneStep, [](bool on) {
    if (GameControl* control = GameControl::instance())
      control->OneStep(on);
    else
      GameControl::enableOneStep = on;
  });
  bind(onetarget, GameControl::enableOneTarget, [](bool on) { GameControl::enableOneTarget = on; });
  bind(bomb_toggle, GameControl::useInfiniteBombProp, [](bool on) { GameControl::useInfiniteBombProp = on; });
  bind(rocket, GameControl::useInfiniteRocketProp, [](bool on) { GameControl::useInfiniteRocketProp = on; });
  bind(unlock_all, GameControl::useInfiniteUnLockAllProp, [](bool on) {
    GameControl::useInfiniteUnLockAllProp = on;
    if (Item_di* bar = PropBar()) bar->UnLockAllProp(on);
  });
  bind(autoattack, GamePlayConfig::attack.enable, [this](bool on) {
    GamePlayConfig::attack.enable = on;
    // Switching on and off again leaves the entry queued; AutoAttack then reads the flag as false
    // and returns.
    Queue(Arg::AutoAttackEnable);
  });
}

void UIFormGoldFinger::OnClose() {
  UI_WindowBase::OnClose();
  for (Arg arg : hasChanges) SwithGoldFingerArg(arg);
  hasChanges.clear();
}

// from_chars reads an optional minus and digits, but no leading space or plus sign. "12" gives 12
// and "-5" gives -5; "12a" stops before the end and "3000000000" is out of range for int32_t, so
// both give none, as does an empty text.
std::optional<int32_t> UIFormGoldFinger::WholeNumber(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

void UIFormGoldFinger::SwithGoldFingerArg(GoldFingerArg arg) {
  // Handled first: this kind has no field, and the number check below would reject it.
  if (arg == Arg::AutoAttackEnable) {
    AutoAttack();
    return;
  }
  engine::InputField* field = FieldOf(arg);
  std::optional<int32_t> n = field ? WholeNumber(field->text()) : std::nullopt;
  if (!n) {
    ShowLog(fmt::format("change {} not applied: \"{}\" is no whole number", static_cast<int>(arg), field ? field->text() : ""));
    return;
  }
  GameLayer* layer = PlayLayer();
  switch (arg) {
    case Arg::AddGold:
      if (UserManager* record = UserManager::GetInstance()) record->AddItemCount(ItemType::Golds, *n, false, true, true);
      break;
    case Arg::GotoLevel:
      // Written before the controller is called, and also when there is no controller, so the
      // chosen level stays in GameData.
      GameData::currentLevelId = *n;
      if (GameControl* control = GameControl::instance()) control->GotoLevel(*n);
      break;
    case Arg::TopLevel:
      if (UserManager* record = UserManager::GetInstance()) record->SetTopLevelId(*n);
      break;
    case Arg::AddProps:
      AddItems(ItemType::VortexBall, *n, false);
      AddItems(ItemType::AddThreeBall, *n, false);
      AddItems(ItemType::LightingBall, *n, false);
      // Of the four additions this last one alone passes refreshProps as true, after the other
      // three counts have been added.
      AddItems(ItemType::ColourfulBall, *n, true);
      break;
    case Arg::StepUp:
      if (layer) layer->AddRemainingbubble(*n, false);
      break;
    case Arg::StepDown:
      // The turn keeps the count at 0 or above.
      if (layer) layer->AddRemainingbubble(-*n, false);
      break;
    default:
      // The pre-level boosters field queues like the others; nothing is defined for it.
      ShowLog("pre-level boosters: nothing to apply");
      break;
  }
}

// Attempts one shot, provided the toggle is still on and the board has its produceBubbleAI. If
// Attack returns kNoAngle, the turn's AutoAttackReplay is called next.
void UIFormGoldFinger::AutoAttack() {
  GameLayer* layer = PlayLayer();
  BoardContext* board = layer ? layer->Board() : nullptr;
  if (!GamePlayConfig::attack.enable || !board || !board->produceBubbleAI()) return;
  if (AutoAttackLogic::Attack(*board) == AutoAttackLogic::kNoAngle) layer->Turn().AutoAttackReplay();
}

}  // namespace qb
