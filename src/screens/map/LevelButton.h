#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace qb {

// One level on the map: its number, a frame by difficulty, the lock while it is not reached,
// the stars earned, the current-level marker and, on the next road-gift level, a gift box.
class LevelButton : public engine::Component {
 public:
  enum class State { kLock = 0, kFirstUnlock = 1, kUnlock = 2, kGoldBlock = 3 };

  void SetLevelId(int levelId);
  int levelId() const { return levelId_; }
  // Road gift off, then set up again.
  void Refresh();
  void SetShowRoadGift(bool show) { isShowRoadGift = show; }
  void SwitchState(State state);
  // A fresh gift box on the button playing the animation; with isShow the standing loop follows.
  void RoadMarrow(const char* animation, bool loop, bool isShow);
  void HideRoadMarrow();
  bool HasRoadMarrow() const;

  // Whether the road gift stands on a level for a top level (see InitPanel).
  static bool ShowsRoadGift(int levelId, int top, bool unlockingNewLevel);

  engine::Handle<engine::Text> level_num;
  engine::Handle<engine::Image> lvbase_normal, lvbase_hard, lvbase_exhard, lvbase_unlock;
  engine::Handle<engine::Image> stars[3], greyStars[3];
  engine::Handle<engine::SkeletonGraphic> map_new_level;
  engine::Handle<engine::RectTransform> levelIconPos;
  bool isShowRoadGift = true;

 protected:
  // Fields: the images and texts by the names above ("star_1" … "star_3_grey").
  void Deserialize(const engine::Fields& fields) override;

 private:
  void InitPanel();
  void ShowStars(bool show, int earned);

  int levelId_ = 1;
  int top_ = 1;
};

}  // namespace qb
