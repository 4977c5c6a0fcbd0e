#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "events/ItemPairs.h"
#include "screens/mainmenu/IDailyTaskBoard.h"
#include "services/tables/RDDailyTaskData.h"

namespace engine {
class CanvasGroup;
class Image;
class Material;
class RectTransform;
class Slider;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace qb {

class DailyTaskSystem;
class UI_EventExtend;

// The daily-task board: the current task of the day's chain (icon, text, reward, progress bar),
// seven markers for the chain and the time left today. Coming back from a won level it fills
// the bar by what the level brought, pays a finished task with a flight into the reward window
// and pops in the next one; after the last task it pays the gift box and turns to its done side,
// a countdown and a button that draws a new chain for a rewarded video. Below the opening level
// it shows a locked face that dissolves at that level. A tap opens the board's window.
class MainDailyTask : public engine::Component, public IDailyTaskBoard {
 public:
  enum State : int32_t { eCurrentTask = 0, eFinishTask = 1, eUnfinishTask = 2 };
  static constexpr int kMarkers = 7;
  static constexpr int kPathPoints = 100;
  static constexpr float kFlightSeconds = 0.8f;
  static constexpr float kAdPollSeconds = 3;
  // How far the marker panel rises when the done side shows.
  static constexpr float kMarkerRise = 130;

  void ShowIncreAni(std::function<void(bool)> callback, float dt) override;
  void PopDailyTaskDetail(std::function<void()> callback, bool isLock) override;
  void UpDateTime() override;
  ItemPairs GetGiftBoxReward();

  // The 100-point flight from p0 to pT; unit is the length of one scene unit here.
  static std::vector<engine::Vec3> FlightPath(engine::Vec3 p0, engine::Vec3 pT, float unit);
  // "x{0}" for a count of two or more, else nothing.
  static std::string RewardCountText(int32_t count);

  // Layout.
  engine::Handle<engine::RectTransform> dailyTaskBoard;
  engine::Handle<engine::Image> iconTask, iconReward;
  engine::Handle<engine::Text> taskTitle, rewardNum, progressNum;
  engine::Handle<engine::Slider> taskBar;
  engine::Handle<engine::RectTransform> dailyTaskProgress;
  std::vector<engine::Handle<engine::Image>> taskImage;
  std::vector<engine::Handle<engine::Text>> taskText;
  std::vector<std::shared_ptr<engine::Sprite>> daysBj;
  int curDayFontSize = 30, nextDayFontSize = 24;
  std::shared_ptr<engine::Material> curDayMaterial, nextDayMaterial;
  engine::Handle<engine::Text> cd_time, tb_cd2;
  engine::Handle<engine::RectTransform> dailyTaskBoardLocked, daily_task_board_cd_ad2, daily_task_board_cd_ad;
  engine::Handle<UI_EventExtend> btn_ad;
  engine::Handle<engine::GameObject> btn_ad_loading;
  engine::Handle<engine::RectTransform> icon_gift, flyGiftLocation;

  // State.
  bool unlock = false;
  int32_t topLvl = 0, openLevel = 8;
  int32_t taskProgress = 0, roundProgress = 0;
  std::vector<RDDailyTaskData::DailyTask> tasks;
  bool isFinishTask = false;
  int32_t curProgressValue = 0, maxProgressValue = 0;
  bool isTouchEnable = true;
  engine::Vec3 iconRewardPosition;
  int32_t dailyTaskProgressMoveY = 0;
  bool isAllShow = true;

 protected:
  // Fields: the layout objects above by their paths; "taskImage" and "taskText" list seven
  // paths; "daysBj" three sprite names of "atlas"; the marker looks "curDayFontSize",
  // "curDayMaterial", "nextDayFontSize", "nextDayMaterial" (text colours).
  void Deserialize(const engine::Fields& fields) override;
  void Start() override;

 private:
  DailyTaskSystem& Model() const;
  const std::vector<std::pair<int32_t, int32_t>>& Chain() const;
  void InitData();
  void SetState(bool open);
  void InitUiExceptCountDown(bool isRunAction);
  void SetData();
  void SetMarker(int index, State state);
  void PopIn();
  void SetTaskBoardCd(bool isActive);
  engine::Routine PollRewardAd();
  void OnRewardAdWatched();
  // Grants what the animated progress pays, in the save that clears the deltas.
  void GrantPending(int32_t delta);
  void TaskMoveForward(int32_t delta, std::function<void(bool)> cb);
  void ShowProgress(int32_t shown);
  void TaskFull(std::function<void(bool)> cb);
  void FlyGift(ItemPairs list, bool isBox, std::function<void()> done);
  void GetReward(const ItemPairs& list, bool isBox, std::function<void()> after);
  // The box's silver card, from the opening level of the collection; then runs at once without.
  void RevealBoxCard(std::function<void()> then);
  void TurnToDoneSide(std::function<void()> done);
  void PlayUnlock(std::function<void(bool)> callback);
  void Unlock();
  void OnDetailClosed(bool isLock, const std::function<void()>& callback);

  ItemPairs pendingTaskReward_, pendingBox_;
  engine::RoutineHandle updateBtn;
  bool adSubscribed_ = false;
};

}  // namespace qb
