// The next-colour chooser over boards aimed at through the real aim path and landing snap.
#include "board/chooser/ProduceBubbleAI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/fakes/AimedGameLayer.h"
#include "board/fakes/BoardText.h"
#include "board/fakes/PlayBoard.h"

using qb::BallType;
using qb::HashSet;
using qb::LevelModel;
using qb::ProduceBubbleAI;
using qb::testing::AimedBoard;
using qb::testing::BoardText;
using qb::testing::PlayBoard;
using Colors = std::vector<BallType>;

namespace {
constexpr BallType kBlue = BallType::eDarkBlue;
constexpr BallType kPurple = BallType::ePurple;
constexpr BallType kCyan = BallType::eLightBlue;
constexpr BallType kYellow = BallType::eYellw;
constexpr BallType kGreen = BallType::eGreen;

// Dark blue (1) can match from below; purple (2) is a lone ball; the two light blue (3) balls
// make a group of only three with a landed ball; the four yellow (4) balls are walled in by
// dark blue, so no landing cell touches them. In view: dark blue, purple, light blue, yellow;
// next to its open space: all of them but the walled-in yellow.
constexpr std::string_view kMixedTop = "3 3 1 1 4 4 4 4 1 1 1";
constexpr std::string_view kMixedBottom = " . . . 1 1 1 1 1 . 2";
std::unique_ptr<LevelModel> MixedBoard() { return BoardText::Board({kMixedTop, kMixedBottom}); }
// The same with a row of grey balls under it: the open space below touches grey balls only.
std::unique_ptr<LevelModel> SealedMixedBoard() { return BoardText::Board({kMixedTop, kMixedBottom, "7 7 7 7 7 7 7 7 7 7 7"}); }

struct Chooser {
  explicit Chooser(std::unique_ptr<LevelModel> m) : play(std::move(m)), ai(context, *model, *play.layer.modelAim, 0) {}
  Colors Candidates() {
    Colors inView;
    Colors shoot;
    won = ai.UpdateMatchBubble(inView, shoot);
    colorsInView = inView;
    return shoot;
  }

  AimedBoard play;
  LevelModel* model = play.model.get();
  qb::testing::AimedGameLayer& layer = play.layer;
  qb::BoardContext& context = play.context;
  ProduceBubbleAI ai;
  Colors colorsInView;
  bool won = false;
};

Colors Of(const HashSet<BallType>& set) { return {set.begin(), set.end()}; }
}  // namespace

TEST(ProduceBubbleAITest, TheSplitFindsTheColoursThatCanMatchFromSomeAngle) {
  // Given the mixed board,
  Chooser c(MixedBoard());
  HashSet<BallType> can;
  HashSet<BallType> cannot;
  c.ai.cacluateMatchBubble({kBlue, kPurple, kCyan, kYellow}, can, cannot);
  // then only dark blue can match: a group of three with the landed ball is not enough, and
  // the walled-in yellow balls are out of reach; the rest keep the order they were given in.
  EXPECT_EQ(Of(can), (Colors{kBlue}));
  EXPECT_EQ(Of(cannot), (Colors{kPurple, kCyan, kYellow}));
}

TEST(ProduceBubbleAITest, TheSwitchesChooseTheCandidates) {
  struct Case {
    std::string name;
    // The sealed board: no colour next to the open space.
    bool sealed;
    bool aroundRandom, mustNeed, cannotNeed, weight;
    int32_t notMatchCount;
    Colors expected;
  };
  const Colors inView{kBlue, kPurple, kCyan, kYellow};
  const Colors edge{kBlue, kPurple, kCyan};
  for (const Case& k : {
           Case{"no switch: the colours in view", false, false, false, false, false, 0, inView},
           Case{"edge colours replace them", false, true, false, false, false, 0, edge},
           Case{"no edge colours: the view stays", true, true, false, false, false, 0, inView},
           Case{"must need: the matching colours", false, false, true, false, false, 0, {kBlue}},
           Case{"must need outranks the edge", false, true, true, false, false, 0, {kBlue}},
           Case{"cannot need: the others", false, false, false, true, false, 0, {kPurple, kCyan, kYellow}},
           Case{"weight before the run of misses", false, false, false, false, true, 1, inView},
           Case{"weight after two misses", false, false, false, false, true, 2, {kBlue}},
       }) {
    Chooser c(k.sealed ? SealedMixedBoard() : MixedBoard());
    c.context.useAroundRandom = k.aroundRandom;
    c.context.useMustNeed = k.mustNeed;
    c.context.useCannotNeed = k.cannotNeed;
    c.context.useWeight = k.weight;
    c.ai.notMatchCount = k.notMatchCount;
    EXPECT_EQ(c.Candidates(), k.expected) << k.name;
    EXPECT_EQ(c.colorsInView, inView) << k.name;
    EXPECT_FALSE(c.won) << k.name;
  }
}

TEST(ProduceBubbleAITest, ANeedSwitchWithNothingToOfferKeepsTheColoursInView) {
  // Given a one-colour board whose colour can match,
  Chooser c(BoardText::Filled(2, "5"));
  c.context.useCannotNeed = true;
  // then no colour cannot match and the one colour stays.
  EXPECT_EQ(c.Candidates(), (Colors{kGreen}));
}

TEST(ProduceBubbleAITest, AColourShownOnlyBySecondColoursOrMirrorsGivesWayToALevelColour) {
  for (int32_t seed : {1, 7, 12345}) {
    // Given a board whose one colour in view comes from a mirror (no colour ball counted),
    std::initializer_list<std::string_view> rows = {". . eMirrorGreen"};
    Chooser c(BoardText::Board(rows, seed));
    auto twin = BoardText::Board(rows, seed);
    int32_t drawsBefore = c.model->rand.Times();
    Colors candidates = c.Candidates();
    // then the chooser draws one level colour from the level's stream, as its twin does.
    BallType drawn = twin->RandColor();
    EXPECT_EQ(candidates, (Colors{drawn})) << seed;
    EXPECT_EQ(c.colorsInView, (Colors{drawn})) << seed;
    EXPECT_EQ(c.model->rand.Times(), drawsBefore + 1) << seed;
  }
  // With a colour ball counted, or two colours in view, nothing is drawn.
  Chooser counted(BoardText::Board({". . 5"}));
  int32_t draws = counted.model->rand.Times();
  EXPECT_EQ(counted.Candidates(), (Colors{kGreen}));
  EXPECT_EQ(counted.model->rand.Times(), draws);
}

TEST(ProduceBubbleAITest, TheLevelIsWonWhenNoColourIsInViewAndNoCrystalIsLeft) {
  // An empty view with a crystal left is not a win; the candidates stay empty,
  Chooser crystal(BoardText::Board({". eCrystal+eColor=3"}));
  EXPECT_TRUE(crystal.Candidates().empty());
  EXPECT_FALSE(crystal.won);
  // unless the open edge shows colours (the crystal's light blue second colour, which the view
  // does not count);
  crystal.context.useAroundRandom = true;
  EXPECT_EQ(crystal.Candidates(), (Colors{kCyan}));
  // with neither, the level is won.
  Chooser empty(BoardText::Board({". eGrey"}));
  empty.Candidates();
  EXPECT_TRUE(empty.won);
}

TEST(ProduceBubbleAITest, TheSplitClearsTheAimRecordItTracedWith) {
  PlayBoard play(MixedBoard());
  auto& layer = play.layer;
  layer.aim.data.path = {{0, 1}};
  ProduceBubbleAI ai(play.context, *play.model, layer.aim, 0);
  HashSet<BallType> can;
  HashSet<BallType> cannot;
  ai.cacluateMatchBubble({kBlue}, can, cannot);
  EXPECT_TRUE(layer.aim.data.path.empty());
  EXPECT_EQ(layer.aim.data.angle, 0);
}

TEST(ProduceBubbleAITest, TheUncalledVariantAlternatesWhenTheBoardFallsBehindTheShots) {
  // Given 17 colour balls and 9 shots at creation,
  Chooser c(MixedBoard());
  c.context.remainingbubble = 9;
  ProduceBubbleAI ai(c.context, *c.model, *c.layer.modelAim, 0);
  EXPECT_FLOAT_EQ(ai.controlLine, 17.0f / 9);
  const Colors inView{kBlue, kPurple};
  // while the board keeps up it offers the matching colours;
  EXPECT_EQ(ai.CreateShootBubbleWithAI(inView), (Colors{kBlue}));
  // with more shots left than the board needs, the others, then the matching ones again.
  c.context.remainingbubble = 18;
  EXPECT_EQ(ai.CreateShootBubbleWithAI(inView), (Colors{kPurple}));
  EXPECT_EQ(ai.acc, 1);
  EXPECT_EQ(ai.CreateShootBubbleWithAI(inView), (Colors{kBlue}));
  EXPECT_EQ(ai.acc, 0);
  // An empty result gives the colours themselves.
  c.context.remainingbubble = 9;
  EXPECT_EQ(ai.CreateShootBubbleWithAI({kYellow}), (Colors{kYellow}));
}
