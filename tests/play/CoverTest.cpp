/*
 * These tests check the covers that lie over a ball, made by number through Cover::Create or, for
 * one case, by a class defined in the test. A cover is first set up with its property, branch and
 * art, and may then be shown, changed and killed. The tests need no layer and no ball, so they
 * show what a cover does by itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "PieceFixture.h"
#include "engine/core/GameObject.h"
#include "play/covers/BlockCover.h"
#include "play/covers/ColorCover.h"
#include "play/piece/Cover.h"

namespace qb::testing {
namespace {

class CoverTest : public PieceTest {};

TEST_F(CoverTest, TwentyFourPropertiesHaveAKindAndTheRestMakeNothing) {
  int kinds = 0;
  for (int p = 0; p <= 33; ++p) {
    SCOPED_TRACE(p);
    Cover* cover = Cover::Create(static_cast<Property>(p), 2);
    // The numbers 1 to 29 less the five exceptions leave 24, the total checked after the loop. The
    // loop runs from 0 to 33 so that numbers on both sides of the range are refused too.
    bool expected = p >= 1 && p <= 29 && p != 14 && p != 17 && p != 18 && p != 26 && p != 27;
    EXPECT_EQ(cover != nullptr, expected);
    if (!cover) {
      // A property without a kind must not leave an empty object in the scene.
      EXPECT_EQ(engine::GameObject::Find("Cover"), nullptr);
      continue;
    }
    ++kinds;
    EXPECT_EQ(cover->GetProperty(), static_cast<Property>(p));
    EXPECT_EQ(cover->GetBranch(), 2);
    EXPECT_EQ(cover->GetTag(), 0);
    // The flip cover alone accepts being pushed to a slot, even with a null argument.
    EXPECT_EQ(cover->PushToSlot(nullptr), p == static_cast<int>(Property::eFlip));
  }
  EXPECT_EQ(kinds, 24);
}

TEST_F(CoverTest, NamedAfterItsKindAboveTheBallByItsKindsZOrder) {
  Cover* block = Cover::Create(Property::eBlock, 1);
  Cover* color = Cover::Create(Property::eColor, 3);
  EXPECT_EQ(block->gameObject()->name(), "BlockCover");
  EXPECT_NE(dynamic_cast<BlockCover*>(block), nullptr);
  EXPECT_NE(dynamic_cast<ColorCover*>(color), nullptr);
  EXPECT_EQ(block->GetLocalZOrder(), 300);
  EXPECT_EQ(color->GetLocalZOrder(), 100);
}

TEST_F(CoverTest, AKindWhoseSkeletonWasMissingNeverTriesAgainAndShowsItsSprite) {
  // A kind of the tests' own whose skeleton is missing at the first piece and present later.
  struct TestCover : public Cover {
    // The property and the art names are filled in before the base Init, which builds the nodes
    // from them.
    bool Init() override {
      property = Property::eIce;
      GetConfig().marrow.name = skeleton;
      GetConfig().sprite.name = "guide";
      return Cover::Init();
    }
    std::string skeleton;
  };
  auto make = [](const std::string& skeleton) {
    auto* cover = engine::GameObject::Create("cover")->AddComponent<TestCover>();
    // Set before Init runs, because Init copies the name into the configuration.
    cover->skeleton = skeleton;
    cover->Init();
    return cover;
  };
  // The order is the point of the test. The missing skeleton is noted for the class, so the second
  // piece shows its sprite too although "tester" exists. With the two swapped, the first piece
  // would still find its skeleton.
  TestCover* first = make("no_such_skeleton");
  TestCover* second = make("tester");
  for (TestCover* cover : {first, second}) {
    EXPECT_EQ(cover->GetConfig().marrow.node.Get(), nullptr);
    EXPECT_NE(cover->GetConfig().sprite.node.Get(), nullptr);
  }
}

TEST_F(CoverTest, ShowAndDieWithoutALayerOnlyPlayThePiece) {
  Cover* cover = Cover::Create(Property::eIce, 1);
  engine::Handle<Cover> alive(cover);
  cover->Show();
  cover->Negative();
  cover->SetBranch(ITileNode::Argument().SetBranch(4));
  EXPECT_EQ(cover->GetBranch(), 4);
  cover->Die();
  EXPECT_TRUE(cover->isDied());
  // The cover counts as dead at once, but its object stays until the break animation is over, so
  // the handle is checked only after the wait.
  Seconds(3);  // the ice's break animation
  EXPECT_EQ(alive.Get(), nullptr);
}

}  // namespace
}  // namespace qb::testing
