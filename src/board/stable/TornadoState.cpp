/*
 * Lets tornadoes wrap other bubbles in wool. Find collects the tornadoes and two lists of targets,
 * Run shuffles the lists and cuts them to what the tornadoes can handle, and Wrap covers one cell
 * in model and view. Each wrap is counted in counter before it starts and reports through
 * OnComplete.
 */
#include "board/stable/TornadoState.h"

#include "board/model/LevelModel.h"
#include "board/model/PropertyUtil.h"

namespace qb {

namespace {
constexpr size_t kWrapsPerTornado = 3;
}  // namespace

void TornadoState::Run() {
  std::vector<IntCoord> tornadoes, colors, others;
  Find(tornadoes, colors, others);
  if (tornadoes.empty() || (colors.empty() && others.empty())) return;
  RandomCustom& rand = Model().rand;
  if (colors.size() > 1) rand.Shuffle(colors);
  if (others.size() > 1) rand.Shuffle(others);
  // With two tornadoes the limit is 6: 4 colour and 5 other bubbles become 4 and 2, while 8 colour
  // bubbles become 6 and push out the others. The shuffle comes first so that the cut is random.
  size_t limit = kWrapsPerTornado * tornadoes.size();
  if (colors.size() + others.size() > limit) {
    if (colors.size() < limit) {
      others.resize(limit - colors.size());
    } else {
      colors.resize(limit);
      others.clear();
    }
  }
  // Targets are taken from the back, so the others are wrapped first. Colour bubbles get their
  // preference from the cut above, not from this order.
  std::vector<IntCoord> targets = std::move(colors);
  targets.insert(targets.end(), others.begin(), others.end());
  for (const IntCoord& tornado : tornadoes) {
    if (targets.empty()) break;
    if (IBubble* bubble = board.layer.GetBubble(tornado)) bubble->Show();
    for (size_t k = 0; k < kWrapsPerTornado && !targets.empty(); ++k) {
      ++counter;
      Wrap(targets.back());
      targets.pop_back();
    }
  }
}

void TornadoState::Find(std::vector<IntCoord>& tornadoes, std::vector<IntCoord>& colors, std::vector<IntCoord>& others) const {
  std::vector<IntCoord> colorTargets, otherTargets;
  ForEachCell(board.GetDestroyRows(), [&](const IntCoord& cell, TileModel& tile) {
    // Tested before the target rules, so a tornado that cannot act does not become a target
    // either.
    if (tile.TypeId() == BallType::eTornado) {
      if (IsFreeToAct(tile)) tornadoes.push_back(cell);
      return;
    }
    if (!IsShown(tile) || tile.HasTop()) return;
    (PropertyUtil::IsColorBall(tile.TypeId()) ? colorTargets : otherTargets).push_back(cell);
  });
  if (tornadoes.empty()) return;
  colors.insert(colors.end(), colorTargets.begin(), colorTargets.end());
  others.insert(others.end(), otherTargets.begin(), otherTargets.end());
}

void TornadoState::Wrap(const IntCoord& cell) {
  Model().Tile(cell).SetProperty(Property::eWool, 1);
  IBubble* bubble = board.layer.GetBubble(cell);
  ICover* wool = bubble ? bubble->AddCover(Property::eWool, 1) : nullptr;
  // With no cover to report back, the completion goes through RunOnNode, so the wrap already
  // counted still ends.
  if (wool == nullptr) {
    RunOnNode(nullptr, {}, [this] { OnComplete(); });
    return;
  }
  // The cover reports once, when it has appeared; a second report must not end another wrap.
  auto reported = std::make_shared<bool>(false);
  // The flag is held by shared pointer so that copies of the callback see the same one.
  wool->Active(ITileNode::Argument().Set(ITileNode::Argument::Callback(Guard([this, reported](int) {
    if (*reported) return;
    *reported = true;
    OnComplete();
  }))));
}

}  // namespace qb
