#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "events/ItemPairs.h"
#include "events/race/UnicornMember.h"

namespace engine {
class Button;
class GameObject;
class Prefab;
class RectTransform;
class Text;
}  // namespace engine

namespace qb {

class Timer;
class UserItem;

// The five-player race: a lane per racer, planes flying from the start line to each racer's
// progress, rows sliding from their old places to their new ones and medals for the finishers.
// Opening it moves the race on (join, head start, the bots' progress) and saves; the player's
// own finish moves the model to the next race at once and pays the place there, then plays the
// result, shows the reward and, while the season lasts, the next race's opening.
class UIFormFastRace : public UI_WindowBase {
 public:
  static constexpr int kRows = 5;
  // Rows change places after this, over this.
  static constexpr float kSwapDelay = 0.5f;
  static constexpr float kSwapSeconds = 1.0f;
  // A finish mark shows this long after opening, longer when rows moved.
  static constexpr float kMarkDelay = 1.5f;
  static constexpr float kMarkDelayAfterSwap = 2.5f;
  // The player's finish: the result window after this, the window's close after the result.
  static constexpr float kResultDelay = 2.8f;
  static constexpr float kCloseDelay = 0.8f;

  std::string GetWindowName() const override { return "UIFormFastRace"; }
  void ClearUIComponents() override;
  void Init() override;
  static void ShowLog(std::string_view content);

  const std::vector<UnicornMember>& TeamData() const { return teamData; }
  bool IsSwap() const { return _isSwap; }
  // The place the player finished at (0 before a finish) and what it paid.
  int SelfPlace() const { return selfPlace_; }
  const ItemPairs& SelfReward() const { return selfReward_; }
  const std::vector<engine::Handle<UserItem>>& Rows() const { return itemList; }

  engine::Handle<engine::Text> text_title_des;
  engine::Handle<Timer> text_countdown;
  engine::Handle<engine::Button> btn_close, btn_help;
  engine::Handle<engine::RectTransform> userLocation, userLocation_line, img_line;
  engine::Handle<UserItem> userItem;
  std::shared_ptr<engine::Prefab> userItemTemplate;
  engine::Handle<engine::GameObject> img_finish_icon_01, img_finish_icon_02, img_finish_icon_03, particles_local_01;

 protected:
  // Fields: the objects above by path, "userItemTemplate" (the row's template path).
  void Deserialize(const engine::Fields& fields) override;

 private:
  void AdvanceModel();
  void BuildRows();
  void FillRows();
  // FillRows' parts, one row at a time: its place, its move, its finish.
  void FillRow(UserItem& row, UnicornMember& member, int goal, float step);
  void SwapRow(UserItem& row, float by);
  void ReachGoal(UserItem& row, const UnicornMember& member, int now, bool self);
  void MarkFinish(UserItem& row, const UnicornMember& member, int now);
  void FinishLineMedalGone(int place);
  engine::GameObject* FinishLineMedal(int place) const;
  void StartSelfFinish();
  void AfterResult();

  bool _isSwap = false;
  bool _isSelfFinish = false;
  std::vector<engine::Handle<UserItem>> itemList;
  std::vector<engine::Vec3> itemLocalPosList;
  std::vector<UnicornMember> teamData;
  int selfPlace_ = 0;
  ItemPairs selfReward_;
};

}  // namespace qb
