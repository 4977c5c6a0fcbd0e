/*
 * Fills the level-start window in one pass and wires its buttons, timers and refresh events.
 * Deserialize binds the widgets, then InitWith stores the level and runs the set-up steps, whose
 * order matters because the sign-in board is shown first and hidden again if an event board takes
 * its place. The event steps read IStandbyEvents and are reached only with a network. Handlers
 * that fire later hold copies of board handles or look their services up again, except the play
 * button's, which calls back into the window.
 */
#include "screens/levelstart/UIFormStandby.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/model/LevelMeta.h"
#include "board/pack/LevelManager.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "corelib/window/UI_Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/levelend/DifficultyLook.h"
#include "screens/levelstart/IStandbyEvents.h"
#include "screens/levelstart/Player_list.h"
#include "screens/shell/CustomSceneManager.h"
#include "screens/shell/Timer.h"
#include "screens/shell/UIFormTips.h"
#include "services/data/GameData.h"
#include "services/net/NetworkLogic.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/sdk/VantSdk.h"

namespace qb {

namespace {

constexpr int kRaceRows = 5;

// A layout text with one "{0}" filled with a number; a text without it is left as it is.
std::string Filled(const std::string& format, int64_t value) {
  // The format comes from the layout, so fmt can check it only at run time. "Level {0}" with 12
  // gives "Level 12"; a malformed one such as "Level {" throws and is returned unchanged.
  try {
    return fmt::format(fmt::runtime(format), value);
  } catch (const fmt::format_error&) {
    return format;
  }
}

}  // namespace

void UIFormStandby::Deserialize(const engine::Fields& fields) {
  fields.Read("titleMaterialPresets", titleMaterialPresets);
  // The position in the list is what ties a sprite to its difficulty, and an entry that is not an
  // object takes up no position.
  if (fields.Has("boardNormalSprites"))
    for (const auto& entry : fields.Json().at("boardNormalSprites"))
      if (entry.is_object()) boardNormalSprites.emplace_back(entry.value("atlas", ""), entry.value("sprite", ""));
  ui_board_normal = fields.ComponentRef<engine::Image>("ui_board_normal");
  const std::array<const char*, 3> titles{"img_title_normal", "img_title_hard", "img_title_exhard"};
  for (size_t i = 0; i < titles.size(); ++i) img_title[i] = fields.ObjectRef(titles[i]);
  level_title = fields.ComponentRef<engine::Text>("level_title");
  step_desc = fields.ComponentRef<engine::Text>("step_desc");
  btn_play = fields.ComponentRef<engine::Button>("btn_play");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  for (size_t i = 0; i < star.size(); ++i) {
    star[i] = fields.ObjectRef("star_" + std::to_string(i + 1));
    star_grey[i] = fields.ObjectRef("star_grey_" + std::to_string(i + 1));
  }
  savelogin_board = fields.ObjectRef("savelogin_board");
  fastrace_board = fields.ObjectRef("fastrace_board");
  text_countdown = fields.ComponentRef<Timer>("text_countdown");
  fields.Read("player_list", player_list);
  Space_drill_board = fields.ObjectRef("Space_drill_board");
  Space_drill_board_full = fields.ObjectRef("Space_drill_board_full");
  drill_slider = fields.ComponentRef<engine::Slider>("drill_slider");
  drill_countdown = fields.ComponentRef<Timer>("drill_countdown");
  btn_digit = fields.ComponentRef<engine::Button>("btn_digit");
}

// Drops the widget handles only; the style presets, the sprite list and the row template's path
// stay.
void UIFormStandby::ClearUIComponents() {
  ui_board_normal.Reset();
  for (auto& h : img_title) h.Reset();
  level_title.Reset();
  step_desc.Reset();
  btn_play.Reset();
  btn_close.Reset();
  for (auto& h : star) h.Reset();
  for (auto& h : star_grey) h.Reset();
  savelogin_board.Reset();
  fastrace_board.Reset();
  text_countdown.Reset();
  Space_drill_board.Reset();
  Space_drill_board_full.Reset();
  drill_slider.Reset();
  drill_countdown.Reset();
  btn_digit.Reset();
}

void UIFormStandby::BroadcastPlayButton(const std::string& state) {
  if (UI_Manager* manager = UI_Manager::Existing())
    manager->InvokeRefreshEvent(state, UI_Base_EventName::RefreshMainMenuPlayBtn);
}

void UIFormStandby::Init() { BroadcastPlayButton("open"); }

// InitFBLogin has to come before the event steps, since it may switch on the sign-in board that
// they switch off. Offline, both event boards keep the state the layout gave them. An open drill
// takes precedence over the race, so the two are not set up together.
void UIFormStandby::InitWith(int32_t level, LevelType type) {
  levelId = level;
  levelType = type;
  ChooseBoard();
  InitStars();
  InitButtonFunc();
  InitFBLogin();
  if (!NetworkLogic::IsNetwork()) return;
  IStandbyEvents* events = IStandbyEvents::Get();
  if (events && events->IsDrillOpen())
    InitDrill();
  else
    InitFastRace();
}

void UIFormStandby::ChooseBoard() {
  std::shared_ptr<LevelMeta> meta = LevelManager::GetInstance().GetLevelMeta(levelId, levelType);
  // An unknown level skips only the texts and the difficulty look; InitWith still goes on to the
  // stars and buttons.
  if (!meta) {
    engine::Log::Warning("[ UIFormStandby:]no level {}", levelId);
    return;
  }
  DifficultyLook::Apply(static_cast<int>(meta->levelDiff), img_title, level_title.Get(), titleMaterialPresets, ui_board_normal.Get(),
                        boardNormalSprites);
  // The layout's texts are the formats, filled once.
  if (step_desc) step_desc->SetText(Filled(step_desc->text(), meta->remainingbubble));
  // The widget's current text serves as the format and is overwritten by the result, so the
  // placeholder is gone after the first fill and a later call would keep the first number.
  if (level_title) level_title->SetText(Filled(level_title->text(), levelId));
}

void UIFormStandby::InitStars() {
  // For other level types the star widgets are left as the layout has them.
  if (levelType != LevelType::eNormal) return;
  UserManager* user = UserManager::Existing();
  int s = user ? user->GetLevelStarCount(levelId) : 0;
  for (int i = 0; i < 3; ++i) {
    // Each position shows either its won or its grey star. With s = 2, positions 0 and 1 are won
    // and position 2 is grey; without a user record s is 0 and all three are grey.
    SetActive(star[static_cast<size_t>(i)], s > i);
    SetActive(star_grey[static_cast<size_t>(i)], s <= i);
  }
}

void UIFormStandby::InitButtonFunc() {
  if (btn_play) btn_play->onClick().Set([this] { PlayButtonClick(); });
  // This handler only reports the new state to the main menu; it does not close the window itself.
  if (btn_close) btn_close->onClick().Add([] { BroadcastPlayButton("close"); });
}

void UIFormStandby::InitFBLogin() {
  if (!savelogin_board) return;
  savelogin_board->SetActive(!VantSdk::Instance().IsGoogleLogin());
  if (UI_Manager* manager = UI_Manager::Existing()) {
    // The callback holds its own copy of the handle instead of this, so it needs nothing from the
    // window when the sign-in succeeds later.
    engine::Handle<engine::GameObject> board = savelogin_board;
    manager->RegisterRefreshEvent(
        savelogin_board.Get(), [board](const std::string&) { SetActive(board, false); }, UI_Base_EventName::RefreshFBLoginSucces);
  }
}

void UIFormStandby::PlayButtonClick() {
  if (NetworkLogic::IsNetwork()) {
    ToGameScene();
    return;
  }
  if (UI_Manager* manager = UI_Manager::Existing())
    if (auto* tips = UI_ManagerEx::PopUpForm<UIFormTips>(manager)) tips->SetTipsType(UIFormTips::TipsType::PlayNowifi);
}

void UIFormStandby::ToGameScene() {
  // Stored before the load is requested, so that whatever the load starts already finds the chosen
  // level.
  GameData::currentLevelId = levelId;
  if (CustomSceneManager* scenes = CustomSceneManager::GetInstance()) scenes->LoadScene("GameScene", true);
  if (UI_Window* window = GetUIWindowComponent())
    window->RunOutAction();
  else
    Close(true);
}

// Requires installed events: the pointer is dereferenced unchecked, and InitWith calls this only
// after testing it.
void UIFormStandby::InitDrill() {
  IStandbyEvents& events = *IStandbyEvents::Get();
  SetActive(savelogin_board, false);
  int32_t fuel = events.GetFuelCount();
  // Full fuel replaces the progress board with one that leads to the drill window, so neither the
  // slider nor the countdown is set up. The test is for equality with kFullFuel, not with
  // MaxFuelCount.
  if (fuel == kFullFuel) {
    SetActive(Space_drill_board_full, true);
    if (btn_digit)
      btn_digit->onClick().Set([] {
        // The events are looked up again at the tap, because they may have been removed since the
        // window was set up.
        if (IStandbyEvents* e = IStandbyEvents::Get()) e->OpenDrillWindow();
        BroadcastPlayButton("close");
      });
    return;
  }
  SetActive(Space_drill_board, true);
  int32_t most = events.MaxFuelCount();
  // The casts keep the fraction: 12 of 30 gives 0.4, where integer division would give 0. A
  // maximum of zero or less shows an empty bar instead of dividing by it.
  if (drill_slider) drill_slider->SetValue(most > 0 ? static_cast<float>(fuel) / static_cast<float>(most) : 0.0f);
  if (drill_countdown) {
    drill_countdown->SetTimeRemaining(static_cast<float>(events.GetDrillCountDown()));
    engine::Handle<engine::GameObject> board = Space_drill_board;
    drill_countdown->OnTimeFinish.Add([board] { SetActive(board, false); });
  }
}

// Also reached without installed events; the member list then stays empty and the race board is
// hidden.
void UIFormStandby::InitFastRace() {
  IStandbyEvents* events = IStandbyEvents::Get();
  std::vector<IStandbyEvents::Racer> members;
  bool open = false;
  if (events) {
    members = events->GetUniMemberVec(true, true);
    open = events->IsUnicornOpen();
  }
  bool shown = open && !members.empty();
  SetActive(fastrace_board, shown);
  if (shown) {
    // The sign-in board gives way only when the race is really shown; otherwise it keeps what
    // InitFBLogin decided.
    SetActive(savelogin_board, false);
    auto prefab = engine::Prefab::Load(player_list);
    // A saved list may hold fewer racers than the board's five rows.
    int rows = std::min(kRaceRows, static_cast<int>(members.size()));
    for (int i = 0; prefab && i < rows; ++i) {
      // The slot comes from the racer's place, not the loop index: a racer ranked 3 goes under
      // "player_03" wherever it stands in the list. A place without a slot is skipped.
      engine::Transform* place = FindDescendant(transform(), fmt::format("player_0{}", members[static_cast<size_t>(i)].ranking));
      if (!place) continue;
      engine::GameObject* row = prefab->Instantiate(place);
      row->transform()->SetLocalPosition({0, 0, 0});
      row->transform()->SetLocalScale({1, 1, 1});
      // Only the index is passed on, and the row fetches the member list again with different
      // arguments, so both lists must hold the racers in the same order.
      if (auto* list = row->GetComponent<Player_list>()) list->InitWith(i);
    }
  }
  // The countdown is set whenever events are installed, even if the board is hidden.
  if (text_countdown && events) {
    text_countdown->SetTimeRemaining(static_cast<float>(events->GetUnicornTimeLong()));
    engine::Handle<engine::GameObject> board = fastrace_board;
    text_countdown->OnTimeFinish.Add([board] { SetActive(board, false); });
  }
}

}  // namespace qb
