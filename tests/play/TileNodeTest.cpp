/*
 * Tests the base piece through a bare subclass: creating art from configuration slots, showing and
 * hiding it, and dying. A test fills a slot in GetConfig and then calls the method that reads it,
 * so configuration must come before Init, Create, Shine or Die. Dying reports stages through the
 * argument's callback, ends with 0 and then removes the piece, all over later frames. Art that
 * cannot be found yields null and must not stop a callback from coming.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PieceFixture.h"
#include "corelib/sound/SoundManagerEx.h"
#include "engine/core/GameObject.h"
#include "play/piece/TileNode.h"
#include "scene/CCMarrow.h"
#include "scene/CCSprite.h"

namespace qb::testing {
namespace {

// A piece kind of the tests' own, built from the configuration a test fills.
class TestPiece : public TileNode {};

class TileNodeTest : public PieceTest {
 protected:
  // The component sits on a fresh object named "piece"; the test calls Init itself where it
  // matters.
  TestPiece* MakePiece() { return engine::GameObject::Create("piece")->AddComponent<TestPiece>(); }
  // An argument whose callback records every stage.
  ITileNode::Argument Recording() {
    // The callback writes into the fixture, which outlives the piece, so stages reported just
    // before the piece goes can still be read.
    return ITileNode::Argument().Set(ITileNode::Argument::Callback([this](int stage) { stages.push_back(stage); }));
  }

  std::vector<int> stages;
};

TEST_F(TileNodeTest, InitNamesTheObjectAfterTheKindAndTakesItsZOrder) {
  TestPiece* piece = MakePiece();
  // Set before Init, which copies the configured order to the node.
  piece->GetConfig().zorder = 7;
  EXPECT_TRUE(piece->Init());
  EXPECT_NE(piece->gameObject()->name().find("TestPiece"), std::string::npos);
  EXPECT_EQ(piece->GetLocalZOrder(), 7);
}

TEST_F(TileNodeTest, DyingWithoutArtReportsTheEndOnceOnTheNextStepAndGoes) {
  TestPiece* piece = MakePiece();
  engine::Handle<TestPiece> alive(piece);
  // A distinct tag shows that Die really resets it to -1.
  piece->SetTag(40001);
  piece->Die(Recording());

  EXPECT_TRUE(piece->IsDied());
  EXPECT_EQ(piece->GetTag(), -1);
  // Nothing is reported inside Die itself, even when there is no art to wait for.
  EXPECT_TRUE(stages.empty());
  Frame(3);
  EXPECT_EQ(stages, (std::vector<int>{0}));
  EXPECT_EQ(alive.Get(), nullptr);
}

TEST_F(TileNodeTest, DieAnimationReportsItsNamedEventThenTheEnd) {
  struct Case {
    std::string eventName;
    std::vector<int> expected;
  };
  // An event the animation contains adds stage 1 before the end. An empty name, or one the
  // animation never raises, leaves only the final 0, so a wrong name cannot hold up the death.
  for (const Case& c : {Case{"half", {1, 0}}, Case{"", {0}}, Case{"never", {0}}}) {
    SCOPED_TRACE(c.eventName);
    stages.clear();
    TestPiece* piece = MakePiece();
    engine::Handle<TestPiece> alive(piece);
    TileNode::Config::Marrow& die = piece->GetConfig().dieMarrow;
    die.name = "tester";
    die.animation = "once";
    die.eventName = c.eventName;
    piece->Die(Recording());
    Frame(40);  // the animation lasts 0.3 s
    EXPECT_EQ(stages, c.expected);
    EXPECT_EQ(alive.Get(), nullptr);
  }
}

TEST_F(TileNodeTest, DieAnimationOnTheMainSkeleton) {
  TestPiece* piece = MakePiece();
  piece->GetConfig().marrow.name = "tester";
  piece->GetConfig().marrow.animation = "loop";
  ASSERT_NE(piece->CreateMarrow(piece->GetConfig().marrow), nullptr);
  // The die slot gets an animation but no skeleton name, so Die plays "once" on the main skeleton
  // created above.
  piece->GetConfig().dieMarrow.animation = "once";
  piece->Die(Recording());
  Frame(5);
  EXPECT_TRUE(stages.empty());  // still dying
  Frame(40);
  EXPECT_EQ(stages, (std::vector<int>{0}));
}

TEST_F(TileNodeTest, CreateMarrowRestartsAnExistingNodeAndDropsOneLackingTheAnimation) {
  TestPiece* piece = MakePiece();
  TileNode::Config::Marrow slot(false);
  slot.name = "tester";
  slot.animation = "once";
  CCMarrow* first = piece->CreateMarrow(slot);
  ASSERT_NE(first, nullptr);
  first->SetVisible(false);
  // A slot that already has a node gets the same node back, shown again even though it was hidden.
  EXPECT_EQ(piece->CreateMarrow(slot), first);
  EXPECT_TRUE(first->IsVisible());

  TileNode::Config::Marrow lacking(false);
  lacking.name = "tester";
  lacking.animation = "missing";
  // The skeleton exists but the animation does not: the result is null and the slot keeps no
  // half-made node.
  EXPECT_EQ(piece->CreateMarrow(lacking), nullptr);
  EXPECT_EQ(lacking.node.Get(), nullptr);

  TileNode::Config::Marrow absent;
  absent.name = "no_such_skeleton";
  EXPECT_EQ(piece->CreateMarrow(absent), nullptr);
}

TEST_F(TileNodeTest, ShineWithoutAnAnimationNameCallsNothingAndWithoutArtCallsAtOnce) {
  TestPiece* piece = MakePiece();
  int calls = 0;
  piece->GetConfig().shineMarrow.callback = [&calls] { ++calls; };
  // Without an animation name there is no shine to finish, so the callback stays silent.
  piece->Shine();
  EXPECT_EQ(calls, 0);
  piece->GetConfig().shineMarrow.animation = "once";
  // A named animation with no skeleton to play it calls back inside Shine, so a caller waiting for
  // the end is not left hanging.
  piece->Shine();  // no skeleton of its own and no main one
  EXPECT_EQ(calls, 1);
}

TEST_F(TileNodeTest, HideAllAndShowAllTouchTheShownSlotsOnly) {
  TestPiece* piece = MakePiece();
  TileNode::Config& config = piece->GetConfig();
  config.sprite.name = "guide";
  config.dyeMarrow.name = "tester";
  ASSERT_NE(piece->CreateSprite(config.sprite), nullptr);
  CCMarrow* dye = piece->CreateMarrow(config.dyeMarrow);
  ASSERT_NE(dye, nullptr);
  piece->HideAll();
  EXPECT_FALSE(config.sprite.node.Get()->IsVisible());
  // The dye slot is outside what HideAll covers and stays visible.
  EXPECT_TRUE(dye->IsVisible());
  piece->ShowAll();
  EXPECT_TRUE(config.sprite.node.Get()->IsVisible());
}

TEST_F(TileNodeTest, MissingArtMakesNoNode) {
  TestPiece* piece = MakePiece();
  TileNode::Config& config = piece->GetConfig();
  config.sprite.name = "no_such_sprite";
  config.dieParticle.name = "no_such_particle";
  EXPECT_EQ(piece->CreateSprite(config.sprite), nullptr);
  EXPECT_FALSE(piece->UpdateSprite());
  EXPECT_EQ(piece->CreateParticle(config.dieParticle), nullptr);
  EXPECT_EQ(piece->PlayParticle("no_such_particle"), nullptr);
  EXPECT_EQ(piece->PlayParticle(""), nullptr);
}

TEST_F(TileNodeTest, SetPositionRemembersTheLocalAndWorldPlace) {
  CCNode* parent = MakeNode();
  parent->SetPosition(engine::Vec2{1, 2});
  TestPiece* piece = MakePiece();
  parent->AddChild(piece);
  // The piece is already a child here, so the parent's place counts: (1, 2) plus (0.5, 0.25) gives
  // world (1.5, 2.25).
  piece->SetPosition(0.5f, 0.25f);
  EXPECT_FLOAT_EQ(piece->GetPrePosition().x, 0.5f);
  EXPECT_FLOAT_EQ(piece->GetPreWorldPosition().x, 1.5f);
  EXPECT_FLOAT_EQ(piece->GetPreWorldPosition().y, 2.25f);
}

}  // namespace
}  // namespace qb::testing
