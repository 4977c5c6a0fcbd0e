/*
 * Draws one map level from the player's record and the level's difficulty, and opens it on a tap.
 * SetLevelId and Refresh both end in InitPanel, which reads the record again and sets the parts
 * afresh, so a button can be reused for another level. The road gift also depends on
 * isShowRoadGift, which must be set before SetLevelId. The gift box is an object created under
 * levelIconPos, and the children there are what tells whether a box is present.
 */
#include "screens/map/LevelButton.h"

#include <string>
#include <vector>

#include "board/pack/LevelManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/AssetManager.h"
#include "screens/map/LevelEntry.h"
#include "services/data/GameData.h"
#include "services/record/UserManager.h"

namespace qb {

namespace {
void Show(const engine::Handle<engine::Image>& image, bool show) {
  if (image) image->gameObject()->SetActive(show);
}
}  // namespace

void LevelButton::Deserialize(const engine::Fields& fields) {
  level_num = fields.ComponentRef<engine::Text>("level_num");
  lvbase_normal = fields.ComponentRef<engine::Image>("lvbase_normal");
  lvbase_hard = fields.ComponentRef<engine::Image>("lvbase_hard");
  lvbase_exhard = fields.ComponentRef<engine::Image>("lvbase_exhard");
  lvbase_unlock = fields.ComponentRef<engine::Image>("lvbase_unlock");
  for (int n = 0; n < 3; ++n) {
    stars[n] = fields.ComponentRef<engine::Image>("star_" + std::to_string(n + 1));
    greyStars[n] = fields.ComponentRef<engine::Image>("star_" + std::to_string(n + 1) + "_grey");
  }
  map_new_level = fields.ComponentRef<engine::SkeletonGraphic>("map_new_level");
  levelIconPos = engine::RectTransform::FieldRef(fields, "levelIconPos");
  // Added once here and reading levelId_ at the tap, so a reused button opens its present level.
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->onClick().Add([this] { LevelEntry::Open(levelId_); });
}

void LevelButton::SetLevelId(int levelId) {
  levelId_ = levelId;
  InitPanel();
}

void LevelButton::Refresh() {
  isShowRoadGift = false;
  InitPanel();
}

// Of the eight levels from top to top + 7 exactly one divides by 8: top 18 gives level 24, and top
// 25 gives 32. While a new level is being unlocked, top 25 shows none, since 24 was just passed.
bool LevelButton::ShowsRoadGift(int levelId, int top, bool unlockingNewLevel) {
  // Right after a gift level is passed the home page's road move brings the box in itself.
  return levelId % 8 == 0 && top <= levelId && levelId <= top + 7 && top >= 17 &&
         !(unlockingNewLevel && (top - 1) % 8 == 0);
}

void LevelButton::InitPanel() {
  UserManager* record = UserManager::GetInstance();
  top_ = record ? record->GetTopLevelId() : 1;
  bool unlocked = top_ >= levelId_;
  if (auto* button = gameObject()->GetComponent<engine::Button>()) button->SetInteractable(unlocked);
  if (level_num) level_num->SetText(std::to_string(levelId_));
  SwitchState(unlocked ? State::kUnlock : State::kLock);
  int difficulty = LevelManager::GetInstance().GetLevelDifficulty(levelId_, LevelType::eNormal);
  // Difficulties other than 1 and 2 use the normal frame, so exactly one of the three is on.
  Show(lvbase_normal, difficulty != 1 && difficulty != 2);
  Show(lvbase_hard, difficulty == 1);
  Show(lvbase_exhard, difficulty == 2);
  if (isShowRoadGift && ShowsRoadGift(levelId_, top_, GameData::isUnlockNewLevel))
    RoadMarrow("road_gift_stand", true, false);
  else
    HideRoadMarrow();
  if (map_new_level) map_new_level->gameObject()->SetActive(levelId_ == top_);
}

void LevelButton::SwitchState(State state) {
  if (state == State::kGoldBlock) return;
  // Despite its name, lvbase_unlock is the picture shown on a locked level.
  Show(lvbase_unlock, state == State::kLock);
  UserManager* record = UserManager::GetInstance();
  // kFirstUnlock takes the lock off but shows no stars, lit or grey.
  ShowStars(state == State::kUnlock, record ? record->GetLevelStarCount(levelId_) : 0);
}

void LevelButton::ShowStars(bool show, int earned) {
  for (int n = 0; n < 3; ++n) {
    // With 2 stars earned, n = 0 and 1 light up and n = 2 is grey.
    Show(stars[n], show && earned > n);
    Show(greyStars[n], show && earned <= n);
  }
}

void LevelButton::RoadMarrow(const char* animation, bool loop, bool isShow) {
  // Clears the old box first, so the button holds one at most.
  HideRoadMarrow();
  if (!levelIconPos) return;
  auto* box = AssetManager::GetInstance().InstantiateRdModule<engine::SkeletonGraphic>("gift_box_ui");
  if (!box) return;
  box->SetInitialSkinName("blue");
  box->Initialize(box->skeletonData());
  box->state()->SetAnimation(0, animation, loop);
  if (isShow) box->state()->AddAnimation(0, "road_gift_stand", true, 0);
  engine::Transform* t = box->transform();
  t->SetParent(levelIconPos->transform(), false);
  t->SetLocalPosition({0, 0, 0});
  t->SetLocalScale({1, 1, 1});
}

void LevelButton::HideRoadMarrow() {
  if (!levelIconPos) return;
  // At once: a cell rebuilt in the same frame must not see the old box.
  std::vector<engine::Transform*> boxes = levelIconPos->transform()->children();
  // Empties levelIconPos whole, so nothing but the box may live there; the loop runs over a copy
  // because destroying a child changes the parent's list.
  for (engine::Transform* box : boxes) engine::DestroyImmediate(box->gameObject());
}

bool LevelButton::HasRoadMarrow() const {
  if (!levelIconPos) return false;
  return !levelIconPos->transform()->children().empty();
}

}  // namespace qb
