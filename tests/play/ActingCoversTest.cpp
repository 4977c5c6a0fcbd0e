/*
 * Drives the covers that lie over cells through their actions and checks which config node is
 * shown, on which sorting layer, and when the callback comes. Active starts an action, Negative or
 * Stand takes the cover back, and Show and Die frame its life. As with the bubbles, callbacks must
 * also arrive when the art template is missing, or whatever waits for them would never continue.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PieceFixture.h"
#include "play/covers/FairyCover.h"
#include "scene/CCParticle.h"

namespace qb::testing {
namespace {

class ActingCoversTest : public BoardPieceTest {};

TEST_F(ActingCoversTest, ALaserShieldLightsInTheLasersColour) {
  Cover* shield = Make(Property::eLaser, 1);
  CCMarrow* own = shield->GetConfig().marrow.node.Get();
  ASSERT_NE(own, nullptr);
  shield->Active(ITileNode::Argument().Set(BallType::eLightBlue));
  // The laser's colour picks the animation and the skin: light blue is 3, hence "003_show" and
  // skin "3".
  EXPECT_EQ(Playing(own), "003_show");
  CCMarrow* big = shield->GetConfig().foregroundMarrow.node.Get();
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(SkinOf(big), "3");
  EXPECT_EQ(big->GetSortingLayerName(), "ShootBubbleLayer");
  // The wait is taken from the animation's own length plus a small margin, so retimed art does not
  // break the check.
  Seconds(own->GetAnimationDuration("003_show") + 0.05f);
  EXPECT_EQ(Playing(own), "001_stand");

  shield->Negative(ITileNode::Argument().Set(BallType::eLightBlue));
  EXPECT_FALSE(big->IsVisible());
  EXPECT_EQ(Playing(own), "003_dead");
  shield->Active(ITileNode::Argument().Set(BallType::eRed));
  // Negative only hides the large art, and the next Active shows the same node again instead of
  // making a second one.
  EXPECT_EQ(shield->GetConfig().foregroundMarrow.node.Get(), big);  // reused
  EXPECT_TRUE(big->IsVisible());
}

TEST_F(ActingCoversTest, FliersTakeOffAndComeBackToTheirIdleArt) {
  Cover* gold = Make(Property::eGoldFly, 1);
  gold->Active();
  EXPECT_NE(gold->GetConfig().showMarrow.node.Get(), nullptr);
  EXPECT_FALSE(gold->GetConfig().sprite.node.Get()->IsVisible());
  gold->Stand();
  EXPECT_EQ(gold->GetConfig().showMarrow.node.Get(), nullptr);
  EXPECT_TRUE(gold->GetConfig().sprite.node.Get()->IsVisible());

  Cover* bat = Make(Property::eBat, 1);
  bat->Active();
  // The bat comes back through Negative where the gold flier uses Stand, yet both must drop the
  // flying art and show their sprite again.
  bat->Negative();
  EXPECT_EQ(bat->GetConfig().showMarrow.node.Get(), nullptr);
  EXPECT_TRUE(bat->GetConfig().sprite.node.Get()->IsVisible());
}

TEST_F(ActingCoversTest, AFairysTrailOutlivesItAboveTheBoard) {
  auto* fairy = static_cast<FairyCover*>(Make(Property::eFairy, 1));
  Reports reports;
  fairy->Active(reports.Argument());
  CCMarrow* art = fairy->GetConfig().marrow.node.Get();
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->GetSortingLayerName(), "EffectLayer");
  Seconds(art->GetAnimationDuration("show_fairy") + 0.05f);
  EXPECT_EQ(reports.states, std::vector<int>{0});
  CCParticle* trail = fairy->Trail();
  ASSERT_NE(trail, nullptr);
  Seconds(0.3f);
  fairy->Die();
  // Dying hands the trail over to the board; left under the fairy, it would vanish together with
  // it.
  EXPECT_EQ(trail->GetParent(), board);
  EXPECT_EQ(trail->GetSortingLayerName(), "EffectLayer");
  // The handle turns null when the particle is destroyed, where the raw pointer would dangle. The
  // trail is alive 0.45 seconds after the death and gone at 0.65.
  engine::Handle<CCParticle> fading(trail);
  Seconds(0.45f);
  EXPECT_NE(fading.Get(), nullptr);
  Seconds(0.2f);
  EXPECT_EQ(fading.Get(), nullptr);
}

TEST_F(ActingCoversTest, FairiesAndDandelionsStartOutOfStep) {
  std::vector<double> times;
  for (int i = 0; i < 6; ++i)
    for (Property p : {Property::eFairy, Property::eDandelion})
      times.push_back(Make(p, 1)->GetConfig().marrow.node.Get()->GetCurrent(0)->trackTime());
  // Sorting brings the extremes to the ends. With twelve covers, one differing start time is
  // enough to pass; only a common start for all fails.
  std::sort(times.begin(), times.end());
  EXPECT_LT(times.front(), times.back());
}

TEST_F(ActingCoversTest, ADandelionAndAUfoCallBackWithOrWithoutArt) {
  Reports seeds;
  Make(Property::eDandelion, 1)->Active(seeds.Argument());
  Seconds(4);
  EXPECT_EQ(seeds.states, std::vector<int>{0});

  Reports landing;
  Cover* ufo = Make(Property::eUFO, 1);
  ufo->Show(landing.Argument());
  EXPECT_TRUE(Sounded("sounds/ufo_show"));
  Seconds(4);
  EXPECT_EQ(landing.states, std::vector<int>{0});

  DropTemplate("ufo");
  DropTemplate("flower");
  // The reset follows the removal of both templates and comes before new covers are made, so they
  // really are created without art.
  Cover::ResetForTests();
  Reports bare;
  Make(Property::eUFO, 1)->Show(bare.Argument());
  // The UFO reports inside Show, as no frame has run, while the dandelion below is given two
  // frames.
  EXPECT_EQ(bare.states, std::vector<int>{0});
  Reports bareSeeds;
  Make(Property::eDandelion, 1)->Active(bareSeeds.Argument());
  Frame(2);
  EXPECT_EQ(bareSeeds.states, std::vector<int>{0});
}

}  // namespace
}  // namespace qb::testing
