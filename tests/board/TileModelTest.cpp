/*
 * Pins down how one board cell answers questions about its contents, checked on cells built in
 * memory with no board, layer or engine. A cell is a vector of small numbers, entry 0 holding the
 * ball type and the other entries one property each, plus tags, serials and a dropping flag kept
 * beside it. The tests build such a cell, change it or ask it something, and compare the answer,
 * so they fix the value thresholds that rules elsewhere can lean on. The last test checks the ball
 * type families directly by number, without a cell.
 */
#include "board/model/TileModel.h"

#include <gtest/gtest.h>

#include "board/model/PropertyUtil.h"

using qb::BallAlignement;
using qb::BallType;
using qb::Property;
using qb::PropertyUtil;
using qb::PropertyVector;
using qb::TileModel;

namespace {
// Properties left out stay 0, which reads as absent. The vector is a local whose address is passed
// on, so this works only because the cell keeps its own copy.
TileModel Cell(BallType ball, std::initializer_list<std::pair<Property, int>> props = {}) {
  PropertyVector v{};
  v[0] = static_cast<uint8_t>(qb::ToInt(ball));
  for (auto [p, value] : props) v[qb::Index(p)] = static_cast<uint8_t>(value);
  return TileModel(&v);
}
}  // namespace

TEST(TileModelTest, ConstructionCopiesTheVectorAndLimitsTheLaser) {
  // A laser of 9 is cut to 6 during construction, so later readers never see the larger stage.
  TileModel laser = Cell(BallType::eRed, {{Property::eLaser, 9}});
  EXPECT_EQ(laser.PropertyValue(Property::eLaser), 6);
  // A null pointer still gives a cell with a vector, all zeros, while default construction gives
  // none. Reads on the latter must cope with that, and the first write creates the vector.
  TileModel empty(nullptr);
  ASSERT_TRUE(empty.property.has_value());
  EXPECT_FALSE(empty.IsUsed());
  EXPECT_EQ(*empty.property, PropertyVector{});
  TileModel none;
  EXPECT_FALSE(none.property.has_value());
  EXPECT_EQ(none.TypeId(), BallType::eNull);
  none.SetSecondColor(BallType::ePurple);
  EXPECT_TRUE(none.property.has_value());
}

TEST(TileModelTest, ReduceStopsAtZero) {
  // The middle pair matters most: values are written as bytes, so an unchecked decrement of 0
  // would come back as 255 locks.
  for (auto [before, after] : {std::pair{1, 0}, {0, 0}, {3, 2}}) {
    TileModel tile = Cell(BallType::eRed, {{Property::eLock, before}});
    tile.UnLock();
    EXPECT_EQ(tile.PropertyValue(Property::eLock), after) << before;
  }
}

TEST(TileModelTest, SameColorCountsSecondColoursAndMirrors) {
  EXPECT_TRUE(Cell(BallType::eMirrorBlue).SameColor(BallType::eDarkBlue));
  // A second colour is stored as a ball type number, so a red ball with 1 there also matches dark
  // blue.
  EXPECT_TRUE(Cell(BallType::eRed, {{Property::eColor, 1}}).SameColor(BallType::eDarkBlue));
  EXPECT_FALSE(Cell(BallType::eInkpotBlue).SameColor(BallType::eDarkBlue));
  EXPECT_TRUE(Cell(BallType::eGrey, {{Property::eColor, 3}}).IsColorBall());
  EXPECT_FALSE(Cell(BallType::eGrey).IsColorBall());
  // An empty cell equals nothing, not even the null type, so two gaps can't pass for a pair.
  EXPECT_FALSE(Cell(BallType::eNull).IsEqual(BallType::eNull));
  EXPECT_TRUE(Cell(BallType::eRed, {{Property::eColor, 2}}).IsEqual(BallType::ePurple));
}

TEST(TileModelTest, PropsCannotDestroyBoxesRocksOrChains) {
  EXPECT_FALSE(Cell(BallType::eSingleColorBox).CanDestroyByProp());
  EXPECT_FALSE(Cell(BallType::eSingleColorBoxRed).CanDestroyByProp());
  EXPECT_FALSE(Cell(BallType::eRock).CanDestroyByProp());
  EXPECT_FALSE(Cell(BallType::eRed, {{Property::eIronChains, 1}}).CanDestroyByProp());
  EXPECT_FALSE(Cell(BallType::eRed, {{Property::eCloak, 2}}).CanDestroyByProp());
  EXPECT_TRUE(Cell(BallType::eMultiColorBox).CanDestroyByProp());
}

TEST(TileModelTest, CoverGroups) {
  // Flip counts as cover by its value, not its presence: 1 is open and 2 is covered.
  EXPECT_FALSE(Cell(BallType::eRed, {{Property::eFlip, 1}}).HasCoverProperty());
  EXPECT_TRUE(Cell(BallType::eRed, {{Property::eFlip, 2}}).HasCoverProperty());
  // The two queries differ on a countdown: the plain one ignores it, the other counts it, so they
  // can't be swapped.
  EXPECT_FALSE(Cell(BallType::eRed, {{Property::eCountdown, 5}}).HasCoverProperty());
  EXPECT_TRUE(Cell(BallType::eRed, {{Property::eCountdown, 5}}).HasCoverPropertyWithoutCountdown());
  EXPECT_FALSE(Cell(BallType::eRed, {{Property::eLock, 1}}).HasCoverPropertyPreventDyeing());
  EXPECT_TRUE(Cell(BallType::eRed, {{Property::eIce, 1}}).HasCoverPropertyPreventDyeing());
  EXPECT_TRUE(Cell(BallType::eRed, {{Property::eMask, 1}}).HasProtectorProperty());
  EXPECT_TRUE(Cell(BallType::eRed, {{Property::eLamber, 1}}).HasAbove());
  EXPECT_FALSE(Cell(BallType::eRed, {{Property::eFly, 1}}).HasAbove());
  EXPECT_TRUE(Cell(BallType::eRed, {{Property::eFly, 1}}).HasTop());
  // the second colour (entry 1) is no cover
  EXPECT_FALSE(Cell(BallType::eRed, {{Property::eColor, 2}}).HasCoverProperty());
}

TEST(TileModelTest, TagsOfPropertiesAndBallTypesAreDistinct) {
  TileModel tile = Cell(BallType::eRed);
  tile.SetTag(Property::eUFO);
  // Both marks have the number 25 and share one set; storing one kind negated keeps them apart, so
  // erasing the UFO tag leaves the ball type tag.
  tile.SetTag(qb::ToBallType(25));
  EXPECT_EQ(tile.tags.size(), 2u);
  EXPECT_TRUE(tile.tags.contains(-25));
  EXPECT_TRUE(tile.tags.contains(25));
  tile.EraseTag(Property::eUFO);
  EXPECT_FALSE(tile.HasTag(Property::eUFO));
  EXPECT_TRUE(tile.HasTag(qb::ToBallType(25)));
  EXPECT_FALSE(tile.HasAnyTag({Property::eFly, Property::eBat}));
}

TEST(TileModelTest, CloneInitAndReset) {
  TileModel source = Cell(BallType::eRed, {{Property::eIce, 1}});
  source.isDropping = true;
  source.serials.insert(3);
  source.SetTag(BallType::eCrystal);
  TileModel copy = source.Clone();
  source.SetProperty(Property::eIce, 0);
  EXPECT_TRUE(copy.HasProperty(Property::eIce));  // its own vector
  TileModel target = Cell(BallType::eGreen);
  target.serials.insert(9);
  // Init replaces instead of merging: serial 9 disappears and the source's 3 takes its place.
  target.Init(copy);
  EXPECT_TRUE(target.IsBall(BallType::eRed));
  EXPECT_TRUE(target.isDropping);
  EXPECT_TRUE(target.serials.contains(3));
  EXPECT_FALSE(target.serials.contains(9));
  target.Reset();
  EXPECT_FALSE(target.IsUsed());
  EXPECT_TRUE(target.serials.empty());
  EXPECT_TRUE(target.tags.empty());
  EXPECT_FALSE(target.isDropping);
}

TEST(TileModelTest, CobwebAlignmentNamesTheDirectionFromTheCore) {
  // The property's value encodes the direction, 1 for the core itself and 5 for right; an absent
  // cobweb gives kNone.
  EXPECT_EQ(Cell(BallType::eRed, {{Property::eCobweb, 1}}).CobwebAlignment(), BallAlignement::kCenter);
  EXPECT_EQ(Cell(BallType::eRed, {{Property::eCobweb, 5}}).CobwebAlignment(), BallAlignement::kRight);
  EXPECT_EQ(Cell(BallType::eRed).CobwebAlignment(), BallAlignement::kNone);
}

TEST(PropertyUtilTest, FamiliesByValue) {
  using qb::ToBallType;
  EXPECT_TRUE(PropertyUtil::IsPropBall(BallType::ePropBomb));
  EXPECT_FALSE(PropertyUtil::IsPropBall(BallType::ePropExtraBall));
  // The flag decides whether the box without a colour of its own belongs to the family.
  EXPECT_TRUE(PropertyUtil::IsSingleColorBall(BallType::eSingleColorBox, false));
  EXPECT_FALSE(PropertyUtil::IsSingleColorBall(BallType::eSingleColorBox, true));
  // Spinning types come in steps of three from 128, each anticlockwise one directly after its
  // clockwise partner, so renumbering ball types breaks these checks.
  for (int v : {128, 131, 134, 137, 140, 143}) EXPECT_TRUE(PropertyUtil::IsClockwiseChompyBall(ToBallType(v)));
  for (int v : {129, 132, 135, 138, 141, 144}) EXPECT_TRUE(PropertyUtil::IsAnticlockwiseChompyBall(ToBallType(v)));
  EXPECT_FALSE(PropertyUtil::IsClockwiseChompyBall(BallType::eChompyLeftNonspinning));
  EXPECT_TRUE(PropertyUtil::IsDyeCannonBall(BallType::eDyeCannonRedLeftBottom));
  EXPECT_FALSE(PropertyUtil::IsColorBall(BallType::eGrey));
}
