/*
 * These tests build balls through the static Create calls of Bubble and check what a piece carries
 * through its life: its kind, covers, collider, layer and score. The first test compares the
 * factory with a table of type ranges held here, so a new ball kind needs a row in that table as
 * well. The others follow one ball through tags, covers and death. A tag says whether the ball
 * holds a cell, and together with a cloak it decides whether ray casts can meet the ball. Death is
 * tied to a GameLayer, which gains the score, and to the ball's parent, which receives the
 * floating label.
 */
#include <gtest/gtest.h>

#include <string>

#include "PieceFixture.h"
#include "board/model/PropertyUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/TextMesh.h"
#include "play/GameLayer.h"
#include "play/effects/ScoreLabel.h"
#include "play/bubbles/NormalBubble.h"
#include "play/piece/Bubble.h"
#include "scene/CCSprite.h"

namespace qb::testing {
namespace {

class BubbleTest : public PieceTest {
 protected:
  // Goes through the layer's name rather than its number, so the checks below don't depend on how
  // the layers are numbered.
  static std::string LayerOf(const Bubble& bubble) { return engine::Layers::LayerToName(bubble.gameObject()->layer()); }
};

// The type ranges that have a kind, with the kind's class name.
struct KindRange {
  // Both ends belong to the range, so a kind with a single type repeats its number, as in {9, 9}.
  int first, last;
  const char* kind;
};
// The ranges ascend and don't overlap, so at most one row fits a type. The gaps carry meaning too:
// 8, 10 and 11 lie between rows, and the first test demands that Create refuses them.
constexpr KindRange kKinds[] = {
    {1, 7, "NormalBubble"},          {9, 9, "RockBubble"},
    {12, 12, "BlackHoleBubble"},     {13, 13, "CloudBubble"},
    {14, 14, "LavaBubble"},          {16, 16, "MultiColorBoxBubble"},
    {22, 22, "RainbowBubble"},       {26, 30, "SmilebombBubble"},
    {32, 38, "InkpotBubble"},        {39, 41, "AddStepBubble"},
    {43, 43, "AlveolusBubble"},      {48, 54, "MirrorBubble"},
    {55, 55, "CrystalBubble"},       {56, 60, "GoldCoinBubble"},
    {61, 61, "VortexBubble"},        {62, 62, "LightningBubble"},
    {71, 71, "FairyBombBubble"},     {72, 74, "CaskBubble"},
    {78, 78, "HorizontalBombBubble"}, {79, 79, "HexagonalBombBubble"},
    {80, 83, "GearBubble"},          {84, 89, "CannonBubble"},
    {96, 107, "ArcheryBubble"},      {108, 108, "TransparentBubble"},
    {109, 109, "TornadoBubble"},     {112, 118, "SingleColorBoxBubble"},
    {119, 124, "BombBubble"},        {128, 145, "ChompyBubble"},
    {146, 159, "PitcherBubble"},     {160, 196, "DyeCannonBubble"},
    {200, 200, "PropBombBubble"},    {201, 201, "PropFlameBubble"},
    {202, 202, "PropLightningBubble"}, {205, 205, "PropFreeFlameBubble"},
    {206, 206, "PropFreeBombBubble"}, {207, 207, "PropBlackHoleBubble"},
    {208, 208, "PropRainbowBubble"}, {224, 224, "BigGoldCoinBubble"},
    {231, 234, "WoodenCaskBubble"},
};

// Null stands for a type in a gap. Type 50 falls in 48 to 54 and gives "MirrorBubble", while 63
// passes 62 and comes before 71, so the loop runs out.
const char* KindOf(int type) {
  for (const KindRange& k : kKinds)
    if (type >= k.first && type <= k.last) return k.kind;
  return nullptr;
}

TEST_F(BubbleTest, EveryTypeMakesItsKindOrNothing) {
  // Ties the table to its number of rows, so one that is added or dropped by accident stops the
  // build instead of quietly changing what the loop expects.
  static_assert(std::size(kKinds) == 39);
  // Covers the whole range of a byte, the gaps between kinds included.
  for (int type = 0; type <= 255; ++type) {
    SCOPED_TRACE(type);
    Bubble* bubble = Bubble::Create(static_cast<BallType>(type), IntCoord(2, 3));
    const char* kind = KindOf(type);
    if (!kind) {
      EXPECT_EQ(bubble, nullptr);
      // A refused type must not leave a half-made object behind in the scene, and null alone would
      // not show that.
      EXPECT_EQ(engine::GameObject::Find("Bubble"), nullptr);
      continue;
    }
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->gameObject()->name(), kind);
    EXPECT_EQ(ToInt(bubble->GetTypeId()), type);
    EXPECT_EQ(bubble->GetLocation(), IntCoord(2, 3));
    engine::Destroy(bubble->gameObject());
  }
  // The loop compares names only. The cast proves for one type that the object really is of the
  // class its name claims.
  EXPECT_NE(dynamic_cast<NormalBubble*>(Bubble::Create(BallType::eGrey)), nullptr);
}

// Entry 0 of the vector is the ball type. The other entries are indexed by property, and their
// value becomes the branch of the cover: ice set to 2 gives a cover with branch 2.
TEST_F(BubbleTest, APropertyVectorAttachesACoverPerNonzeroByte) {
  PropertyVector types{};
  types[0] = ToInt(BallType::eRed);
  Bubble* plain = Bubble::Create(types);
  EXPECT_TRUE(plain->Covers().empty());

  types[static_cast<std::size_t>(Property::eIce)] = 2;
  types[static_cast<std::size_t>(Property::eChameleon)] = 1;  // no cover kind
  types[static_cast<std::size_t>(Property::eLock)] = 1;
  Bubble* covered = Bubble::Create(types, 4, 5);
  // Three properties are set but only two covers result, because the chameleon entry is passed
  // over without making the creation fail.
  ASSERT_EQ(covered->Covers().size(), 2u);
  EXPECT_EQ(covered->GetCover(Property::eIce)->GetBranch(), 2);
  EXPECT_EQ(covered->GetCover(Property::eIce)->GetBubble(), covered);
  EXPECT_NE(covered->GetCover(Property::eLock), nullptr);
  // The ball has no fire cover, so the search must go on past the first property of the list and
  // return the lock.
  EXPECT_EQ(covered->GetAnyCover({Property::eFire, Property::eLock}), covered->GetCover(Property::eLock));

  // The ice and lock entries are still set here. A ball type without a kind makes the whole
  // creation fail, whatever covers the vector asks for.
  types[0] = ToInt(BallType::ePropExtraBall);
  EXPECT_EQ(Bubble::Create(types), nullptr);
}

// A tag such as 40005 stands for a held cell and -1 for none. SetTag switches the collider and the
// layer together, so code that moves a ball on or off the board has to go through it.
TEST_F(BubbleTest, TheColliderHitsOnlyWhileTheBallHoldsACell) {
  Bubble* bubble = Bubble::Create(BallType::eRed);
  engine::CircleCollider2D* collider = bubble->Collider();
  ASSERT_NE(collider, nullptr);
  EXPECT_FLOAT_EQ(collider->radius(), 0.38f);
  EXPECT_FALSE(collider->enabled());
  bubble->SetTag(40005);
  EXPECT_TRUE(collider->enabled());
  EXPECT_EQ(LayerOf(*bubble), "Bubble");
  bubble->SetTag(-1);
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(LayerOf(*bubble), "Ignore Raycast");

  // The radius depends on the type: the big coin's centre gets 1.0 where a red ball has 0.38.
  EXPECT_FLOAT_EQ(Bubble::Create(BallType::eBigGoldCoinCenter)->Collider()->radius(), 1.0f);
  Bubble* transparent = Bubble::Create(BallType::eTransparent);
  // Holding a cell is not enough for this type, whose collider stays off even with a valid tag.
  transparent->SetTag(40005);
  EXPECT_FALSE(transparent->Collider()->enabled());
}

// Branch 2 is the closed cloak and branch 1 the open one. The ball has a cell throughout, so the
// cloak alone decides the layer, and each change of branch must update it again.
TEST_F(BubbleTest, AClosedCloakKeepsTheBallOutOfRayCasts) {
  Bubble* bubble = Bubble::Create(BallType::eRed);
  bubble->AddCover(Property::eCloak, 2);
  bubble->SetTag(40005);
  EXPECT_EQ(LayerOf(*bubble), "Ignore Raycast");
  Frame(2);  // the translucency comes a frame later
  bubble->SetCover(Property::eCloak, 1);
  EXPECT_EQ(LayerOf(*bubble), "Bubble");
  bubble->SetCover(Property::eCloak, 2);
  EXPECT_EQ(LayerOf(*bubble), "Ignore Raycast");
}

TEST_F(BubbleTest, LamberHidesTheBallsArtUntilItGoes) {
  Bubble* bubble = Bubble::Create(BallType::eRed);
  bubble->SetSprite("guide");
  // The node is fetched before the cover arrives and used again after it has gone, which shows
  // that the sprite is hidden and brought back rather than made anew.
  CCNode* art = bubble->GetConfig().sprite.node.Get();
  ASSERT_NE(art, nullptr);
  ASSERT_NE(bubble->AddCover(Property::eLamber, 1), nullptr);
  EXPECT_FALSE(art->IsVisible());
  bubble->RemoveCover(Property::eLamber, nullptr);
  EXPECT_TRUE(art->IsVisible());
  EXPECT_EQ(bubble->GetCover(Property::eLamber), nullptr);
}

TEST_F(BubbleTest, AMaskScalesTheBallAndItsCovers) {
  Bubble* bubble = Bubble::Create(BallType::eRed);
  bubble->SetSprite("guide");
  Cover* ice = bubble->AddCover(Property::eIce, 1);
  Cover* mask = Cover::Create(Property::eIce, 1);  // the mask has no kind of its own: any cover stands in
  bubble->AddCover(mask, Property::eMask, 1);
  // The scale reaches the ball's own sprite and also the ice, which was attached before the mask.
  EXPECT_FLOAT_EQ(bubble->GetConfig().sprite.node.Get()->GetScale(), 0.8f);
  EXPECT_FLOAT_EQ(ice->GetScale(), 0.8f);
}

TEST_F(BubbleTest, DeathPaysTheScoreOfItsCauseToTheRunningLayer) {
  struct Case {
    BallType type;
    BallDeleteType cause;
    int32_t score;
  };
  for (const Case& c : {Case{BallType::eRed, BallDeleteType::eByMatching, 10},
                        Case{BallType::eMirrorRed, BallDeleteType::eByMatching, 10},
                        Case{BallType::eCrystal, BallDeleteType::eByMatching, 0},
                        Case{BallType::eRed, BallDeleteType::eByRest, 300},
                        Case{BallType::eRock, BallDeleteType::eByBomb, 20}}) {
    SCOPED_TRACE(ToInt(c.type));
    // Each case gets a layer of its own, so its score starts from nothing and the expected number
    // is that of a single death.
    GameLayer* layer = MakeNode<GameLayer>("layer");
    Bubble* bubble = Bubble::Create(c.type);
    bubble->SetTag(40000);
    bubble->Die(ITileNode::Argument().Set(c.cause));
    EXPECT_TRUE(bubble->IsDied());
    EXPECT_EQ(layer->Score(), c.score);
    // Removed at once, since the next case makes another layer in the same frame and its ball must
    // pay into that one.
    engine::DestroyImmediate(layer->gameObject());
  }
}

TEST_F(BubbleTest, TheScoreFloatsUpOnTheEffectLayerBesideTheBall) {
  CCNode* board = MakeNode("board");
  Bubble* bubble = Bubble::Create(BallType::eRed);
  board->AddChild(bubble);
  bubble->SetPosition(engine::Vec2{1, 2});
  bubble->Die(ITileNode::Argument().Set(BallDeleteType::eByMatching));
  // The label hangs on the ball's parent and not on the ball, so it can outlast the piece that
  // paid the score.
  auto* label = board->GetChildByName<ScoreLabel>("ScoreLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetSortingLayerName(), "EffectLayer");
  EXPECT_EQ(label->GetSortingOrder(), 100);
  EXPECT_FLOAT_EQ(label->worldPosition().x, 1);
  EXPECT_EQ(label->gameObject()->GetComponentInChildren<engine::TextMesh>()->text(), "10");
  // The handle turns null when the label is destroyed. The raw pointer could not tell that and
  // must not be used after the wait.
  engine::Handle<ScoreLabel> alive(label);
  Frame(70);  // its clip ends it
  EXPECT_EQ(alive.Get(), nullptr);
}

TEST_F(BubbleTest, DyingTakesTheCoversAlong) {
  Bubble* bubble = Bubble::Create(BallType::eRed);
  Cover* ice = bubble->AddCover(Property::eIce, 1);
  bubble->Die();
  EXPECT_TRUE(ice->isDied());
  // Death also gives up the cell: the tag is back at -1, the value for a ball off the board.
  EXPECT_EQ(bubble->GetTag(), -1);
}

}  // namespace
}  // namespace qb::testing
