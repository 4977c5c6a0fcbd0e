// The running numbers of a level that the play layer keeps for the HUD: shots left with their
// warnings, the combo on the fire-energy bar, the bomb-energy bar and the largest drop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaySoundFixture.h"
#include "RecordingHud.h"
#include "board/fakes/BoardText.h"
#include "board/rules/GamePlayConfig.h"
#include "board/turn/BoardContext.h"
#include "engine/core/GameObject.h"
#include "play/GameLayer.h"
#include "scene/CCMarrow.h"
#include "scene/CCSprite.h"

namespace qb::testing {
namespace {

// Reads the numbers from the layer itself; except for the last test, no HUD is set, so the
// counting has to work without one.
class GameLayerScoreTest : public PlaySoundTest {
 protected:
  void TearDown() override {
    GamePlayConfig::attack = {};
    PlaySoundTest::TearDown();
  }
  // Neighbours in the row differ in colour, so the board holds no ready pair and the tests set the
  // numbers by hand.
  GameLayer& Start(int shots) {
    GameLayer* layer = GameLayer::Create();
    layer->InitWith(BoardText::Meta({"1 2 1 2"}, {"shots " + std::to_string(shots), "colors 1 2"}), LevelType::eNormal, 1);
    return *layer;
  }
  // Lists the names of the tips waiting to be shown, in queue order, so a warning can be checked
  // without running its animation.
  static std::vector<std::string> Queued(const GameLayer& layer) {
    std::vector<std::string> names;
    for (const GameLayer::EffectData& tip : layer.Tips().effectDatas()) names.push_back(tip.animationName);
    return names;
  }
};

TEST_F(GameLayerScoreTest, ShotsLeftNeverGoBelowZeroAndWarnAtTenAndFiveOnlyWhileWaiting) {
  struct Case {
    const char* name;
    int shots, add;
    bool gameOver;
    GameStateEnum state;
    int left;
    std::vector<std::string> tips;
  };
  // The number reached decides and not the direction: 9 + 1 warns just like 11 - 1. The same 5
  // that warns while waiting stays silent in the won and matching states, and 2 - 3 stops at 0.
  const Case cases[] = {
      {"below zero", 2, -3, false, GameStateEnum::eWaiting, 0, {}},
      {"ten", 11, -1, false, GameStateEnum::eWaiting, 10, {"10_shots_left"}},
      {"five", 6, -1, false, GameStateEnum::eWaiting, 5, {"5_shots_left"}},
      {"five by the fireworks", 6, -1, true, GameStateEnum::eWin, 5, {}},
      {"five while settling", 6, -1, false, GameStateEnum::eMatching, 5, {}},
      {"ten from below", 9, 1, false, GameStateEnum::eWaiting, 10, {"10_shots_left"}},
      {"past ten", 12, -1, false, GameStateEnum::eWaiting, 11, {}},
  };
  for (const Case& c : cases) {
    GameLayer& layer = Start(c.shots);
    // The state is set after the level has started and before the shots change, as the warning
    // depends on the state at the time of the change.
    layer.Board()->gameState = c.state;
    layer.AddRemainingbubble(c.add, c.gameOver);
    EXPECT_EQ(layer.GetRemainingbubble(), c.left) << c.name;
    EXPECT_EQ(Queued(layer), c.tips) << c.name;
    engine::Destroy(layer.gameObject());
    Frame();
  }
}

TEST_F(GameLayerScoreTest, TheBarsFollowTheComboTheEnergiesAndEachTurnsDrop) {
  GameLayer& layer = Start(10);
  layer.SetCombo(2);
  // Adds to the combo set above, 2 + 1 = 3, and the fire-energy bar follows it without a call of
  // its own.
  layer.AddCombo(1);
  EXPECT_EQ(layer.GetCombo(), 3);
  EXPECT_EQ(layer.Board()->combo, 3) << "the rules read the same combo";
  EXPECT_EQ(layer.FireEnergyBar(), 3);
  layer.SetFireEnergyFull();
  EXPECT_EQ(layer.FireEnergyBar(), GamePlayConfig::propFlameEnergyCapacity);
  struct Drop {
    int count;
    bool full;
    int most;
  };
  // More than nine fills the bomb bar for the next turn only; the largest drop is kept.
  for (Drop d : {Drop{10, true, 10}, Drop{9, false, 10}, Drop{3, false, 10}, Drop{12, true, 12}}) {
    // After 10 the bar is full; the 9 that follows empties it again but leaves the largest drop at
    // 10, until 12 replaces it.
    layer.SetDropCount(d.count);
    EXPECT_EQ(layer.BombEnergyBarFull(), d.full) << d.count;
    EXPECT_EQ(layer.MaxDropBubbles(), d.most) << d.count;
  }
  layer.SetBombEnergyFull();
  EXPECT_TRUE(layer.BombEnergyBarFull());
}

TEST_F(GameLayerScoreTest, APlayedLevelShowsItsComboAndItsTenShotsWarning) {
  // Given 11 shots on a pair of reds, when auto attack pops them with its first shot, then the
  // shot leaves 10 and plays its warning over the board, and the combo of the popping shot
  // shows on the fire-energy bar.
  GamePlayConfig::attack.enable = true;
  GameLayer* layer = GameLayer::Create();
  layer->InitWith(BoardText::Meta({"1 1"}, {"shots 11", "colors 1", "weights 0 0 0", "stars 10 20 30"}), LevelType::eNormal, 1);
  bool warned = false;
  // The tip lives on the layer just for a while, so its children are searched after every frame
  // and the sighting is remembered. Twenty seconds of frames bound the loop.
  for (int frames = 0; frames < 60 * 20 && !layer->Turn().Ended(); ++frames) {
    Frame();
    for (int i = 0; i < layer->transform()->childCount(); ++i) {
      auto* tip = layer->transform()->GetChild(i)->gameObject()->GetComponent<CCMarrow>();
      warned = warned || (tip && Playing(tip) == "10_shots_left");
    }
  }
  EXPECT_TRUE(layer->Turn().Ended());
  EXPECT_TRUE(warned);
  EXPECT_EQ(layer->FireEnergyBar(), 1);
}

TEST_F(GameLayerScoreTest, FireEnergyFliesFromItsCellToTheFireBallButtonAndThenCallsBack) {
  // The sound has to exist before it is played, so that Heard can count it at the end.
  WriteSounds({GameLayer::kFireEnergySound});
  GameLayer& layer = Start(10);
  Seconds(2.5f);  // the slide-in
  int called = 0;
  layer.CollectFireEnergy({0, 1}, [&called] { ++called; });
  CCSprite* energy = nullptr;
  for (int i = 0; i < layer.transform()->childCount() && !energy; ++i) {
    auto* sprite = layer.transform()->GetChild(i)->gameObject()->GetComponent<CCSprite>();
    // The flying sprite is found by its sorting layer, since CollectFireEnergy does not hand it
    // back.
    if (sprite && sprite->GetSortingLayerName() == "Common") energy = sprite;
  }
  ASSERT_NE(energy, nullptr);
  engine::Handle<CCSprite> flying(energy);
  EXPECT_EQ(energy->GetSortingOrder(), 100);
  // The flight must begin at the cell's place, so the cell is turned into world space to compare
  // it with the sprite.
  engine::Vec2 cell = layer.bubbleLayer().Get()->ConvertToWorldSpace(layer.ConvertToLocalPosition(0, 1));
  EXPECT_LT(engine::Vec2::Distance(energy->worldPosition(), cell), 1e-3f);
  // Checked 0.1 s before the arrival and 0.1 s after it: the callback must not come early, and it
  // must come once.
  Seconds(GameLayer::kFireEnergyFlight - 0.1f);
  EXPECT_EQ(called, 0);
  Seconds(0.2f);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Heard(GameLayer::kFireEnergySound), 1);
  EXPECT_EQ(flying.Get(), nullptr) << "the sprite is gone once it has arrived";
}

TEST_F(GameLayerScoreTest, TheHudShowsTheShotsTheBarsAndReceivesTheFireEnergy) {
  RecordingHud hud;
  GameLayer& layer = Start(10);
  // Set after the level has started, so the reports checked below come from the changes made here
  // and not from the start.
  layer.SetGameHud(&hud);
  EXPECT_EQ(static_cast<IGameLayer&>(layer).uiFormGame(), &hud) << "the HUD answers the rules' booster questions";
  layer.AddRemainingbubble(-2, false);
  EXPECT_EQ(hud.shots, 8);
  layer.AddCombo(2);
  // The bar gets the combo as its first number and its count of segments as the second.
  EXPECT_EQ(hud.fire, engine::Vec2(2, GameLayer::kEnergyBarSegments));
  layer.SetDropCount(11);
  EXPECT_TRUE(hud.bombFull);
  layer.SetDropCount(0);
  EXPECT_FALSE(hud.bombFull);
  bool arrived = false;
  layer.CollectFireEnergy({0, 0}, [&arrived] { arrived = true; });
  Seconds(GameLayer::kFireEnergyFlight + 0.1f);
  EXPECT_TRUE(arrived);
  // The HUD is local to this test while the layer lives on into the teardown, so the layer's
  // pointer is cleared before the HUD goes away.
  layer.SetGameHud(nullptr);
}

}  // namespace
}  // namespace qb::testing
