// The scene's aim line casts the engine's rays at the balls' colliders and the play layer's
// walls; it must trace exactly the path the board's own aim path traces (which the colour
// chooser and the shot use), and show it as laser segments under the arrow.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "PieceFixture.h"
#include "board/fakes/BoardText.h"
#include "play/GameLayer.h"
#include "play/control/GameSceneContent.h"
#include "play/control/GameControl.h"
#include "play/effects/Laser.h"
#include "play/launcher/AimLine.h"
#include "scene/CCMarrow.h"

namespace qb::testing {
namespace {

// Gives each test a play layer with side walls and a finished slide-in, because the rays hit
// colliders where they stand and a board still moving would give other paths.
class AimLineTest : public PieceTest {
 protected:
  // A level on a play layer with its walls, after the slide-in.
  GameLayer& Start(std::vector<std::string_view> rows, std::vector<std::string_view> fields = {"colors 1 2 3"}) {
    GameLayer* layer = GameLayer::Create();
    GameSceneContent::AddWalls(*layer);
    layer->InitWith(BoardText::Meta(rows, fields), LevelType::eNormal, 1);
    Seconds(2.5f);
    return *layer;
  }
  static AimLine& Aim(GameLayer& layer) { return *layer.GetBattery()->GetAimLine(); }
  static int VisibleLasers(AimLine& aim) {
    int visible = 0;
    // Entries may be null, so each is checked before it is asked for its visibility.
    for (const auto& laser : aim.lasers()) visible += laser && laser->IsVisible();
    return visible;
  }
};

// The views point into string literals, which live as long as the program, so the returned vector
// stays valid after the braces are gone.
std::vector<std::string_view> Rows(std::initializer_list<std::string_view> rows) { return rows; }

TEST_F(AimLineTest, TheScenesRaysTraceTheBoardsOwnPathAtEveryAngle) {
  struct Board {
    const char* name;
    std::vector<std::string_view> rows;
  };
  const Board boards[] = {
      {"full rows", Rows({"1 2 3 1 2 3 1 2 3 1 2", " 2 3 1 2 3 1 2 3 1 2", "3 1 2 3 1 2 3 1 2 3 1", " 1 1 2 2 3 3 1 1 2 2"})},
      {"a narrow column", Rows({"1 . . . . . . . . . .", " 1", "1", " 1", ". . . . . . . . . . 2"})},
      {"one ball, ceiling on screen", Rows({". . . . . 1"})},
  };
  // Both limits, 20 and 160, are included, along with 89.9 and 90 on either side of exactly
  // vertical. Twelve angles on three boards, each with and without a fire ball, make 72
  // comparisons.
  const float angles[] = {20, 27.5f, 41, 58, 75, 89.9f, 90, 104, 123, 140, 152, 160};
  for (const Board& board : boards) {
    GameLayer& layer = Start(board.rows);
    for (bool fire : {false, true}) {
      for (float angle : angles) {
        IAimLine::AimLineData scene = Aim(layer).GetAimLineData(angle, fire);
        // The layer's own aimLine is the board model's calculation without colliders, while Aim
        // returns the launcher's line that casts rays.
        const IAimLine::AimLineData& model = layer.aimLine()->GetAimLineData(angle, fire);
        std::string what = std::string(board.name) + (fire ? " fire " : " ") + std::to_string(angle);
        // Sizes must match before the points are compared by index; on a mismatch the test stops
        // here instead of reading past the end.
        ASSERT_EQ(scene.path.size(), model.path.size()) << what;
        for (size_t i = 0; i < model.path.size(); ++i) {
          EXPECT_NEAR(scene.path[i].x, model.path[i].x, 1e-4f) << what << " point " << i;
          EXPECT_NEAR(scene.path[i].y, model.path[i].y, 1e-4f) << what << " point " << i;
        }
        EXPECT_EQ(scene.hitCoord, model.hitCoord) << what;
        EXPECT_NEAR(scene.turningPoint.x, model.turningPoint.x, 1e-4f) << what;
        EXPECT_NEAR(scene.turningPoint.y, model.turningPoint.y, 1e-4f) << what;
        // The dots are compared by number only, as the points they lie between have been checked
        // above.
        EXPECT_EQ(scene.dotPath.size(), model.dotPath.size()) << what;
        // An empty path has no last point, so back() may be called only when there is one. Equal
        // landing cells are what matters in play: a tiny difference in the path could still tip
        // the ball into a neighbouring cell.
        if (!model.path.empty()) {
          EXPECT_EQ(layer.AdjustPlaceCoord(scene.hitCoord, scene.turningPoint, scene.path.back()),
                    layer.AdjustPlaceCoord(model.hitCoord, model.turningPoint, model.path.back()))
              << what;
        }
      }
    }
    // The next board is built in the same scene. The old layer must be gone by then, with a frame
    // run after it, or the new rays could strike its leftover balls and walls.
    engine::Destroy(layer.gameObject());
    Frame();
  }
}

TEST_F(AimLineTest, OnlyAnglesFrom20To160AimAndTheLineShowsOneSegmentPerPoint) {
  GameLayer& layer = Start(Rows({"1 2 3 1 2 3 1 2 3 1 2", " 2 3 1 2 3 1 2 3 1 2"}));
  AimLine& aim = Aim(layer);
  struct Case {
    float angle;
    bool aims;
  };
  for (Case c : {Case{19.9f, false}, Case{20, true}, Case{160, true}, Case{160.1f, false}}) {
    // Each case starts from a visible line, so a refused angle has to hide the old segments and
    // not merely draw none.
    aim.CurveLine(90);
    ASSERT_GT(VisibleLasers(aim), 0);
    const IAimLine::AimLineData& data = aim.CurveLine(c.angle);
    EXPECT_EQ(!data.path.empty(), c.aims) << c.angle;
    // A refused angle has an empty path, which makes the expected number of visible segments 0.
    EXPECT_EQ(VisibleLasers(aim), static_cast<int>(data.path.size())) << c.angle;
  }
  // Straight up into the board: one point, no turn, one segment, the arrow turned with it.
  const IAimLine::AimLineData& straight = aim.CurveLine(90);
  ASSERT_EQ(straight.path.size(), 1u);
  EXPECT_EQ(straight.turningPoint, engine::Vec2{});
  EXPECT_NE(straight.hitCoord, IntCoord::NPOS);
  EXPECT_EQ(VisibleLasers(aim), 1);
  EXPECT_TRUE(aim.arrow()->IsVisible());
  // The arrow's rotation is counted from the vertical, so an aim of 90 degrees leaves it at 0.
  EXPECT_NEAR(aim.arrow()->GetRotation(), 0, 1e-3f);
  // A bounce: two points, the second ray starting back in the field.
  const IAimLine::AimLineData& bounce = aim.CurveLine(60);
  // At 60 degrees the line reaches the side wall first: one point there and one where the second
  // ray ends, hence two segments.
  ASSERT_EQ(bounce.path.size(), 2u);
  EXPECT_NEAR(bounce.turningPoint.x, BoardGeometry::SIDE_WALL_X, 1e-4f);
  EXPECT_EQ(VisibleLasers(aim), 2);
  // Resetting hides the arrow as well as both segments, leaving nothing of the last aim on screen.
  aim.ResetLinePoint();
  EXPECT_EQ(VisibleLasers(aim), 0);
  EXPECT_FALSE(aim.arrow()->IsVisible());
}

TEST_F(AimLineTest, TheArrowWearsTheLoadedBallsColour) {
  // Colour balls each have an arrow skin of their own, while the black hole prop shows the
  // multicoloured one.
  const std::pair<BallType, std::string_view> skins[] = {
      {BallType::eDarkBlue, "shot_blue"}, {BallType::ePurple, "shot_purple"}, {BallType::eLightBlue, "shot_skyblue"},
      {BallType::eYellw, "shot_yellow"},  {BallType::eGreen, "shot_green"},   {BallType::eRed, "shot_red"},
      {BallType::ePropBlackHole, "shot_colour"}};
  GameLayer& layer = Start(Rows({"1 2 3"}));
  AimLine& aim = Aim(layer);
  for (auto [type, skin] : skins) {
    aim.SetAimDot(type);
    // The name lookup and the arrow's actual skin are checked separately, so a right name that is
    // never applied to the art still fails.
    EXPECT_EQ(AimLine::GetArrowMarrowSkinName(type), skin);
    EXPECT_EQ(SkinOf(aim.arrow()), skin);
  }
  aim.SetAimDot(BallType::ePropFreeFlame);
  // Loading a flame also switches the line to fire ball mode, the second argument compared in the
  // path test above.
  EXPECT_TRUE(aim.IsFireBall());
}

}  // namespace
}  // namespace qb::testing
