#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"
#include "events/leaderboard/LeaderBoardData.h"
#include "events/leaderboard/RoundRobinData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace qb {

class Avatar;
class UI_Base;

// One row of the ranking lists, and each podium place of the weekly board: place, name, points
// or level and stars, avatar. The player's own row shows the nickname, a highlight and the
// rename button beside the name's end, and follows renames; other players show their made-up
// names (weekly) or their uploaded nicknames (monthly), as plain text.
class WeeklyItemCellView : public engine::RecyclingCellView {
 public:
  // The rename button stands this far after the name's end.
  static constexpr float kRenameGap = 25;

  // A weekly row at a place (1 = first).
  void SetData(const RoundRobinData::Data& row, int place);
  // A monthly row; its place is the row's own.
  void SetData(const UserData& row, int index);
  void ShowRoundRobinSelfUI(bool visible);
  // The row's content hidden, then played in after the delay.
  void RunEnterAction(float delay);
  void RunOutAction(float delay);
  void RegisterRefreshEvent();
  bool IsSelfRow() const { return isSelfRow_; }

  engine::Handle<engine::Text> no, name, lvNum, starNum;
  engine::Handle<engine::Image> no1_3;
  engine::Handle<Avatar> avatar;
  engine::Handle<engine::Button> btnRename;
  engine::Handle<engine::GameObject> playerBkg, light;
  engine::Handle<UI_Base> item;
  bool isNotShowNo = true;
  bool isNotShowSelfUI = true;

 protected:
  // Fields: the objects above by path, and the switches "isNotShowNo", "isNotShowSelfUI".
  void Deserialize(const engine::Fields& fields) override;
  void Awake() override;

 private:
  static bool IsSelf(const std::string& uid);
  // The own row's name, rename button and remembered (or, after a rename, new) frame.
  void ShowSelf(bool newFrame);
  // Another player's name and the frame drawn right after it.
  void ShowOther(const std::string& shownName);
  void PlaceRenameButton();

  bool isSelfRow_ = false;
  bool subscribed_ = false;
  std::string lvFormat_;
};

}  // namespace qb
