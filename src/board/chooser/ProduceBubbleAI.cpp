// ProduceBubbleAI: the next colours.
#include "board/chooser/ProduceBubbleAI.h"

#include "board/model/LevelModel.h"
#include "board/rules/BoardQueries.h"
#include "board/seams/IAimLine.h"
#include "board/seams/IGameLayer.h"
#include "board/turn/BoardContext.h"

namespace qb {

namespace {
// A divisor of shots that counts as 1 below 2.
float Shots(int32_t shots) { return static_cast<float>(shots < 2 ? 1 : shots); }

// Replaces the whole list, so each colour then stands once and repeats no longer raise its chance
// in a draw.
void Refill(std::vector<BallType>& list, const HashSet<BallType>& colors) { list.assign(colors.begin(), colors.end()); }
}  // namespace

ProduceBubbleAI::ProduceBubbleAI(BoardContext& board, LevelModel& model, IAimLine& aimLine, int32_t produceAILevel)
    : offset(produceAILevel), board_(board), model_(model), aimLine_(aimLine) {
  // difficultyRatio still holds its default 0 here, so the divisor is the remaining shots plus the
  // offset: 120 balls with 30 shots and offset 0 give a line of 4 balls per shot.
  auto d = static_cast<int32_t>((difficultyRatio + 1) * static_cast<float>(board_.remainingbubble) + static_cast<float>(offset));
  controlLine = static_cast<float>(BoardQueries::GetBubbleCountInLayer(board_)) / Shots(d);
}

bool ProduceBubbleAI::UpdateMatchBubble(std::vector<BallType>& bubbleColorInView, std::vector<BallType>& shootBubbleList) {
  BoardQueries::BubbleTypesInView inView = BoardQueries::FindBubbleTypeVecInView(board_);
  bubbleColorInView.insert(bubbleColorInView.end(), inView.types.begin(), inView.types.end());
  // With crystals left the level goes on even though no colour is in view, so the shot list may
  // come back empty with a result of false.
  if (bubbleColorInView.empty()) {
    std::vector<IntCoord> crystals;
    model_.FindBubbleIntCoord(BallType::eCrystal, crystals);
    if (crystals.empty()) return true;
  }
  // Only second colours or mirrors are left: the one colour they show gives way to a level colour.
  if (inView.count == 0 && bubbleColorInView.size() == 1) bubbleColorInView[0] = model_.RandColor();
  shootBubbleList.insert(shootBubbleList.end(), bubbleColorInView.begin(), bubbleColorInView.end());

  // This narrows only the shot list; the match split below still tests every colour in view.
  if (board_.useAroundRandom) {
    std::vector<BallType> edge = BoardQueries::FindBubbleTypeVecInViewLine(board_);
    if (!edge.empty()) shootBubbleList = std::move(edge);
  }
  bool weighted = board_.useWeight && notMatchCount >= board_.weightValue;
  // Leaves early because the split traces all the aim angles, which is wasted work when no switch
  // uses its result.
  if (!board_.useCannotNeed && !board_.useMustNeed && !weighted) return false;

  HashSet<BallType> can;
  HashSet<BallType> cannot;
  cacluateMatchBubble(bubbleColorInView, can, cannot);
  // Each switch that applies replaces what an earlier one chose.
  if (board_.useMustNeed && !can.empty()) Refill(shootBubbleList, can);
  // An empty set leaves the earlier list standing, so the switches cannot empty it. With all three
  // active and both sets filled, the matching colours win because the weighted step comes last.
  if (board_.useCannotNeed && !cannot.empty()) Refill(shootBubbleList, cannot);
  if (weighted && !can.empty()) Refill(shootBubbleList, can);
  return false;
}

void ProduceBubbleAI::cacluateMatchBubble(const std::vector<BallType>& colors, HashSet<BallType>& canMatchBubbleVec,
                                          HashSet<BallType>& cannotMatchBubbleVec) {
  SplitByMatch(colors, 1, MAX_ANGLE, canMatchBubbleVec, cannotMatchBubbleVec);
}

void ProduceBubbleAI::SplitByMatch(const std::vector<BallType>& colors, int32_t angleStep, int32_t lastAngle, HashSet<BallType>& can,
                                   HashSet<BallType>& cannot) {
  IAimLine::Search search(aimLine_);
  HashSet<IntCoord> examined;
  for (int32_t angle = MIN_ANGLE; angle <= lastAngle; angle += angleStep) {
    IntCoord landing = LandingCell(angle);
    // Neighbouring angles often land in one cell, and the match test depends only on cell and
    // colour, so each cell is examined once.
    if (!landing.IsValid() || !examined.insert(landing).second) continue;
    for (BallType color : colors) {
      if (can.contains(color)) continue;
      std::vector<IntCoord> group;
      BoardQueries::FindDeleteBubble(board_, landing, color, group);
      // The group holds the landing cell itself: more than 3 asks for three balls already there.
      if (group.size() > 3) can.insert(color);
    }
  }
  // The probes overwrote the shared record; clearing it keeps the last probed angle from standing
  // as the current aim.
  aimLine_.ResetAimLineData();
  for (BallType color : colors) {
    if (!can.contains(color)) cannot.insert(color);
  }
}

std::vector<BallType> ProduceBubbleAI::CreateShootBubbleWithAI(const std::vector<BallType>& bubbleColorInView) {
  HashSet<BallType> can;
  HashSet<BallType> cannot;
  // Tries 20, 22 and so on up to 158, which is 70 angles, half of what cacluateMatchBubble traces.
  SplitByMatch(bubbleColorInView, 2, MAX_ANGLE - 1, can, cannot);
  std::vector<BallType> result;
  float ballsPerShot = static_cast<float>(BoardQueries::GetBubbleCountInLayer(board_)) / Shots(board_.remainingbubble);
  // With a line of 4, 100 balls over 20 shots give 5 and ask for matching colours. 60 balls give 3
  // and ask for non-matching ones, but acc then makes the next call choose matching colours and
  // resets itself.
  if (controlLine <= ballsPerShot || acc > 0) {
    Refill(result, can);
    acc = 0;
  } else {
    Refill(result, cannot);
    if (!result.empty()) ++acc;
  }
  return result.empty() ? bubbleColorInView : result;
}

std::vector<IntCoord> ProduceBubbleAI::LandingCells() {
  IAimLine::Search search(aimLine_);
  std::vector<IntCoord> landings;
  landings.reserve(MAX_ANGLE - MIN_ANGLE + 1);
  // Failed angles are stored as NPOS rather than skipped, so the entry at angle minus MIN_ANGLE
  // belongs to that angle.
  for (int32_t angle = MIN_ANGLE; angle <= MAX_ANGLE; ++angle) landings.push_back(LandingCell(angle));
  return landings;
}

IntCoord ProduceBubbleAI::LandingCell(int32_t angle) {
  const IAimLine::AimLineData& data = aimLine_.GetAimLineData(static_cast<float>(angle), false);
  // The snap below reads the last path point, so an empty path has to leave first.
  if (data.path.empty()) return IntCoord::NPOS;
  IntCoord cell = board_.layer.AdjustPlaceCoord(data.hitCoord, data.turningPoint, data.path.back());
  return cell.IsValid() ? cell : IntCoord::NPOS;
}

}  // namespace qb
