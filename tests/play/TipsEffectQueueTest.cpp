// The play layer's tips: one at a time on the layer's 0.1 s timer, dropped when they cannot play
// or no longer apply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaySoundFixture.h"
#include "board/fakes/BoardText.h"
#include "board/turn/BoardContext.h"
#include "play/GameLayer.h"
#include "play/score/TipsEffectQueue.h"
#include "scene/CCMarrow.h"

namespace qb::testing {
namespace {

class TipsEffectQueueTest : public PlaySoundTest {
 protected:
  GameLayer& Start() {
    GameLayer* layer = GameLayer::Create();
    layer->InitWith(BoardText::Meta({"1 2 1 2"}, {"shots 20", "colors 1 2"}), LevelType::eNormal, 1);
    return *layer;
  }
  // A tip of the tester skeleton that records when it starts and when its animation ends.
  GameLayer::EffectData Tip(GameLayer& layer, std::string marrow, std::string animation, std::string name) {
    // The tip hangs from the layer 1.5 units below its origin, with sorting order 3. The first
    // callback runs at the end of the animation and the second at the start; both copy the name,
    // since the tip plays long after this call returns.
    return GameLayer::EffectData(
        engine::Handle<CCNode>(&layer), std::move(marrow), std::move(animation), "", {0, -1.5f, 0}, name, 3, "EffectLayer",
        [this, name](CCMarrow*) { log.push_back("end " + name); }, [this, name] { log.push_back("start " + name); });
  }
  std::vector<std::string> log;
};

TEST_F(TipsEffectQueueTest, TipsQueuedTogetherPlayOneAfterAnotherAndAMissingOneBlocksNothing) {
  GameLayer& layer = Start();
  layer.RunTipsEffect(Tip(layer, "tester", "once", "a"));
  layer.RunTipsEffect(Tip(layer, "no_such_skeleton", "once", "lost"));
  layer.RunTipsEffect(Tip(layer, "tester", "no_such_animation", "mute"));
  layer.RunTipsEffect(Tip(layer, "tester", "once", "b"));
  // Queuing only starts the timer; the first tip begins on the next frame, not inside
  // RunTipsEffect.
  EXPECT_TRUE(layer.IsInvoking(GameLayer::kTipsTimer));
  Frame();
  ASSERT_EQ(log, (std::vector<std::string>{"start a"}));
  CCMarrow* shown = layer.GetChildByName<CCMarrow>("a");
  ASSERT_NE(shown, nullptr) << "the tip hangs from its parent under its name";
  EXPECT_EQ(shown->GetSortingLayerName(), "EffectLayer");
  EXPECT_EQ(shown->GetSortingOrder(), 3);
  EXPECT_NEAR(shown->worldPosition().y, layer.worldPosition().y - 1.5f, 1e-4);
  EXPECT_TRUE(layer.Tips().IsRunning());
  // The 0.1 s timer fires during this wait, but "once" lasts 0.3 s, so the tip is still playing
  // and the queue must hold.
  Seconds(0.25f);
  EXPECT_EQ(log.size(), 1u) << "nothing starts while a tip plays";
  // Long enough for "a" to end, the two unplayable tips to be dropped and "b" to run through.
  // Neither dropped tip calls its start or end callback.
  Seconds(1.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"start a", "end a", "start b", "end b"}))
      << "the missing skeleton and animation are dropped on their steps";
  EXPECT_FALSE(layer.Tips().IsRunning());
  EXPECT_EQ(layer.GetChildByName<CCMarrow>("a"), nullptr) << "without an end animation the tip goes";
  EXPECT_FALSE(layer.IsInvoking(GameLayer::kTipsTimer)) << "the timer stops once the queue is empty";
}

TEST_F(TipsEffectQueueTest, AtTheLevelsEndOnlyTheShotsLeftWarningOfFiveStillPlays) {
  GameLayer& layer = Start();
  layer.RunTipsEffect(Tip(layer, "tester", "once", "playing"));
  // Lets "playing" start before the game is won; a tip already on show runs to its end.
  Frame();
  for (std::string name : {"rocket_ready", "bomb_ready", "10_shots_left", "5_shots_left", "add_5_balls"})
    layer.RunTipsEffect(Tip(layer, "tips_effect", name, name));
  // The state changes after all five are queued, so whether a tip still applies is decided when
  // its turn comes. The first three are dropped without a callback, and the last has started but
  // not finished when the wait is over.
  layer.Board()->gameState = GameStateEnum::eWin;
  Seconds(2.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"start playing", "end playing", "start 5_shots_left", "end 5_shots_left",
                                           "start add_5_balls"}));
}

TEST_F(TipsEffectQueueTest, AnEndAnimationPlaysOnceAndTheTipStays) {
  GameLayer& layer = Start();
  GameLayer::EffectData tip = Tip(layer, "tester", "once", "kept");
  // With an end animation set, the node is kept: at 0.5 s "once" is over and "loop" is playing.
  tip.endAnimationName = "loop";
  layer.RunTipsEffect(std::move(tip));
  Seconds(0.5f);
  CCMarrow* kept = layer.GetChildByName<CCMarrow>("kept");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(Playing(kept), "loop");
}

}  // namespace
}  // namespace qb::testing
