/*
 * Keeps the rows of a drill wall that are in view, the front of _brickRowVec being wall row
 * _beginRow. New rows are appended below, and broken ones leave at the front while _beginRow
 * advances, so a wall row minus _beginRow gives its index. A height passed to
 * SetPositionWithCheckY either breaks the rows it has reached or moves the wall. Each broken brick
 * runs BreakOne after its column's delay, which shows the burst and any ore coins and then
 * destroys the brick.
 */
#include "events/drill/BrickLayout.h"

#include <cmath>
#include <fmt/format.h>

#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "corelib/window/UI_Base.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "events/drill/BrickNode.h"
#include "events/drill/DrillBase.h"
#include "events/drill/DrillSystem.h"
#include "scene/AssetManager.h"
#include "scene/CCParticle.h"
#include "scene/MarrowGraphic_Extend.h"

namespace qb {

namespace {
// The ore's coins show a little below the brick's centre (0.2 scene units).
constexpr float kCoinsDrop = 20;

void PlaySound(const std::string& name) { SoundManagerEx::PlaySound(SoundManager::GetInstance(), name, 0); }

// The parent comes first, since the sibling index and local position count within it.
void PlaceIn(engine::Transform* child, engine::Transform* parent, engine::Vec3 at, int siblingIndex) {
  child->SetParent(parent, false);
  child->SetSiblingIndex(siblingIndex);
  child->SetLocalPosition(at);
  child->SetLocalScale({1, 1, 1});
}
}  // namespace

// Rows go downwards: row 2 lies at y = -166.
engine::Vec3 BrickLayout::GetPositionByRow(int32_t row) {
  return {0, -static_cast<float>(row) * BrickNode::BrickRealityHeight, 0};
}

// Takes the wall's upward travel, so the sign is opposite to GetPositionByRow: 165 gives row 1 and
// 166 gives row 2. Floor keeps a negative height in row -1 instead of rounding it to row 0.
int32_t BrickLayout::GetRowByPositionY(float posY) {
  return static_cast<int32_t>(std::floor(posY / BrickNode::BrickRealityHeight));
}

BrickNode* BrickLayout::CreateBrickByType(int32_t type, int32_t col) {
  BrickNode* brick = AssetManager::GetInstance().InstantiateRdModule<BrickNode>("drill_block");
  if (!brick) return nullptr;
  brick->InitWith(DrillBase::GetBrickType(type), DrillBase::GetBrickCoverType(type), col);
  // Holds just the latest brick made; the rows keep their own handles.
  block = brick;
  return brick;
}

void BrickLayout::PushBackRow(const std::vector<int32_t>& brickTypes, BrickLayout* layout) {
  // Counts from the top of the whole wall: with 3 rows broken and 5 in view the new row is 8, at y
  // = -664 before the brick's own height is taken off.
  int32_t row = _beginRow + static_cast<int32_t>(_brickRowVec.size());
  float y = GetPositionByRow(row).y;
  float x = 0;
  std::vector<engine::Handle<BrickNode>> bricks;
  for (size_t c = 0; c < brickTypes.size(); ++c) {
    BrickNode* brick = CreateBrickByType(brickTypes[c], static_cast<int32_t>(c));
    if (!brick) continue;
    // Columns 0 to 3 share one index and later ones add their column: in row 2 that gives 3 for
    // the first four, then 7, 8 and 9.
    int order = row + BrickNode::BRICK_ZORDER + (c <= 3 ? 0 : static_cast<int>(c));
    PlaceIn(brick->transform(), layout->transform(), {x, y - BrickNode::BrickHeight, 0}, order);
    x += BrickNode::BrickWidth;
    bricks.emplace_back(brick);
  }
  _brickRowVec.push_back(std::move(bricks));
}

bool BrickLayout::SetPositionWithCheckY(float posY, engine::Transform* window, engine::Handle<BrickNode>& chestBrick,
                                        bool isFirstLine) {
  // With _beginRow 3, a height of 250 is row 3 and index 0, so the top row breaks. With _beginRow
  // 4 the index is -1 and the wall just moves.
  int32_t index = GetRowByPositionY(posY) - _beginRow;
  if (index >= 0 && index < static_cast<int32_t>(_brickRowVec.size()))
    return BreakBrick(index, _delayTimeVec, window, chestBrick);
  if (!isFirstLine) {
    engine::Vec3 at = transform()->localPosition();
    transform()->SetLocalPosition({at.x, posY, 0});
  }
  return false;
}

bool BrickLayout::BreakBrick(int32_t index, const std::vector<float>& delayTimeVec, engine::Transform* window,
                             engine::Handle<BrickNode>& chestBrick) {
  // A long frame may reach past the top row: the rows above the reached one break with it, so
  // the window's one row per break and the last row's chest both hold.
  for (int32_t top = 0; top <= index && !_brickRowVec.empty(); ++top) {
    // The chest is not scheduled for breaking, so its object outlives the erased row and
    // chestBrick becomes the way to reach it. If several chests break in one call, the last one is
    // handed over.
    for (engine::Handle<BrickNode>& place : _brickRowVec.front()) {
      BrickNode* brick = place.Get();
      if (!brick) continue;
      if (brick->GetBrickCoverType() == BrickCoverType::eChest) {
        chestBrick = place;
        continue;
      }
      // GetCol counts from 1, so column 1 reads delay 0. A column without an entry breaks with no
      // delay.
      size_t column = static_cast<size_t>(brick->GetCol() - 1);
      float delay = column < delayTimeVec.size() ? delayTimeVec[column] : 0;
      engine::Handle<BrickLayout> self(this);
      engine::Handle<engine::Transform> parent(window);
      engine::Tweens::DelayedCall(delay, [self, place, parent] {
        if (self && place) self->BreakOne(*place.Get(), parent.Get());
      })->SetTarget(brick);
      // The lambda has copied the handle by now, so clearing the slot does not affect the pending
      // break.
      place.Reset();
    }
    _brickRowVec.erase(_brickRowVec.begin());
    // Must advance with each erase; otherwise the index of a reached row and the place of the next
    // added row would both be off.
    ++_beginRow;
  }
  // One dig sound for the call, however many rows broke.
  PlaySound(fmt::format("sounds/drill_dig{}", engine::Random::Range(1, 4)));
  return true;
}

void BrickLayout::BreakOne(BrickNode& brick, engine::Transform* window) {
  engine::Vec3 at = brick.transform()->localPosition();
  if (CCParticle* boom = CCParticle::Create("drill_boom")) PlaceIn(boom->transform(), transform(), at, 100000);
  // Joins the two halves back into a cell code: eStone2 (2) with eGold2 (512) gives 514, which is
  // ore of tier 1.
  int32_t code = static_cast<int32_t>(brick.GetBrickType()) | static_cast<int32_t>(brick.GetBrickCoverType());
  if (DrillBase::HasOre(code) && window) {
    int32_t coins = DrillSystem::GetGoldCount(DrillBase::OreTier(code));
    PlaySound("sounds/drill_gold_get");
    drillCoins += coins;
    // The coins hang on the window, not on the wall, so the brick's place is converted to the
    // window's space while the brick still exists.
    engine::Vec3 p = window->InverseTransformPoint(brick.transform()->position());
    ShowOreCoins(coins, {p.x, p.y - kCoinsDrop, 0}, window);
  }
  engine::Destroy(brick.gameObject());
}

void BrickLayout::ShowOreCoins(int32_t coins, engine::Vec3 at, engine::Transform* window) {
  AssetManager& assets = AssetManager::GetInstance();
  engine::Handle<UI_Base> text(assets.InstantiateRdModule<UI_Base>("drill_goldNum"));
  if (text) {
    PlaceIn(text->transform(), window, at, BrickNode::ADDGOLD_ZORDER);
    // Placed now but hidden until reveal runs.
    text->gameObject()->SetActive(false);
  }
  // The text shows once the gold graphic has played, and goes when its entry has run.
  auto reveal = [text, coins] {
    if (!text) return;
    text->gameObject()->SetActive(true);
    if (auto* shown = text->GetComponent<engine::Text>()) shown->SetText(fmt::format("+{}", coins));
    // Set before the entry starts, so the text is sure to be removed when it ends.
    text->SetEnterActionEndCallBack([text] {
      if (text) engine::Destroy(text->gameObject());
    });
    text->RunEnterAction(false);
  };
  engine::Handle<MarrowGraphic_Extend> gold(assets.InstantiateRdModule<MarrowGraphic_Extend>("drill_gold"));
  auto playing = gold ? gold->GetCurrent(0) : nullptr;
  // With no gold graphic, or none playing, there is no completion to wait for, so the text shows
  // at once.
  if (!playing) {
    if (gold) engine::Destroy(gold->gameObject());
    reveal();
    return;
  }
  PlaceIn(gold->transform(), window, at, BrickNode::ADDGOLD_ZORDER);
  playing->onComplete().Add([gold, reveal](engine::TrackEntry&) {
    reveal();
    if (gold) engine::Destroy(gold->gameObject());
  });
}

}  // namespace qb
