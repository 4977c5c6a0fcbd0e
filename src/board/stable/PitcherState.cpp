/*
 * Opens the closed pitchers in view and lets those that were already open throw pairs of balls
 * into empty cells. Run sorts the pitchers into two lists, Awaken handles the closed ones, and
 * Active matches the open ones with shuffled pairs from FindTargets. A throw changes the model at
 * once while its balls follow in the view through callbacks, so the model runs ahead of the
 * screen. Each ball is counted in counter and ends with OnComplete.
 */
#include "board/stable/PitcherState.h"

#include <algorithm>

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"
#include "board/runners/ViewStepUtil.h"
#include "board/seams/GameSortingLayers.h"
#include "board/turn/BoardContext.h"
#include "scene/CCMarrow.h"
#include "scene/actions/instant/VoPlace.h"
#include "scene/actions/move/VoMoveTo.h"
#include "scene/actions/transform/VoScaleTo.h"

namespace qb {

namespace {
// From here on the types alternate closed and open, colour by colour: colour number 3 has its
// closed pitcher at kFirstPitcher + 6 and its open one at + 7, and halving either offset gives 3
// again. The four helpers below depend on this order.
constexpr int32_t kFirstPitcher = ToInt(BallType::ePitcherClose);
// The slot of the pitcher's skeleton from which a thrown ball starts.
constexpr std::string_view kThrowSlot = "q_fire";
constexpr float kGrowTime = 0.2f;
constexpr float kFlightTime = 0.2f;

bool IsOpen(BallType type) { return (ToInt(type) - kFirstPitcher) % 2 == 1; }
BallType ColorOf(BallType pitcher) { return ToBallType((ToInt(pitcher) - kFirstPitcher) / 2); }
BallType ClosedType(BallType color) { return ToBallType(kFirstPitcher + 2 * ToInt(color)); }
BallType OpenType(BallType color) { return ToBallType(kFirstPitcher + 1 + 2 * ToInt(color)); }

// The scale of the throwing slot of the pitcher's skeleton; 1 without one.
float ThrowScale(IBubble* pitcher) {
  CCNode* node = ViewStepUtil::NodeOf(pitcher);
  if (node == nullptr) return 1;
  for (CCMarrow* skeleton : node->gameObject()->GetComponentsInChildren<CCMarrow>()) {
    if (skeleton->GetSlot(kThrowSlot) != nullptr) return skeleton->GetSlotScaleX(kThrowSlot);
  }
  return 1;
}
}  // namespace

void PitcherState::Run() {
  LevelModel& model = Model();
  if (!model.HasAnyBall({BallType::eDarkBlue, BallType::ePurple, BallType::eLightBlue, BallType::eYellw, BallType::eGreen,
                         BallType::eRed, BallType::eCrystal})) {
    return;
  }
  // Both lists are complete before Awaken changes a type, so a pitcher that opens in this run does
  // not throw until a later one.
  std::vector<IntCoord> closed, open;
  ForEachCell(board.GetVisibleRows(), [&](const IntCoord& cell, TileModel& tile) {
    if (!IsFreeToAct(tile) || !PropertyUtil::IsPitcherBall(tile.TypeId())) return;
    (IsOpen(tile.TypeId()) ? open : closed).push_back(cell);
  });
  Awaken(closed);
  Active(std::move(open));
}

void PitcherState::Awaken(const std::vector<IntCoord>& locations) {
  for (const IntCoord& cell : locations) {
    TileModel& tile = Model().Tile(cell);
    BallType opened = ToBallType(ToInt(tile.TypeId()) + 1);
    tile.SetTypeId(opened);
    if (IBubble* bubble = board.layer.GetBubble(cell)) {
      bubble->SetTypeId(opened);
      bubble->Show();
    }
  }
}

void PitcherState::Active(std::vector<IntCoord> locations) {
  while (!locations.empty()) {
    // Searched anew in each pass, because the balls of the pass before already fill cells in the
    // model and offer new places to hang on.
    std::vector<TargetIntCoord> pairs = FindTargets();
    Model().rand.Shuffle(pairs);
    // Pairs can overlap, so taken holds the cells given away in this pass. secondLanding holds
    // those awaiting a second ball: the model has them used already, but that ball may still be on
    // its way when another pitcher's first ball arrives, so they do not count as support.
    std::vector<IntCoord> taken, secondLanding, leftover;
    auto isTaken = [&](const IntCoord& c) { return std::find(taken.begin(), taken.end(), c) != taken.end(); };
    for (const IntCoord& pitcher : locations) {
      bool served = false;
      while (!served && !pairs.empty()) {
        TargetIntCoord pair = pairs.back();
        pairs.pop_back();
        if (isTaken(pair.item1) || isTaken(pair.item2)) continue;
        taken.insert(taken.end(), {pair.item1, pair.item2});
        // The first bubble must hang on something already there; else the pair lands the
        // other way round.
        if (!HasUsedNeighbour(pair.item1, secondLanding)) {
          // The swapped order needs no test of its own: below the top row one cell of the pair
          // touched a used cell when the pass began, and in the top row the ceiling holds both.
          Fly(pitcher, {pair.item2, pair.item1});
          secondLanding.push_back(pair.item1);
        } else {
          Fly(pitcher, pair);
          secondLanding.push_back(pair.item2);
        }
        counter += 2;
        served = true;
      }
      if (!served) leftover.push_back(pitcher);
    }
    // A pass that served nobody finds the same board next time: the passes end.
    if (leftover.size() == locations.size()) return;
    locations = std::move(leftover);
  }
}

std::vector<PitcherState::TargetIntCoord> PitcherState::FindTargets() const {
  const LevelModel& model = Model();
  std::vector<TargetIntCoord> pairs;
  auto add = [&](const TargetIntCoord& pair) {
    if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
  };
  auto isFree = [&](const IntCoord& c) { return model.IsValidCoord(c) && !model.Tile(c).IsUsed(); };
  BoardContext::RowPair rows = board.GetDestroyRows();
  ForEachCell({rows[0], rows[1] + 1}, [&](const IntCoord& e, TileModel& tile) {
    if (tile.IsUsed()) return;
    IntCoord left = e.Left();
    IntCoord right = e.Right();
    if (e.row == 0) {
      // The ceiling holds a pair in the top row.
      if (isFree(left)) add({left, e});
      // A top-row pair is listed both ways round: free cells in columns 3 and 4 give {3, 4} from
      // column 4 and {4, 3} from column 3. Lower rows put the left cell first in both calls, so
      // add drops the repeat.
      if (isFree(right)) add({right, e});
      return;
    }
    if (!HasUsedNeighbour(e, {})) return;
    if (isFree(left)) add({left, e});
    if (isFree(right)) add({e, right});
  });
  return pairs;
}

bool PitcherState::HasUsedNeighbour(const IntCoord& cell, const std::vector<IntCoord>& ignored) const {
  const LevelModel& model = Model();
  return model.Circles_Count(cell, 1, [&](const IntCoord& c) {
    return model.Tile(c).IsUsed() && std::find(ignored.begin(), ignored.end(), c) == ignored.end();
  }, false) > 0;
}

BallType PitcherState::NextClosedType(BallType type) {
  LevelModel& model = Model();
  // Guards the redraw loop below: if every main colour were the pitcher's own, the search for a
  // different one could go on forever.
  bool otherLeft = std::any_of(model.mainColorList.begin(), model.mainColorList.end(),
                               [&](uint8_t color) { return OpenType(ToBallType(color)) != type; });
  BallType color = model.RandColor();
  // With no other colour in the level the pitcher keeps its colour after one draw.
  while (otherLeft && OpenType(color) == type) color = model.RandColor();
  return ClosedType(color);
}

void PitcherState::Fly(const IntCoord& location, const TargetIntCoord& targets) {
  LevelModel& model = Model();
  TileModel& tile = model.Tile(location);
  // Read before the tile takes its closed type, which carries the new colour.
  BallType color = ColorOf(tile.TypeId());
  BallType closed = NextClosedType(tile.TypeId());
  tile.SetTypeId(closed);
  model.Tile(targets.item1).SetTypeId(color);
  model.Tile(targets.item2).SetTypeId(color);
  IBubble* pitcher = board.layer.GetBubble(location);
  if (pitcher == nullptr) {
    Fly(color, location, targets.item1);
    Fly(color, location, targets.item2);
    return;
  }
  // The view cues each throw at its animation's event (1); the first animation's end (0)
  // starts the second, in which the pitcher takes its new colour. The pitcher stays in its
  // cell, so it is found there again.
  auto secondThrow = Guard([this, color, location, to = targets.item2](int stage) {
    if (stage == 1) Fly(color, location, to);
  });
  auto firstThrow = Guard([this, color, closed, location, targets, secondThrow](int stage) {
    if (stage == 1) {
      Fly(color, location, targets.item1);
    } else if (stage == 0) {
      if (IBubble* view = board.layer.GetBubble(location)) {
        view->Active(ITileNode::Argument().Set(closed).Set(ITileNode::Argument::Callback(secondThrow)));
      } else {
        // Without a view no second animation can cue stage 1, so the second ball is thrown
        // directly; otherwise its OnComplete would never come.
        secondThrow(1);
      }
    }
  });
  pitcher->Active(ITileNode::Argument().Set(ITileNode::Argument::Callback(firstThrow)));
}

void PitcherState::Fly(BallType color, const IntCoord& location, const IntCoord& to) {
  float scale = ThrowScale(board.layer.GetBubble(location));
  IBubble* ball = board.layer.CreateBubble(color);
  // The ball belongs to its landing cell from the start and is only placed at the pitcher for the
  // flight, so the callback can find it under `to`.
  board.layer.AddBubble(ball, to);
  ViewStepUtil::SetSortingLayer(ball, GameSortingLayers::FlyLayer);
  ball->SetPosition(board.layer.ConvertToLocalPosition(location));
  ViewStepUtil::SetScale(ball, scale);
  engine::Vec3 end = Point(board.layer.ConvertToLocalPosition(to));
  RunOnNode(ball, {std::make_shared<VoScaleTo>(kGrowTime, 1.0f), std::make_shared<VoMoveTo>(kFlightTime, end), std::make_shared<VoPlace>(end)},
            [this, to] {
              // The ball may be gone from its cell by now; the flight is reported as finished
              // either way.
              if (IBubble* landed = board.layer.GetBubble(to)) ViewStepUtil::SetSortingLayer(landed, GameSortingLayers::BubbleLayer);
              OnComplete();
            });
}

}  // namespace qb
