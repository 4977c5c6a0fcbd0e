// Small boards of each family of pieces as the software renderer draws them at the design scale
// (100 pixels to a unit): idle, and caught mid-way through dyeing, cracking and turning. Each
// picture is written to screenshots/family_<name>.png in the build folder and matched against
// tests/e2e/reference/family_<name>.png within a tolerance. A second check draws every ball kind
// and every cover kind alone in a cell and wants each picture to differ from an empty cell and
// from every other kind's.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DesignScreenFixture.h"
#include "board/fakes/BoardText.h"
#include "board/fakes/PlayBoard.h"
#include "board/model/BallType.h"
#include "board/model/Property.h"
#include "engine_sdl/OffscreenRenderer.h"
#include "play/GameLayer.h"
#include "play/piece/Bubble.h"
#include "support/ReferencePicture.h"

namespace {

using engine::Bitmap;
using qb::IntCoord;

constexpr int kPixelsPerUnit = 100;
constexpr int kTolerance = 24;  // bytes per channel: the software renderer's rounding and more

struct Family {
  const char* name;
  std::vector<std::string_view> rows;
};

// One board per family of pieces, in the level sources' cell codes.
const std::vector<Family>& Families() {
  static const std::vector<Family> families = {
      {"colour",
       {"1 2 3 4 5 6 7 eMirror eMirrorRed eSingleColorBox eSingleColorBoxGreen",
        " eMultiColorBox 7 1 2 3 4 5 6 eSingleColorBoxBlue eMirrorBlue"}},
      {"directional",
       {"eCannonLeft eCannonLeftTop eCannonRightTop eCannonRight eCannonRightBottom eCannonLeftBottom eGear11 eGear12 "
        "eGear21 eGear22 eDyeCannon",
        " eDyeCannonBlueLeft eDyeCannonRedRight eArcheryLeftClockwise eArcheryRightTopAnticlockwise "
        "eArcheryRightNonspinning eChompyLeftClockwise eChompyLeftTopAnticlockwise eChompyRightNonspinning "
        "eChompyRightBottomClockwise eDyeCannonGreenLeftTop"}},
      {"acting",
       {"ePitcherClose ePitcherOpen ePitcherRedClose ePitcherBlueOpen eBlackHole eVortex eTornado eInkpot eInkpotRed "
        "eInkpotGreen eRock",
        " eAddStep eAddStepAdd eAddStepSub eCask1 eCask2 eCask3 eWoodenCask1 eWoodenCask2 eWoodenCask3 eWoodenCask4"}},
      {"boosters",
       {"ePropBomb ePropFlame ePropLightning ePropFreeFlame ePropFreeBomb ePropBlackHole ePropRainbowBall eRainbow 6 5 4"}},
      {"simple",
       {"eBomb eBomb1 eBomb3 eBomb5 eFairyBomb eHorizontalBomb eHexagonalBomb eLava eLightning eSlimebomb3 eSlimebomb11",
        " eCloud eCrystal eTransparent . . . . eAlveolus eGoldCoin1 eGoldCoin5",
        "eGoldCoin3 eBomb2 . . . eBigGoldCoinCenter . . . eBomb4 eSlimebomb7"}},
      {"stage_covers",
       {"6+eBlock=3 6+eBlock=2 6+eBlock=1 1+eIronChains=3 1+eIronChains=1 2+eIronLock=3 2+eIronLock=1 3+eLock=3 "
        "3+eLock=1 4+eCountdown=15 4+eCountdown=3",
        " 5+eColor=1 5+eColor=4 6+eColor=6 1+ePrism=1 2+ePrismGroup=1 3+eFire=1 4+eLamber=1 5+eBlock=2 6+eLock=2 "
        "1+eCountdown=7"}},
      {"shell_covers",
       {"6+eIce=1 5+eSlime=1 4+eWater=1 3+eCloak=1 2+eCloak=2 1+eFlip=1 6+eFlip=2 5+eWool=1 4+eIce=1 3+eSlime=1 2+eWater=1",
        " . . . . 1+eCobweb=1 . . . . ."}},
      {"acting_covers",
       {"6+eLaser=1 5+eLaser=3 4+eFly=1 3+eGoldFly=1 2+eBat=1 1+eFairy=1 6+eDandelion=1 5+eUFO=1 4+eFly=1 3+eBat=1 2+eGoldFly=1"}},
  };
  return families;
}

class PieceFamilyScreenshotTest : public e2e::DesignScreenTest {
 public:
  qb::Bubble* At(int r, int c) const { return layer_->GetBubble(r, c); }

 protected:
  void TearDown() override {
    layer_ = nullptr;
    board_.reset();
    DesignScreenTest::TearDown();
  }

  // The family's board on the play layer, its top row at the top of the picture.
  void Build(const Family& family) {
    rows_ = static_cast<int>(family.rows.size());
    board_ = std::make_unique<qb::testing::PlayBoard>(std::span<const std::string_view>(family.rows));
    layer_ = qb::GameLayer::Create();
    layer_->AttachBoard(board_->context, qb::Display::visible_half_height() - 1.0f);
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < (r % 2 ? 10 : 11); ++c) {
        const qb::TileModel& tile = board_->Tile(IntCoord(r, c));
        if (!tile.property || !tile.IsUsed()) continue;
        qb::Bubble* bubble = layer_->CreateBubble(*tile.property, IntCoord(r, c));
        ASSERT_NE(bubble, nullptr) << family.name << " (" << r << ", " << c << ")";
        layer_->AddBubble(bubble, IntCoord(r, c));
      }
    Steps(2);
  }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }
  // The band of the design screen that holds the board's rows, with a margin for big pieces.
  Bitmap Picture(const std::string& name) {
    engine::OffscreenRenderer target(720, 1280);
    EXPECT_TRUE(target.ok());
    target.Render();
    std::optional<Bitmap> screen = target.ReadPixels();
    EXPECT_TRUE(screen);
    if (!screen) return Bitmap(1, 1);
    const int top = Pixel({0, qb::Display::visible_half_height() - 1.0f}).second - 60;
    const int height = rows_ * 56 + 120;
    Bitmap band(720, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < 720; ++x) band.SetPixel(x, y, screen->GetPixel(x, top + y));
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(testsupport::SavePng(band, "screenshots/family_" + name + ".png"));
    return band;
  }
  // The picture against its reference: at most 1% of its pixels may differ.
  void ExpectReference(const std::string& name, const Bitmap& picture) {
    auto reference = testsupport::LoadPng(std::filesystem::path(QB_TEST_SOURCE_DIR) / "e2e" / "reference" / ("family_" + name + ".png"));
    ASSERT_TRUE(reference) << "no reference picture for " << name << " (see screenshots/family_" << name << ".png)";
    ASSERT_EQ(reference->width(), picture.width()) << name;
    ASSERT_EQ(reference->height(), picture.height()) << name;
    int differing = testsupport::DifferingPixels(picture, *reference, kTolerance);
    EXPECT_LE(differing, picture.width() * picture.height() / 100) << name << ": " << differing << " pixels differ from the reference";
  }

  std::unique_ptr<qb::testing::PlayBoard> board_;
  qb::GameLayer* layer_ = nullptr;
  int rows_ = 0;
};

TEST_F(PieceFamilyScreenshotTest, EachFamilyIdleMatchesItsReference) {
  for (const Family& family : Families()) {
    SCOPED_TRACE(family.name);
    Build(family);
    Steps(20);
    ExpectReference(family.name, Picture(family.name));
    TearDown();
    SetUp();
  }
}

// Motions caught mid-way: each starts on its family's idle board and is drawn a few frames in.
struct Motion {
  const char* name;
  const char* family;
  int frames;
  std::function<void(PieceFamilyScreenshotTest&)> start;
};

TEST_F(PieceFamilyScreenshotTest, DyeingCrackingAndTurningMidWayMatchTheirReferences) {
  using Arg = qb::ITileNode::Argument;
  const std::vector<Motion> motions = {
      {"dyeing", "colour", 6,
       [](PieceFamilyScreenshotTest& t) {
         for (int c : {0, 1, 2, 7, 8, 9, 10}) t.At(0, c)->Dye(qb::BallType::eYellw);
       }},
      {"cracking", "stage_covers", 6,
       [](PieceFamilyScreenshotTest& t) {
         for (int c : {0, 1, 3, 5, 7, 9}) {
           qb::Bubble* bubble = t.At(0, c);
           qb::Cover* cover = bubble->Covers().front().Get();
           bubble->SetCover(Arg().Set(cover->GetProperty()).SetBranch(cover->GetBranch() - 1));
         }
       }},
      {"turning", "directional", 3,
       [](PieceFamilyScreenshotTest& t) {
         for (int c = 0; c < 6; ++c)
           t.At(0, c)->Spin(Arg().Set(qb::ToBallType(qb::ToInt(qb::BallType::eCannonLeft) + (c + 2) % 6)));
         for (int c = 6; c < 10; ++c) t.At(0, c)->Spin(Arg());
         for (int c = 5; c < 9; ++c) t.At(1, c)->Spin(Arg().Set(qb::ToBallType(qb::ToInt(qb::BallType::eChompyLeftClockwise) + 3)));
       }},
  };
  for (const Motion& motion : motions) {
    SCOPED_TRACE(motion.name);
    const Family* family = nullptr;
    for (const Family& f : Families())
      if (std::string_view(f.name) == motion.family) family = &f;
    ASSERT_NE(family, nullptr);
    Build(*family);
    Steps(20);
    const Bitmap idle = Picture(std::string(motion.family) + "_before_" + motion.name);
    motion.start(*this);
    Steps(motion.frames);
    const Bitmap caught = Picture(motion.name);
    EXPECT_GT(testsupport::DifferingPixels(idle, caught, kTolerance), 500) << motion.name << " does not show on the board";
    ExpectReference(motion.name, caught);
    TearDown();
    SetUp();
  }
}

// Every kind drawn alone at one cell, as a picture of that cell and its neighbours (a gear's
// reach shows there).
class KindCellsTest : public e2e::DesignScreenTest {
 protected:
  void SetUp() override {
    DesignScreenTest::SetUp();
    board_ = std::make_unique<qb::testing::PlayBoard>(qb::testing::BoardText::Filled(3, "."));
    layer_ = qb::GameLayer::Create();
    layer_->AttachBoard(board_->context, qb::Display::visible_half_height() - 1.0f);
  }
  void TearDown() override {
    layer_ = nullptr;
    board_.reset();
    DesignScreenTest::TearDown();
  }
  // Around the cell (1, 5) with the piece (or nothing) on it, a few frames after it was placed.
  Bitmap Cell(qb::Bubble* piece) {
    const IntCoord cell(1, 5);
    if (piece) layer_->AddBubble(piece, cell);
    for (int i = 0; i < 4; ++i) engine_->Step();
    target_.Render();
    std::optional<Bitmap> screen = target_.ReadPixels();
    if (piece) {
      piece->RemoveFromParent();
      engine_->Step();
    }
    Bitmap picture(kWide, kWide);
    if (!screen) return picture;
    auto [cx, cy] = Pixel(layer_->bubbleLayer()->ConvertToWorldSpace(layer_->ConvertToLocalPosition(cell)));
    for (int y = 0; y < kWide; ++y)
      for (int x = 0; x < kWide; ++x) picture.SetPixel(x, y, screen->GetPixel(cx - kWide / 2 + x, cy - kWide / 2 + y));
    return picture;
  }
  // Pixels that differ in the cell itself, and, only when the cells look alike, around it.
  static int Differing(const Bitmap& a, const Bitmap& b) {
    constexpr int at = (kWide - kSize) / 2;
    int inCell = testsupport::DifferingPixels(a, at, at, b, at, at, kSize, kSize, kTolerance);
    return inCell > kAlike ? inCell : testsupport::DifferingPixels(a, b, kTolerance);
  }

  static constexpr int kSize = 80;   // a cell (0.659 units) and what stands out of it
  static constexpr int kWide = 240;  // the cell's neighbours too
  static constexpr int kAlike = 40;  // at most this many differing pixels: the same picture
  std::unique_ptr<qb::testing::PlayBoard> board_;
  qb::GameLayer* layer_ = nullptr;
  engine::OffscreenRenderer target_{720, 1280};
};

TEST_F(KindCellsTest, EveryKindsCellDiffersFromAnEmptyCellAndFromEveryOtherKind) {
  ASSERT_TRUE(target_.ok());
  struct Drawn {
    std::string name;
    Bitmap picture;
  };
  std::vector<Drawn> drawn;
  for (qb::BallType type : qb::AllBallTypes()) {
    if (!qb::Bubble::HasKind(type)) continue;
    qb::Bubble* bubble = qb::Bubble::Create(type);
    ASSERT_NE(bubble, nullptr) << qb::BallTypeName(type);
    drawn.push_back({std::string(qb::BallTypeName(type)), Cell(bubble)});
  }
  // The covers over a red ball, at their first stage.
  for (int p = 1; p < static_cast<int>(qb::kPropertyCount); ++p) {
    auto property = static_cast<qb::Property>(p);
    if (!qb::Cover::HasKind(property)) continue;
    qb::PropertyVector cell{};
    cell[qb::Index(qb::Property::eBall)] = static_cast<uint8_t>(qb::BallType::eRed);
    cell[qb::Index(property)] = 1;
    qb::Bubble* bubble = qb::Bubble::Create(cell);
    ASSERT_NE(bubble, nullptr) << qb::PropertyName(property);
    drawn.push_back({"eRed+" + std::string(qb::PropertyName(property)), Cell(bubble)});
  }
  const Bitmap empty = Cell(nullptr);
  std::filesystem::create_directories("screenshots");
  // All the cells on one sheet, to look at.
  const int columns = 16, rowsOfCells = static_cast<int>((drawn.size() + columns - 1) / columns);
  Bitmap sheet(columns * kSize, rowsOfCells * kSize);
  for (size_t i = 0; i < drawn.size(); ++i)
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        sheet.SetPixel(static_cast<int>(i % columns) * kSize + x, static_cast<int>(i / columns) * kSize + y,
                       drawn[i].picture.GetPixel((kWide - kSize) / 2 + x, (kWide - kSize) / 2 + y));
  EXPECT_TRUE(testsupport::SavePng(sheet, "screenshots/kind_cells.png"));

  // Kinds that are one piece to the player: the first dye cannon is the blue one facing down
  // left; the undecided add-step ball becomes one of the other two when the level loads; the two
  // barrels of one stage are the same barrel.
  const std::set<std::pair<std::string, std::string>> alike = {
      {"eDyeCannon", "eDyeCannonBlueLeftBottom"}, {"eAddStep", "eAddStepSub"}, {"eCask1", "eWoodenCask1"},
      {"eCask2", "eWoodenCask2"}, {"eCask3", "eWoodenCask3"}};
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_GT(Differing(drawn[i].picture, empty), 200) << drawn[i].name << " draws almost nothing";
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      int differing = Differing(drawn[i].picture, drawn[j].picture);
      if (alike.contains({drawn[i].name, drawn[j].name}))
        EXPECT_LE(differing, kAlike) << drawn[i].name << " no longer looks like " << drawn[j].name << ": drop the pair";
      else
        EXPECT_GT(differing, kAlike) << drawn[i].name << " looks like " << drawn[j].name;
    }
  }
}

}  // namespace
