#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/LevelMeta.h"
#include "board/model/LevelType.h"
#include "engine/core/Component.h"
#include "play/control/ILevelEndWindows.h"
#include "play/control/ILevelEndWork.h"
#include "engine/core/Object.h"
#include "play/hud/LayerHudLevel.h"

namespace qb {

class GameLayer;
class GameStatistics;
class IGameHud;

// Runs one play scene: which level is played, its start on the play layer, restarts and level
// changes, and the continue of a lost level. The play scene opened without the loading scene
// (`quorbel --level N`) brings up the services it needs itself first.
class GameControl : public engine::Component {
 public:
  static constexpr std::string_view kMainScene = "mainScene";

  // The controller of the running play scene; none outside it.
  static GameControl* instance();

  // Debug switches of the developer panel.
  static inline bool enableOneStep = false;
  static inline bool enableOneTarget = false;
  static inline bool useInfiniteBombProp = false;
  static inline bool useInfiniteRocketProp = false;
  static inline bool useInfiniteUnLockAllProp = false;

  // Work of the layers above (the live events) for a play scene opened without the loading
  // scene; it runs after the services' own, in the order added. A name added again is ignored
  // (a second game run in one process).
  static void AddDirectStartWork(std::string name, std::function<void()> work);

  // 3 from the third threshold on, 2 from the second, 1 from the first, else 0; the unsigned
  // thresholds compare with the score as 64-bit signed numbers.
  static int32_t GetStars(int32_t score, const std::array<uint32_t, 3>& starThreshold);

  // The daily-task progress a won level adds for the task's target: removed and fallen balls,
  // wall bounces, red or blue ones, the stars, 1 for the pass, or fallen balls alone.
  static int32_t TaskProgress(TaskTarget target, int32_t stars, const GameStatistics& statistics);

  // The bookkeeping of a won level and its window: the interstitial, the stars, the daily task,
  // the level statistics, the top level (with the race score and the drilling fuel) only when
  // the top level was won, the stars kept larger, the passed count and the save; a challenge
  // level records its win instead. Then the leaderboard point and both cloud commits. Nothing
  // while keepsRecord is off.
  void ShowWinUI(int32_t score, int32_t remainingbubble);
  // The level is the player's top level, not won yet.
  bool IsFirstTry() const;

  // Restarts the current level in place.
  void Replay();
  // Before the pause window leaves the level: the aiming lesson stops.
  void Exit();
  // The next level (refused from the last one), the previous one (refused at level 1), or any id
  // of the normal pack; each restarts. Refused or unknown ids change nothing.
  void NextLevel();
  void LaseLevel();
  void GotoLevel(int32_t id);
  // Continues a lost level with `addStep` shots: the turn waits for a shot again and input
  // returns at once; the shot count becomes addStep when the HUD has counted the added shots up
  // (at once without a HUD), so no shot is fired before.
  void PlayOn(int32_t addStep);
  // The shots ran out: the continue offer, or without the windows the loss at once. Auto play
  // declines the offer kAutoDeclineDelay s after it opened.
  static constexpr std::string_view kAutoDecline = "AutoAttackDecline";
  static constexpr float kAutoDeclineDelay = 1.0f;
  void ShowPlayOn();
  // The continue was declined: the first failure is recorded, the goals left counted, the fail
  // effect plays and the board drops, then the failed window opens (not under auto play, which
  // plays the level again instead).
  void ShowReplay();
  // OneStep(true) also drops the running level to 1 shot.
  void OneStep(bool use);
  void OneTarget(bool use) { enableOneTarget = use; }
  // Copies levelId into the level the play scene opens.
  void OnLevelIdChanged();

  engine::Handle<GameLayer> layer;
  // The in-level HUD (an IGameHud) placed in the play scene beside the layer; none: the level
  // runs without one.
  engine::Handle<engine::Component> battleUI;
  IGameHud* BattleUI() const;
  int32_t levelId = 1;
  LevelType levelType = LevelType::eNormal;
  // The level being played; set before the start, it is played instead of the pack's level.
  std::shared_ptr<LevelMeta> levelMeta;
  // Off for a level played on its own (autoplay): its end changes nothing in the player's
  // record and opens no window.
  bool keepsRecord = true;

 protected:
  // The start-up: the reduced one without the loading scene, else the level the shell chose.
  void Awake() override;
  // The level start.
  void Start() override;
  void OnDestroy() override;

 private:
  struct StartWork {
    std::string name;
    std::function<void()> work;
  };
  static std::vector<StartWork>& DirectStartWork();
  void StartDirectly();
  void WinChallenge(ILevelEndWork* work, int32_t stars, int32_t remainingbubble);
  void WinNormal(ILevelEndWork* work, int32_t score, int32_t stars, int32_t remainingbubble);
  // The level's end reaches this controller: a win, and the shots running out.
  void HookLevelEnd(GameLayer& playLayer);
  void UpdateDMission(ILevelEndWork& work, int32_t stars);
  void AddDrillFuelCnt(ILevelEndWork& work, int32_t stars);
  // The HUD, then the play layer, for the current level.
  void StartLevel();
  // Moves to a level of the normal pack; false when it has no level of that id.
  bool ChangeLevel(int32_t id);

  // What the HUD asks of the running level.
  LayerHudLevel hudLevel_;
};

}  // namespace qb
