/*
 * Works out which board cells a shot would set off and lays pooled highlight sprites over them.
 * ShowAimSelect asks SelectionFor for the cells, which picks a rule by the loaded ball, and hands
 * them to Light, which reuses a hidden sprite or makes a new one. Several rules share two steps:
 * FindCollisionSelectBubble picks specials beside the landing, and FindPropSelectBubble turns
 * specials into the cells they reach. Showing does not clear the earlier aim, so HideAimSelect has
 * to run between two aims. OpenMask and CloseMask stand apart from this and change a mask's stage
 * in the model and on its bubble together.
 */
#include "play/input/AimSelect.h"

#include <algorithm>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/rules/BoardQueries.h"
#include "board/rules/FireBallBurn.h"
#include "board/rules/GamePlayConfig.h"
#include "board/rules/GamePlayLogic.h"
#include "board/seams/GameSortingLayers.h"
#include "board/turn/BoardContext.h"
#include "engine/core/GameObject.h"
#include "play/GameLayer.h"
#include "play/launcher/AimLine.h"
#include "play/launcher/Battery.h"
#include "play/piece/Bubble.h"
#include "scene/AssetManager.h"
#include "scene/CCLayer.h"
#include "scene/CCSprite.h"

namespace qb {

namespace {
// A mask stage: 1 closed, 2 open.
constexpr int32_t kMaskClosed = 1;
constexpr int32_t kMaskOpen = 2;
// Rings of the big bomb and of the free bomb.
constexpr int32_t kBigBombRings = 3;
constexpr int32_t kFreeBombRings = 2;

// A neighbour the aim's preview may touch: in use, not behind a closed flip gate or a cloak.
bool Reachable(const TileModel& tile) { return tile.IsUsed() && !tile.IsFlipClose() && !tile.IsCloakHide(); }

// The specials a landing beside them sets off.
bool SetOffByLanding(BallType t) {
  // These are the same kinds that RangeOf has a branch for. A kind added here alone would be
  // picked beside the landing but bring no cells with it.
  return PropertyUtil::IsArcheryBall(t) || PropertyUtil::IsCannonBall(t) || PropertyUtil::IsDyeCannonBall(t) || PropertyUtil::IsBombBall(t) ||
         t == BallType::eHorizontalBomb || t == BallType::eHexagonalBomb || t == BallType::ePropLightning || t == BallType::eRainbow;
}

// A missing battery and an empty one both answer eNull, so callers need a single test for "nothing
// loaded". Any other answer also proves that the battery exists.
BallType MainBallType(GameLayer& layer) {
  Battery* battery = layer.GetBattery();
  IBubble* main = battery ? battery->GetMainBall() : nullptr;
  return main ? main->GetTypeId() : BallType::eNull;
}
}  // namespace

// Scope 1 lets every cell through, even an unused one. Any other scope keeps used cells that a
// prop can destroy.
bool AimSelect::InScope(const IntCoord& cell) const {
  if (GamePlayConfig::select.scope == 1) return true;
  const TileModel& tile = layer_.Board()->levelModel().Tile(cell);
  return tile.IsUsed() && tile.CanDestroyByProp();
}

// The landing goes in without the scope test, so it is lit even where InScope would turn it down.
void AimSelect::Area(Cells& set, const IntCoord& landing, int32_t rings) const {
  set.insert(landing);
  layer_.Board()->levelModel().Circles(landing, rings, [&](const IntCoord& n) {
    if (InScope(n)) set.insert(n);
  }, true);
}

// The set is empty when selecting is switched off, no ball is loaded or there is no board. The
// helpers below dereference the board unchecked and rely on this test.
AimSelect::Cells AimSelect::SelectionFor(const IntCoord& landing) const {
  BallType color = MainBallType(layer_);
  if (!GamePlayConfig::select.enable || color == BallType::eNull || !layer_.Board()) return {};
  // Stands before the landing test because a fire ball is judged by the aim's dot path and needs
  // no valid landing cell.
  if (FireBallBurn::IsFireBall(color)) return FireBallSelection();
  if (landing == IntCoord::NPOS) return {};
  // A black hole beside the landing replaces the ball's own rule: KindSelection runs only when
  // none was found.
  Cells set = BlackHolesBeside(landing, color);
  if (set.empty()) set = KindSelection(color, landing);
  // These balls get no second expansion. ColorSelection and BlackHoleSelection have already added
  // the ranges they want, and a free bomb lights its rings without the ranges of specials inside
  // them.
  bool ownArea = PropertyUtil::IsColorBall(color) || color == BallType::ePropFreeBomb || color == BallType::ePropBlackHole;
  if (!set.empty() && !ownArea) FindPropSelectBubble(set, Cells(set));
  return set;
}

AimSelect::Cells AimSelect::FireBallSelection() const {
  // What it burns, without the black hole that stops it.
  std::vector<IntCoord> burnt;
  // The battery needs no null test, since SelectionFor has already read a ball from it. The aim
  // line is taken as present.
  FireBallBurn::FindDeleteBubbleByFireBall(*layer_.Board(), layer_.GetBattery()->GetAimLine()->GetAimLineData().dotPath, burnt);
  return {burnt.begin(), burnt.end()};
}

// An empty result tells SelectionFor to go on with the ball's own rule. It is empty by choice when
// the loaded ball is itself a black hole or the priority is switched off.
AimSelect::Cells AimSelect::BlackHolesBeside(const IntCoord& landing, BallType color) const {
  Cells set;
  if (color == BallType::ePropBlackHole || !GamePlayConfig::ballBlackHolePriority) return set;
  const LevelModel& model = layer_.Board()->levelModel();
  model.Circles(landing, 1, [&](const IntCoord& n) {
    if (Reachable(model.Tile(n)) && model.Tile(n).TypeId() == BallType::eBlackHole) set.insert(n);
  }, false);
  return set;
}

// A type without a case here gives an empty set, so that ball lights nothing unless a black hole
// lies beside the landing.
AimSelect::Cells AimSelect::KindSelection(BallType color, const IntCoord& landing) const {
  if (PropertyUtil::IsColorBall(color)) return ColorSelection(color, landing);
  Cells set;
  switch (color) {
    case BallType::ePropBomb: Area(set, landing, GamePlayConfig::propBombRange); break;
    case BallType::ePropLightning: set = LightningSelection(landing); break;
    case BallType::ePropBigBomb: Area(set, landing, kBigBombRings); break;
    case BallType::ePropFreeBomb: Area(set, landing, kFreeBombRings); break;
    case BallType::ePropBlackHole: set = BlackHoleSelection(landing); break;
    case BallType::ePropRainbowBall: set = RainbowSelection(landing); break;
    default: break;
  }
  return set;
}

AimSelect::Cells AimSelect::ColorSelection(BallType color, const IntCoord& landing) const {
  Cells set, selections;
  // Mode 2 adds the connected colour group to the specials' ranges, mode 1 shows the ranges alone,
  // and in any other mode both sets stay empty.
  if (GamePlayConfig::select.bubble == 2) {
    OnAimSelectColor(set, color, landing);
    if (set.size() <= 2) set.clear();
  }
  if (GamePlayConfig::select.bubble == 1 || GamePlayConfig::select.bubble == 2) FindCollisionSelectBubble(selections, landing);
  // Only the ranges enter the set. A special beside the landing is lit itself when some range
  // contains its cell.
  FindPropSelectBubble(set, selections);
  return set;
}

// Lights the landing's row plus the ranges of specials beside the landing. Specials within the row
// are expanded later by SelectionFor, as lightning has no area of its own there.
AimSelect::Cells AimSelect::LightningSelection(const IntCoord& landing) const {
  Cells set{landing}, selections;
  FindCollisionSelectBubble(selections, landing);
  for (int32_t c = 0; c < layer_.Board()->levelModel().ColumnCount(landing.row); ++c)
    if (InScope({landing.row, c})) set.insert({landing.row, c});
  FindPropSelectBubble(set, selections);
  return set;
}

AimSelect::Cells AimSelect::BlackHoleSelection(const IntCoord& landing) const {
  Cells set;
  const LevelModel& model = layer_.Board()->levelModel();
  model.Circles(landing, 1, [&](const IntCoord& n) {
    const TileModel& tile = model.Tile(n);
    // Outside scope 1 this is a test of its own, not InScope: chained and cloaked cells stay out,
    // while CanDestroyByProp is not asked.
    if (GamePlayConfig::select.scope == 1 || (tile.IsUsed() && !tile.IsCloakHide() && !tile.HasProperty(Property::eIronChains))) set.insert(n);
  }, false);
  FindPropSelectBubble(set, Cells(set));
  // Joins after the ranges are worked out and without a test, so the landing is lit whatever lies
  // around it.
  set.insert(landing);
  return set;
}

// Joins two independent parts: the ranges of specials beside the landing, and the cells the
// rainbow rule takes for this landing.
AimSelect::Cells AimSelect::RainbowSelection(const IntCoord& landing) const {
  Cells set, selections;
  FindCollisionSelectBubble(selections, landing);
  FindPropSelectBubble(set, selections);
  const IAimLine::AimLineData& aim = layer_.GetBattery()->GetAimLine()->GetAimLineData();
  std::vector<IntCoord> taken;
  // The rule needs the aim's last path point in the layer's local space. Without a path only the
  // specials' ranges remain.
  if (!aim.path.empty()) BoardQueries::FindDeleteBubbleByPropRainbow(*layer_.Board(), taken, landing, layer_.ConvertToLocalPosition(aim.path.back()));
  set.insert(taken.begin(), taken.end());
  return set;
}

void AimSelect::ShowAimSelect(const IntCoord& landing) {
  Cells set = SelectionFor(landing);
  if (set.empty() || !AssetManager::GetInstance().GetSprite(kHighlight)) return;
  // A filled set proves that there is a board, because SelectionFor answers empty without one.
  const LevelModel& model = layer_.Board()->levelModel();
  // Big gold coins can be in the set, but they get no highlight.
  for (const IntCoord& cell : set)
    if (!PropertyUtil::IsBigGoldCoinBall(model.Tile(cell).TypeId())) Light(cell);
}

void AimSelect::Light(const IntCoord& cell) {
  CCSprite* sprite = nullptr;
  // Takes handles off the pool until one still yields a sprite, dropping those whose sprite is
  // gone. If the pool runs dry, a new sprite is made below.
  while (!sprite && !highlights_.empty()) {
    sprite = highlights_.back().Get();
    highlights_.pop_back();
  }
  if (!sprite) {
    // The layer is made on first use, and again if the handle no longer yields one.
    CCLayer* parent = aimSelectLayer_.Get();
    if (!parent) {
      parent = engine::GameObject::Create("AimSelectLayer")->AddComponent<CCLayer>();
      layer_.AddChild(parent);
      aimSelectLayer_ = parent;
    }
    sprite = CCSprite::Create();
    sprite->SetSprite(AssetManager::GetInstance().GetSprite(kHighlight));
    parent->AddChild(sprite, 0, kHighlightOrder, GameSortingLayers::Default);
  }
  sprite->SetVisible(true);
  sprite->SetWorldPosition(layer_.bubbleLayer().Get()->worldPosition() + layer_.ConvertToLocalPosition(cell));
}

// Needs the shot's ball still in the battery: with none loaded it returns at once and the
// highlights stay as they are.
void AimSelect::HideAimSelect() {
  CCLayer* parent = aimSelectLayer_.Get();
  if (!GamePlayConfig::select.enable || MainBallType(layer_) == BallType::eNull || !parent) return;
  for (engine::Transform* child : parent->transform()->children()) {
    auto* sprite = child->gameObject()->GetComponent<CCSprite>();
    // Hidden sprites are already in the pool. Skipping them keeps a sprite from being pooled twice
    // and then handed to two cells.
    if (!sprite || !sprite->IsVisible()) continue;
    sprite->SetVisible(false);
    highlights_.emplace_back(sprite);
  }
}

// Counts in the scene instead of keeping a tally, so it follows whatever Light and HideAimSelect
// did. It is 0 before the highlight layer exists.
int32_t AimSelect::ShownCount() const {
  CCLayer* parent = aimSelectLayer_.Get();
  int32_t shown = 0;
  if (!parent) return shown;
  for (engine::Transform* child : parent->transform()->children())
    if (auto* sprite = child->gameObject()->GetComponent<CCSprite>(); sprite && sprite->IsVisible()) ++shown;
  return shown;
}

void AimSelect::FindCollisionSelectBubble(Cells& selections, const IntCoord& landing) const {
  const LevelModel& model = layer_.Board()->levelModel();
  model.Circles(landing, 1, [&](const IntCoord& n) {
    const TileModel& tile = model.Tile(n);
    // A special held by any of these properties is not set off by a ball landing beside it, so it
    // starts no range.
    bool held = tile.HasAnyProperty({Property::eLaser, Property::eLamber, Property::eUFO, Property::eLock, Property::eIronChains,
                                     Property::eIronLock, Property::eIronLockOld});
    if (Reachable(tile) && !held && SetOffByLanding(tile.TypeId())) selections.insert(n);
  }, false);
}

// The set doubles as the record of visited cells, so a cell already in it neither joins again nor
// is searched from again. A ball also belongs to the group when only its second colour matches.
void AimSelect::OnAimSelectColor(Cells& selections, BallType color, const IntCoord& location) const {
  const LevelModel& model = layer_.Board()->levelModel();
  std::vector<IntCoord> found;
  model.Circles(location, 1, [&](const IntCoord& n) {
    const TileModel& tile = model.Tile(n);
    if (selections.contains(n) || !layer_.IsLocationVisible(n) || !tile.IsUsed()) return;
    // Such cells end the group here: they are not added, and the search does not go on through
    // them.
    if (tile.HasAnyProperty({Property::eBlock, Property::eIronChains}) || tile.HasProperty(Property::eMask, kMaskClosed)) return;
    if (PropertyUtil::IsColorBall(tile.TypeId()) && (tile.TypeId() == color || tile.SecondColor() == color)) found.push_back(n);
  }, false);
  // Has to come before the recursion. If neighbours A and B touch, both are recorded first, so the
  // search from A skips B; otherwise the two would find each other without end.
  selections.insert(found.begin(), found.end());
  for (const IntCoord& n : found) OnAimSelectColor(selections, color, n);
}

// Appends the cells that the special at this cell reaches, by its type. Any other type leaves the
// range untouched, which is why callers may pass ordinary balls.
void AimSelect::RangeOf(const IntCoord& c, std::vector<IntCoord>& range) const {
  const BoardContext& board = *layer_.Board();
  const LevelModel& model = board.levelModel();
  BallType t = model.Tile(c).TypeId();
  LevelModel::Rows rows = layer_.GetDestroyRows();
  // With mapRows at 12, row 11 stays and row 12 is dropped. Only the two cannon kinds are cut this
  // way.
  auto belowLine = [&](const IntCoord& cell) { return cell.row >= board.mapRows; };
  if (PropertyUtil::IsArcheryBall(t)) {
    model.FindArcheryRangeBubble(range, t, c, rows, true);
  } else if (PropertyUtil::IsCannonBall(t)) {
    model.FindCannonRangeBubble(range, t, c, rows, true);
    std::erase_if(range, belowLine);
  } else if (PropertyUtil::IsDyeCannonBall(t)) {
    model.FindDyeCannonRangeBubble(range, t, c, rows);
    std::erase_if(range, belowLine);
  } else if (PropertyUtil::IsBombBall(t)) {
    // The second argument is the type's distance from eBomb: 0 for eBomb itself, 1 for the next
    // enum value. The bomb types therefore have to stay consecutive.
    model.FindBombRangeBubble(c, ToInt(t) - ToInt(BallType::eBomb), range, false);
  } else if (t == BallType::eHexagonalBomb) {
    model.FindHexagonalBombRegion(c, rows, range, true);
  } else if (t == BallType::ePropLightning || t == BallType::eHorizontalBomb) {
    model.FindHorizontalBombRegion(c, range, true);
  } else if (t == BallType::eRainbow) {
    BallType main = MainBallType(layer_);
    // A loaded colour ball decides the colour. With any other ball the model's count over the
    // destroy rows decides, and eNull there means no cells.
    BallType k = PropertyUtil::IsColorBall(main) ? main : board.playLogic().ColorMostCount(rows);
    if (k != BallType::eNull) BoardQueries::FindSameColorBubble(board, range, k);
  }
}

// With chaining on, specials found inside a range are expanded in turn: if A reaches B, the first
// round adds B's cell and the second adds B's range. Each further round needs at least one cell
// not yet selected, so on a finite board the recursion ends.
void AimSelect::FindPropSelectBubble(Cells& selections, const Cells& currents) const {
  const LevelModel& model = layer_.Board()->levelModel();
  Cells added;
  for (const IntCoord& c : currents) {
    const TileModel& tile = model.Tile(c);
    // Unused cells and specials under these two properties contribute no range, though their cells
    // may still be lit by another one.
    if (!tile.IsUsed() || tile.HasAnyProperty({Property::eUFO, Property::eLamber})) continue;
    std::vector<IntCoord> range;
    RangeOf(c, range);
    for (const IntCoord& cell : range)
      if (!selections.contains(cell)) added.insert(cell);
  }
  if (added.empty()) return;
  selections.insert(added.begin(), added.end());
  if (GamePlayConfig::select.chain) FindPropSelectBubble(selections, added);
}

// Rows above the top row, tiles without a mask and tiles with a UFO are left alone. The mask test
// also keeps SetProperty from putting a mask on a tile that had none.
void AimSelect::OpenMask(const IntCoord& location) {
  BoardContext* board = layer_.Board();
  if (!board || location.row < layer_.GetTopRow()) return;
  TileModel& tile = board->levelModel().Tile(location);
  if (!tile.HasProperty(Property::eMask) || tile.HasProperty(Property::eUFO)) return;
  tile.SetProperty(Property::eMask, kMaskOpen);
  // The model holds the stage and the bubble shows it, so both change together. A cell without a
  // bubble changes in the model alone.
  if (Bubble* bubble = layer_.GetBubble(location)) bubble->SetCover(Property::eMask, kMaskOpen);
}

void AimSelect::CloseMask() {
  BoardContext* board = layer_.Board();
  if (!board) return;
  LevelModel& model = board->levelModel();
  // Stops at the grid's last row.
  int32_t last = std::min(board->mapRows + board->FREE_SPACE_LINE, model.RowCount() - 1);
  // The band reaches FREE_SPACE_LINE rows to either side of mapRows, clipped to the grid. With
  // mapRows 30, a margin of 12 and 40 rows it runs from 18 to 39. An empty grid gives a last row
  // of -1 and no pass.
  for (int32_t r = std::max(0, board->mapRows - board->FREE_SPACE_LINE); r <= last; ++r) {
    for (int32_t c = 0; c < model.ColumnCount(r); ++c) {
      TileModel& tile = model.Tile(r, c);
      if (!tile.IsUsed() || !tile.HasProperty(Property::eMask, kMaskOpen)) continue;
      tile.SetProperty(Property::eMask, kMaskClosed);
      if (Bubble* bubble = layer_.GetBubble(r, c)) bubble->SetCover(Property::eMask, kMaskClosed);
    }
  }
}

}  // namespace qb
