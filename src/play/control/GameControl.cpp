/*
 * Drives a play scene from start-up to the level's end. Awake settles which level is wanted, Start
 * finds its data, and StartLevel wires the HUD and the play layer together. The layer's turn then
 * reports back through two callbacks: a win goes to the record keeping, and running out of shots
 * goes to the continue offer or the loss. Restarts and level changes go through Replay, which
 * clears the scene and calls StartLevel again, so levelMeta must hold the wanted level by then.
 */
#include "play/control/GameControl.h"

#include <limits>
#include <string>

#include "board/pack/LevelManager.h"
#include "corelib/notch/UI_NotchAdapterManager.h"
#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "play/Display.h"
#include "play/GameLayer.h"
#include "play/hud/IGameHud.h"
#include "scene/AssetManager.h"
#include "board/rules/GamePlayConfig.h"
#include "board/rules/GamePlayLogic.h"
#include "board/rules/GameStatistics.h"
#include "board/turn/BoardContext.h"
#include "services/ads/ADsLogic.h"
#include "services/analytics/CollectData.h"
#include "services/cloud/FBArhiveSystem.h"
#include "services/cloud/GoogleArhiveSystem.h"
#include "services/net/NetworkLogic.h"
#include "services/record/UserManager.h"
#include "services/stats/DcUtil.h"
#include "services/data/GameData.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdk.h"
#include "services/tables/RunDataManager.h"

namespace qb {

namespace {
// Start fills this handle and OnDestroy empties it.
engine::Handle<GameControl>& Instance() {
  static engine::Handle<GameControl> running;
  return running;
}
}  // namespace

GameControl* GameControl::instance() { return Instance().Get(); }

// The list is created on first use, so work can be added before a controller exists.
std::vector<GameControl::StartWork>& GameControl::DirectStartWork() {
  static std::vector<StartWork> work;
  return work;
}

void GameControl::AddDirectStartWork(std::string name, std::function<void()> work) {
  for (const StartWork& known : DirectStartWork())
    if (known.name == name) return;
  DirectStartWork().push_back({std::move(name), std::move(work)});
}

int32_t GameControl::GetStars(int32_t score, const std::array<uint32_t, 3>& starThreshold) {
  // A score of -1 stays below a threshold of 0 here; compared as unsigned it would become huge and
  // earn three stars.
  auto reaches = [score](uint32_t threshold) { return static_cast<int64_t>(score) >= static_cast<int64_t>(threshold); };
  if (reaches(starThreshold[2])) return 3;
  if (reaches(starThreshold[1])) return 2;
  return reaches(starThreshold[0]) ? 1 : 0;
}

void GameControl::Awake() {
  if (!GameData::isStartupByCoverScene) {
    StartDirectly();
    return;
  }
  // The id always comes from the shell, but the type changes only for a challenge; otherwise the
  // one already set stays.
  levelId = GameData::currentLevelId;
  if (GameData::isChallengeStage) levelType = LevelType::eChallenge;
}

void GameControl::StartDirectly() {
  GameData::currentLevelId = levelId;
  UI_NotchAdapterManager::GetInstance()->Init(0, [] { return false; });
  VantSdk::Instance().Init();
  SoundManagerEx::Init(SoundManager::GetInstance());
  AssetManager::GetInstance().Load();
  // A level handed in needs no pack (the level check plays packs the build has not written).
  if (!levelMeta) LevelManager::GetInstance().Load(levelType);
  RunDataManager::GetInstance()->Load();
  // This work can rely on the levels and run data loaded above, but RemoteConfig loads only after
  // it.
  for (const StartWork& work : DirectStartWork()) work.work();
  RemoteConfig::GetInstance()->Load();
}

void GameControl::Start() {
  Display::Init();
  // Set in Start, not in Awake, so instance() does not yet give this controller to the start work
  // run from Awake.
  Instance() = this;
  // A level handed in (the level check's own packs) is played as it is.
  if (!levelMeta) levelMeta = LevelManager::GetInstance().GetLevelMeta(levelId, levelType);
  if (!levelMeta) {
    // Nothing to play: back to the menu at once.
    engine::Log::Error("GameControl: no level {} of type {} to play", levelId, static_cast<int>(levelType));
    engine::SceneManager::LoadScene(std::string(kMainScene));
    return;
  }
  StartLevel();
  ADsLogic::GetInstance()->ResetTimes();
}

void GameControl::OnDestroy() {
  // Another controller may have registered since; its entry must survive this one's end.
  if (Instance().Get() == this) Instance() = nullptr;
}

// Gives null both when no component is set and when the one set is not an IGameHud.
IGameHud* GameControl::BattleUI() const { return dynamic_cast<IGameHud*>(battleUI.Get()); }

void GameControl::StartLevel() {
  GameLayer* playLayer = layer.Get();
  if (!levelMeta || !playLayer) return;
  hudLevel_.SetLayer(playLayer);
  IGameHud* hud = BattleUI();
  // The HUD is laid out before the layer places the board and the launcher at its marks.
  if (hud) hud->InitWith(&hudLevel_, levelType, *levelMeta);
  playLayer->SetGameHud(hud);
  // Wired before InitWith, so both ends are in place when the level begins.
  HookLevelEnd(*playLayer);
  // The level's own stream is drawn from the engine's source, which --seed makes reproducible.
  playLayer->InitWith(*levelMeta, levelType, engine::Random::Range(0, std::numeric_limits<int32_t>::max()));
  if (enableOneStep) playLayer->SetRemainingbubble(1);
}

void GameControl::HookLevelEnd(GameLayer& playLayer) {
  // Both callbacks hold a plain this, so the turn must not call them once this controller is gone.
  // Each StartLevel sets them afresh.
  playLayer.Turn().onWon = [this](int32_t score, int32_t shotsLeft) { ShowWinUI(score, shotsLeft); };
  playLayer.Turn().onOutOfShots = [this] { ShowPlayOn(); };
}

void GameControl::ShowPlayOn() {
  ILevelEndWindows* windows = ILevelEndWindows::Get();
  if (!windows) {
    ShowReplay();
    return;
  }
  windows->OpenPlayOn();
  // Auto play answers the offer once it has shown a moment, unless it was switched off meanwhile.
  if (!GamePlayConfig::attack.enable) return;
  // A second is long enough for auto play to be switched off or the windows to go, so both are
  // looked up again when the call fires.
  Invoke(std::string(kAutoDecline), kAutoDeclineDelay, [] {
    ILevelEndWindows* open = ILevelEndWindows::Get();
    if (GamePlayConfig::attack.enable && open) open->DeclinePlayOn();
  });
}

void GameControl::ShowReplay() {
  GameLayer* playLayer = layer.Get();
  if (!playLayer) return;
  if (keepsRecord) UserManager::GetInstance()->IsFirstFail(true);
  // Counted before GiveUp drops the board, and captured by value, so the window shows the goals
  // left at the moment of losing.
  int32_t goalBall = playLayer->GetBoosters().AccumulateTargetCount(levelType);
  playLayer->Turn().GiveUp([goalBall] {
    if (GamePlayConfig::attack.enable) return;
    if (ILevelEndWindows* windows = ILevelEndWindows::Get()) windows->OpenReplay(goalBall);
  });
}

void GameControl::Replay() {
  IGameHud* hud = BattleUI();
  // The old level is cleared from the HUD and the layer before StartLevel fills them again.
  if (hud) hud->Clear();
  if (GameLayer* playLayer = layer.Get()) playLayer->Clear();
  // The curtain between the levels is the screens' to show; the level restarts at once, the
  // booster bar hidden until the launcher has rolled in again.
  StartLevel();
  if (hud) hud->SetPropBarActive(false);
}

void GameControl::Exit() {
  if (GameLayer* playLayer = layer.Get()) playLayer->StopTeach();
}

bool GameControl::ChangeLevel(int32_t id) {
  LevelManager& levels = LevelManager::GetInstance();
  // The id is checked against the pack's size before the lookup: with 50 levels, 0 and 51 are
  // refused.
  std::shared_ptr<LevelMeta> meta = id >= 1 && id <= levels.GetLevelCount(LevelType::eNormal) ? levels.GetLevelMeta(id, LevelType::eNormal) : nullptr;
  if (!meta) {
    engine::Log::Warning("GameControl: no normal level {}", id);
    return false;
  }
  // Nothing is written until the level is found, so a refusal leaves the running level as it was.
  levelId = id;
  GameData::currentLevelId = id;
  levelType = LevelType::eNormal;
  // StartLevel plays what levelMeta holds and does not look at levelId, so this has to be replaced
  // before Replay.
  levelMeta = std::move(meta);
  Replay();
  return true;
}

void GameControl::NextLevel() {
  // This is the fixed upper limit; ChangeLevel also refuses an id past the pack's own count.
  if (levelId >= LevelManager::MAX_LEVEL_COUNT) return;
  ChangeLevel(levelId + 1);
}

void GameControl::LaseLevel() {
  if (levelId <= 1) return;
  ChangeLevel(levelId - 1);
}

void GameControl::GotoLevel(int32_t id) { ChangeLevel(id); }

void GameControl::PlayOn(int32_t addStep) {
  GameLayer* playLayer = layer.Get();
  if (!playLayer) return;
  // The HUD may run the callback after its count-up, so the layer is held by a handle and skipped
  // if gone.
  engine::Handle<GameLayer> handle(playLayer);
  auto counted = [handle, addStep] {
    if (GameLayer* counting = handle.Get()) counting->SetRemainingbubble(addStep);
  };
  if (IGameHud* hud = BattleUI())
    hud->SetPlayOnRemainingbubbleText(addStep, counted);
  else
    counted();
  playLayer->SetTouchEnabled(true, "");
  playLayer->Turn().PlayOn();
}

void GameControl::OneStep(bool use) {
  // The running level changes only when switching on with a board present. Switching off leaves
  // its shots alone, and the flag takes effect at the next StartLevel.
  if (GameLayer* playLayer = layer.Get(); use && playLayer && playLayer->Board()) playLayer->SetRemainingbubble(1);
  enableOneStep = use;
}

int32_t GameControl::TaskProgress(TaskTarget target, int32_t stars, const GameStatistics& statistics) {
  // Goes through removed and fallen balls alike: 4 red ones removed and 2 fallen make 6.
  auto count = [&statistics](auto match) {
    int32_t n = 0;
    for (const auto* list : {&statistics.dies, &statistics.falls})
      for (const GameStatistics::Data& data : *list) n += match(data) ? 1 : 0;
    return n;
  };
  switch (target) {
    case DailyTaskTarget::eClearBubble: return static_cast<int32_t>(statistics.dies.size() + statistics.falls.size());
    case DailyTaskTarget::eDeflecteWall: return statistics.AccumulateBounces();
    case DailyTaskTarget::eClearRedBubble: return count([](const GameStatistics::Data& d) { return d.type == BallType::eRed; });
    case DailyTaskTarget::eClearBlueBubble: return count([](const GameStatistics::Data& d) { return d.type == BallType::eDarkBlue; });
    case DailyTaskTarget::eCollectStar: return stars;
    case DailyTaskTarget::ePassLevel: return 1;
    case DailyTaskTarget::eDropBubble: {
      int32_t n = 0;
      // Only fallen entries whose cover is a plain ball count, so this can be less than the size
      // of falls.
      for (const GameStatistics::Data& data : statistics.falls) n += data.cover == Property::eBall ? 1 : 0;
      return n;
    }
    default: return 0;
  }
}

// WinNormal raises the top level, so this turns false once the level is won.
bool GameControl::IsFirstTry() const { return levelId == UserManager::GetInstance()->GetTopLevelId(); }

void GameControl::ShowWinUI(int32_t score, int32_t remainingbubble) {
  if (!keepsRecord) return;
  ILevelEndWork* work = ILevelEndWork::Get();
  // Without level data there are no thresholds to compare with, so the win counts 0 stars.
  int32_t stars = levelMeta ? GetStars(score, levelMeta->starThreshold) : 0;
  if (levelType == LevelType::eChallenge) {
    WinChallenge(work, stars, remainingbubble);
  } else {
    WinNormal(work, score, stars, remainingbubble);
  }
  if (work && work->LeaderboardRemainingTime() > 0) work->AddRankScore(1);
  // The commits come last, after the win has been recorded and, for a normal level, saved.
  FBArhiveSystem::GetInstance()->CommitUserDefault();
  GoogleArhiveSystem::GetInstance()->CommitUserDefault();
}

void GameControl::WinChallenge(ILevelEndWork* work, int32_t stars, int32_t remainingbubble) {
  ADsLogic::GetInstance()->ShowFullAd(ADsLogic::InterVideoType::eChallengeWin, "passlevel");
  bool firstTry = IsFirstTry();
  // FinishChallenge needs the challenge's own id, so it runs before currentLevelId is set back to
  // the player's top level.
  if (work) work->FinishChallenge(GameData::currentLevelId);
  GameData::isChallengeStage = false;
  GameData::currentLevelId = UserManager::GetInstance()->GetTopLevelId();
  DcUtil::GetInstance()->WinLevel(stars, remainingbubble, firstTry);
  if (work) work->SaveChallenge();
  ILevelEndWindows* windows = ILevelEndWindows::Get();
  if (windows && levelMeta) windows->OpenChallengeWin(*levelMeta);
}

void GameControl::WinNormal(ILevelEndWork* work, int32_t score, int32_t stars, int32_t remainingbubble) {
  ADsLogic::GetInstance()->ShowFullAd(ADsLogic::InterVideoType::eLevelWin, "passlevel");
  UserManager& user = *UserManager::GetInstance();
  // Read once, before it is raised: the statistics and the check below both need the value from
  // before the win.
  int32_t top = user.GetTopLevelId();
  // The daily task checks whether it is open by the stored top level, so it runs before that level
  // rises.
  if (work) UpdateDMission(*work, stars);
  DcUtil::GetInstance()->WinLevel(stars, remainingbubble, levelId == top);
  // Winning level 12 with top level 12 unlocks 13. Winning level 5 again skips this block and only
  // updates the stars and the passed count.
  if (levelId == top) {
    CollectData::WinLv(top);
    user.SetTopLevelId(levelId + 1);
    GameData::isUnlockNewLevel = true;
    if (work) {
      work->AddRaceScore(levelId + 1);
      AddDrillFuelCnt(*work, stars);
    }
  }
  user.SetLevelStarCount(levelId, stars);
  user.PasslevelCount(user.PasslevelCount() + 1);
  user.Save();
  if (ILevelEndWindows* windows = ILevelEndWindows::Get()) windows->OpenWin(score, stars, LevelType::eNormal);
}

void GameControl::UpdateDMission(ILevelEndWork& work, int32_t stars) {
  GameLayer* playLayer = layer.Get();
  // Progress is read from the board's statistics, so without a board nothing is added.
  if (!playLayer || !playLayer->Board() || !work.DailyTaskIsOpen(UserManager::GetInstance()->GetTopLevelId())) return;
  work.AddTaskProgress(TaskProgress(work.GetCurrentTaskTarget(), stars, playLayer->Board()->playLogic().statistics));
}

void GameControl::AddDrillFuelCnt(ILevelEndWork& work, int32_t stars) {
  // Each star adds one unit of fuel: 7 units and 2 stars make 9. A win without stars, a closed
  // drill or no network adds nothing.
  if (stars > 0 && work.DrillIsOpen() && NetworkLogic::IsNetwork()) work.SetFuelCount(work.GetFuelCount() + stars);
}

void GameControl::OnLevelIdChanged() { GameData::currentLevelId = levelId; }

}  // namespace qb
