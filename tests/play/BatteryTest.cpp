// The launcher of the play scene: the wheel's slots, the swap (animated and immediate), the
// booster insert, the swap control's touch area, the teaching lock and the special ball, on a
// running play layer whose board follows the loaded ball's colour.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "PieceFixture.h"
#include "board/fakes/BoardText.h"
#include "board/turn/BoardContext.h"
#include "engine/core/Transform.h"
#include "play/GameLayer.h"
#include "play/launcher/Battery.h"
#include "play/launcher/Bullet.h"
#include "play/launcher/Roulette.h"
#include "play/piece/Bubble.h"
#include "scene/CCMarrow.h"

namespace qb::testing {
namespace {

// std::fmod keeps the sign of its first argument, so one call could leave a negative angle. Adding
// a turn and reducing again gives -30 as 330, 360 as 0 and 450 as 90.
float Normalised(float angle) { return std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f); }

// The mirror in column 0 and the box in column 1 serve as probes: their tile types show which ball
// colour the launcher last announced to the board, and when.
class BatteryTest : public PieceTest {
 protected:
  // A level with a mirror and a single-colour box, and an emptied launcher, shown as after the
  // board's slide-in.
  Battery& Start() {
    layer_ = GameLayer::Create();
    layer_->InitWith(BoardText::Meta({"eMirror eSingleColorBox 1"}, {"colors 1"}), LevelType::eNormal, 1);
    Battery& battery = *layer_->GetBattery();
    // No time passes in Start, so the launcher is attached, set up and activated by hand instead
    // of waiting for the slide-in. Tests then fill it through Load and know exactly which balls it
    // holds.
    battery.Attach(*layer_->Board());
    battery.InitWith(*layer_);
    battery.SetActive(true);
    return battery;
  }
  static void Load(Battery& battery, std::initializer_list<BallType> kinds) {
    // Order matters: the first kind loaded is the main ball, the second stands behind it.
    for (BallType kind : kinds) battery.LoadingBullets(Bubble::Create(kind));
  }
  // The spokes' angles in firing order, in [0, 360).
  static std::vector<float> Angles(const Battery& battery) {
    std::vector<float> angles;
    for (size_t i = 0; i < battery.GetBulletCount(); ++i) angles.push_back(Normalised(battery.roulette()->At(i)->GetRotation()));
    return angles;
  }
  // Takes the slots as the wheel names them, such as 360 or 450, and reduces them as Angles does,
  // so the two lists can be compared directly.
  static std::vector<float> Expected(std::initializer_list<int> slots) {
    std::vector<float> angles;
    for (int slot : slots) angles.push_back(Normalised(static_cast<float>(slot)));
    return angles;
  }
  BallType Tile(int col) { return layer_->Board()->levelModel().Tile(0, col).TypeId(); }
  static BallType Main(Battery& battery) { return battery.GetMainBall()->GetTypeId(); }

  GameLayer* layer_ = nullptr;
};

// Row n - 1 of the table holds the slots for n bullets, the main ball's first. Slots may exceed a
// full turn: 450, 330, 210 stand at 90, 330 and 210, which is 120 degrees apart.
TEST_F(BatteryTest, EachCountOfBulletsStandsInItsSlotsAndItsBallsStayUpright) {
  const std::vector<std::vector<int>> slots = {{90}, {90, 360}, {450, 330, 210}, {90, 360, 270, 180},
                                               {90, 378, 306, 234, 162}, {90, 390, 330, 270, 210, 150}};
  Battery& battery = Start();
  for (size_t n = 1; n <= slots.size(); ++n) {
    // The slots depend on how many bullets the wheel holds, so every count is loaded from empty.
    battery.Clear();
    for (size_t i = 0; i < n; ++i) Load(battery, {BallType::eRed});
    Frame();
    std::vector<float> expected;
    for (int slot : slots[n - 1]) expected.push_back(Normalised(static_cast<float>(slot)));
    EXPECT_EQ(Angles(battery), expected) << n << " bullets";
    // The ball sits a radius out along its spoke, upright.
    Bubble* second = battery.roulette()->At(n - 1)->GetBubble();
    // The slot can be used unreduced, because sine and cosine repeat every turn: 450 gives the
    // same point as 90.
    float angle = static_cast<float>(slots[n - 1][n - 1]) * 3.14159265f / 180;
    engine::Vec2 centre = battery.roulette()->worldPosition();
    float radius = battery.roulette()->radius;
    EXPECT_NEAR(second->worldPosition().x, centre.x + radius * std::cos(angle), 1e-4f) << n;
    EXPECT_NEAR(second->worldPosition().y, centre.y + radius * std::sin(angle), 1e-4f) << n;
    // An upright ball may read slightly below 0 or just under 360. Shifting by half a degree
    // before reducing moves the wrap away, so 359.999 becomes 0.499 and not a value near 360.
    EXPECT_NEAR(Normalised(second->transform()->eulerAngles().z + 0.5f), 0.5f, 0.01f) << n;
  }
  EXPECT_TRUE(battery.IsBulletFull());
  // The main slot is 90 degrees, straight up, so this ball is one radius above the wheel's centre.
  // That height has to match the battery's own position.
  EXPECT_NEAR(battery.roulette()->At(0)->GetBubble()->worldPosition().y, battery.worldPosition().y, 1e-5f)
      << "the loaded ball stands where the aim starts";
}

// The swap happens in steps: the order and the mirror change at once, the spokes turn, and then
// the lock opens and the box follows. The checks are placed between these moments.
TEST_F(BatteryTest, AnAnimatedSwapTurnsTheWheelUnderALockAndAnnouncesTheNewBallBeforeAndAfter) {
  Battery& battery = Start();
  Load(battery, {BallType::eRed, BallType::eDarkBlue});
  ASSERT_EQ(Tile(0), BallType::eMirrorRed);
  ASSERT_EQ(Tile(1), BallType::eSingleColorBoxRed);
  // The slide-in has not run, so the entry lock is released by hand. Otherwise the later checks
  // could not tell the swap's lock from this one.
  layer_->SetTouchEnabled(true, GameLayer::kEnterLock);
  ASSERT_TRUE(layer_->TouchEnabled());
  battery.Swap(false);
  EXPECT_EQ(Main(battery), BallType::eDarkBlue) << "the order is final at once";
  EXPECT_FALSE(layer_->TouchEnabled());
  EXPECT_EQ(Tile(0), BallType::eMirrorBlue) << "mirrors follow as the change begins";
  EXPECT_EQ(Tile(1), BallType::eSingleColorBoxRed) << "boxes follow when it has ended";
  // 0.15 s falls between the end of the turn at 0.1 s and the release at 0.2 s; the further 0.1 s
  // below reaches 0.25 s, past both.
  Seconds(0.15f);
  EXPECT_EQ(Angles(battery), Expected({90, 360})) << "turned in 0.1 s";
  EXPECT_FALSE(layer_->TouchEnabled()) << "held until 0.2 s";
  Seconds(0.1f);
  EXPECT_TRUE(layer_->TouchEnabled());
  EXPECT_EQ(Tile(1), BallType::eSingleColorBoxBlue);
  EXPECT_EQ(battery.AimLineType(), BallType::eDarkBlue);
}

TEST_F(BatteryTest, AnImmediateSwapChangesTheOrderOnly) {
  Battery& battery = Start();
  Load(battery, {BallType::eRed, BallType::eDarkBlue});
  Frame();
  battery.Swap(true);
  EXPECT_EQ(Main(battery), BallType::eDarkBlue);
  EXPECT_EQ(battery.GetSecondBall()->GetTypeId(), BallType::eRed);
  // Longer than an animated swap takes, so a turn started by mistake would show in the angles.
  Seconds(0.3f);
  // Angles lists spokes in firing order. The new main ball still stands at 360 and the old one at
  // 90, the reverse of what an animated swap leaves.
  EXPECT_EQ(Angles(battery), Expected({360, 90})) << "no spoke turned";
  EXPECT_EQ(Tile(1), BallType::eSingleColorBoxBlue);
}

// With the booster the wheel holds three, so the spokes must end in the three-bullet slots 90, 330
// and 210, the booster at 90.
TEST_F(BatteryTest, ABoosterInsertedIntoTwoStandsInFrontAndGrowsWhileTheOthersTurn) {
  Battery& battery = Start();
  Load(battery, {BallType::eRed, BallType::eDarkBlue});
  Frame();
  bool inserted = false;
  Bubble* booster = Bubble::Create(BallType::ePropLightning);
  battery.InsertBullets(booster, [&inserted] { inserted = true; });
  EXPECT_EQ(battery.GetMainBall(), booster);
  // Read before any time passes, while the booster still has its starting scale; by 0.15 s it has
  // grown to 1.
  EXPECT_NEAR(booster->transform()->localScale().x, Roulette::kGrowFrom, 1e-5f);
  Seconds(0.15f);
  EXPECT_TRUE(inserted);
  EXPECT_NEAR(booster->transform()->localScale().x, 1, 1e-5f);
  EXPECT_EQ(Angles(battery), Expected({90, 330, 210}));
  EXPECT_EQ(battery.AimLineType(), BallType::ePropLightning);
}

TEST_F(BatteryTest, TheSwapControlAnswersStrictlyInsideItsCircleAndNotWhileTeaching) {
  Battery& battery = Start();
  Load(battery, {BallType::eRed, BallType::eDarkBlue});
  engine::Vec2 centre = battery.swapAni()->worldPosition();
  float r = Battery::kSwapRadius;
  struct Case {
    engine::Vec2 offset;
    bool inside;
  };
  // The distance must be less than the radius: (r, 0) and (0, -r) lie exactly on the circle and
  // are refused, and (r, r) is about 1.41 r away.
  const Case cases[] = {{{0, 0}, true}, {{r * 0.99f, 0}, true}, {{r, 0}, false}, {{0, -r}, false}, {{r, r}, false}};
  for (const Case& c : cases) EXPECT_EQ(battery.IsTouchSwap(centre + c.offset), c.inside) << c.offset.x << "," << c.offset.y;

  battery.SetTeach(true);
  // The touch is at the centre, where it would normally swap, so teaching is the one thing that
  // can stop it. The same touch works once teaching ends.
  battery.OnSwapTouch(centre);
  Seconds(0.3f);
  EXPECT_EQ(Main(battery), BallType::eRed) << "ignored while teaching";
  battery.SetTeach(false);
  battery.OnSwapTouch(centre);
  Seconds(0.3f);
  EXPECT_EQ(Main(battery), BallType::eDarkBlue);
}

// The special ball stands apart from the wheel and leaves its bullets alone. RecoverSpecBall
// brings the wheel back into view with its red ball still in front.
TEST_F(BatteryTest, ASpecialBallIsBothBallsAndHidesTheWheelUntilItIsTakenAway) {
  Battery& battery = Start();
  Load(battery, {BallType::eRed, BallType::eDarkBlue});
  battery.SetSpecBall(BallType::ePropBlackHole);
  Bubble* special = battery.GetSpecBall();
  ASSERT_NE(special, nullptr);
  battery.SetSpecBall(BallType::ePropLightning);
  EXPECT_EQ(battery.GetSpecBall(), special) << "one special ball at a time";
  EXPECT_EQ(battery.GetMainBall(), special);
  EXPECT_EQ(battery.GetSecondBall(), special);
  EXPECT_FALSE(battery.roulette()->gameObject()->activeSelf());
  battery.RecoverSpecBall();
  EXPECT_EQ(Main(battery), BallType::eRed);
  EXPECT_TRUE(battery.roulette()->gameObject()->activeSelf());
  EXPECT_EQ(Tile(0), BallType::eMirrorRed);
  // A fired special ball goes, the wheel keeps its two.
  battery.SetSpecBall(BallType::ePropBlackHole);
  // With a special ball set, the shot uses up that ball and not a bullet, so the count stays at
  // two.
  battery.RemoveShootBall();
  EXPECT_EQ(battery.GetSpecBall(), nullptr);
  EXPECT_EQ(battery.GetBulletCount(), 2u);
}

// Firing leaves one bullet, which asks for a reload. Chambering puts the new ball behind the one
// left, and here mirror and box both change at once, unlike the animated swap, where the box waits
// for the end.
TEST_F(BatteryTest, TheReloadAnnouncesTheTopBallAndTurnsTheWheelUp) {
  Battery& battery = Start();
  Load(battery, {BallType::eRed, BallType::eDarkBlue});
  battery.RemoveShootBall();
  EXPECT_TRUE(battery.NeedLoadingBullets());
  battery.Chambering(Bubble::Create(BallType::eRed));
  EXPECT_EQ(Main(battery), BallType::eDarkBlue);
  EXPECT_EQ(Tile(0), BallType::eMirrorBlue);
  EXPECT_EQ(Tile(1), BallType::eSingleColorBoxBlue);
  Seconds(0.15f);
  EXPECT_EQ(Angles(battery), Expected({90, 360}));
  EXPECT_FALSE(battery.NeedLoadingBullets());
}

}  // namespace
}  // namespace qb::testing
