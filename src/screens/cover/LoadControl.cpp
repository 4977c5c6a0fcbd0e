/*
 * Spreads start-up work over frames. The work is a map from step number to named pieces, merged
 * from the services' own table and whatever AddGameStep has collected. Start launches Loading,
 * which walks the steps in order, then hands the configuration loads to the game manager as a
 * separate routine.
 */
#include "screens/cover/LoadControl.h"

#include "board/pack/LevelManager.h"
#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "scene/AssetManager.h"
#include "screens/cover/UIFormCover.h"
#include "services/ads/ADsLogic.h"
#include "services/cloud/FBArhiveSystem.h"
#include "services/cloud/GoogleArhiveSystem.h"
#include "services/data/GameData.h"
#include "services/data/GameManager.h"
#include "services/net/NetworkLogic.h"
#include "services/pay/PaymentLogic.h"
#include "services/record/UserManager.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdk.h"
#include "services/tables/RunDataManager.h"

namespace qb {

namespace {
// A function-local static exists from its first use, so steps can be added at any point, even
// during static initialisation.
LoadControl::StartupSteps& AddedSteps() {
  static LoadControl::StartupSteps added;
  return added;
}
}  // namespace

// Has to be called before a LoadControl is created, because each one copies the table into its
// steps member at construction. An index outside 0 to kLastStep is stored but never reached by
// Loading.
void LoadControl::AddGameStep(int index, StartupWork work) {
  std::vector<StartupWork>& step = AddedSteps()[index];
  // Names are compared within this step only; the same name under another index is added as well.
  for (const StartupWork& known : step)
    if (known.name == work.name) return;  // a second game run in one process adds nothing twice
  step.push_back(std::move(work));
}

// Added work goes behind the services' own in the same step: a piece added to step 25 runs after
// FBArhiveSystem::Init. An index the services don't use becomes a step of its own.
LoadControl::StartupSteps LoadControl::GameSteps() {
  StartupSteps steps = ServiceSteps();
  for (auto& [index, works] : AddedSteps())
    for (const StartupWork& work : works) steps[index].push_back(work);
  return steps;
}

// The keys set the order and also the percent at which work runs; pieces under one key run in the
// listed order within one frame.
LoadControl::StartupSteps LoadControl::ServiceSteps() {
  return {
      {0,
       {{"VantSdk::Init", [] { VantSdk::Instance().Init(); }},
        {"SoundManagerEx::Init", [] { SoundManagerEx::Init(SoundManager::GetInstance()); }}}},
      {1, {{"UserManager::Load", [] { UserManager::GetInstance()->Load(); }}}},
      {5,
       {{"LevelManager::Load(eNormal)", [] { LevelManager::GetInstance().Load(LevelType::eNormal); }},
        {"LevelManager::Load(eChallenge)", [] { LevelManager::GetInstance().Load(LevelType::eChallenge); }}}},
      {10, {{"AssetManager::Load", [] { AssetManager::GetInstance().Load(); }}}},
      {15, {{"RunDataManager::Load", [] { RunDataManager::GetInstance()->Load(); }}}},
      {25,
       {{"PaymentLogic::Init", [] { PaymentLogic::GetInstance()->Init(); }},
        {"ADsLogic::Init", [] { ADsLogic::GetInstance()->Init(); }},
        {"NetworkLogic::Init", [] { NetworkLogic::GetInstance()->Init(); }},
        {"FBArhiveSystem::Init", [] { FBArhiveSystem::GetInstance()->Init(); }}}},
      {30, {{"RemoteConfig::Load", [] { RemoteConfig::GetInstance()->Load(); }}}},
      {50, {{"GoogleArhiveSystem::Init", [] { GoogleArhiveSystem::GetInstance()->Init(); }}}},
  };
}

std::vector<LoadControl::ConfigLoad> LoadControl::GameConfigLoads() {
  return {
      [] { return GameManager::GetInstance()->LoadGlobalConfig(); },
      [] { return GameManager::GetInstance()->LoadItemsConfig(); },
      [] { return GameManager::GetInstance()->LoadCardGroupConfig(); },
  };
}

void LoadControl::Awake() { GameData::isStartupByCoverScene = true; }

void LoadControl::Start() {
  engine::Input::SetMultiTouchEnabled(false);
  // A cover assigned beforehand is kept. With no cover at all the steps still run, just without a
  // bar.
  if (!coverUI)
    if (UI_Manager* manager = UI_Manager::GetInstance()) coverUI = manager->GetWindow<UIFormCover>();
  StartRoutine(Loading());
}

// Uses find so that asking for an empty step doesn't insert one.
void LoadControl::LoadData(int index) {
  auto step = steps.find(index);
  if (step == steps.end()) return;
  for (const StartupWork& work : step->second) work.work();
}

engine::Routine LoadControl::Loading() {
  // Each step waits for the next frame, so every frame ends on (and draws) its own percent,
  // the first one 0 %.
  for (int i = 0; i <= kLastStep; ++i) {
    // Set before the work, so a slow step is drawn with its own number: the user record loads in
    // the frame that shows 1 %.
    if (coverUI) coverUI->SetSliderValue(i);
    LoadData(i);
    co_await engine::Wait::NextFrame();
  }
  if (GameManager* manager = GameManager::GetInstance()) manager->StartRoutine(LoadConfig(configLoads));
}

// Takes the list by value because the routine can outlive the component whose member it came from.
// Each load is awaited to its end before the next begins.
engine::Routine LoadControl::LoadConfig(std::vector<ConfigLoad> loads) {
  for (const ConfigLoad& load : loads) co_await load();
}

}  // namespace qb
