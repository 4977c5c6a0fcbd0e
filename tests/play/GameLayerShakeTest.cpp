// The play layer's shake for the moments of a piece's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PieceFixture.h"
#include "board/fakes/BoardText.h"
#include "engine/core/GameObject.h"
#include "play/GameLayer.h"

namespace qb::testing {
namespace {

class GameLayerShakeTest : public PieceTest {
 protected:
  // The bomb shakes only when it dies and the ice only when it is hit, so each kind has one moment
  // that moves the layer and others that must not.
  GameLayer& Start() {
    GameLayer* layer = GameLayer::Create();
    layer->InitWith(BoardText::Meta({"1 2 1 2"}, {"shots 20", "colors 1 2"}), LevelType::eNormal, 1);
    layer->isOpenShake = true;
    layer->bubbleShakeDatas = {{BallType::eBomb, {TileNodeCall::eDie, 0.5f, {0.2f, 0.2f, 0}, 10}}};
    layer->coverShakeDatas = {{Property::eIce, {TileNodeCall::eHit, 0.5f, {0, 0.3f, 0}, 10}}};
    return *layer;
  }
  // The largest distance from the origin over the next frames.
  float Travel(GameLayer& layer, int frames) {
    float most = 0;
    for (int i = 0; i < frames; ++i) {
      Frame();
      // The largest distance is kept because a shake swings back through the origin, so the
      // position in a single frame could read as no movement.
      most = std::max(most, engine::Vec2::Distance(layer.localPosition(), {0, 0}));
    }
    return most;
  }
};

TEST_F(GameLayerShakeTest, OnlyTheKindsShakeAtItsOwnMomentWhileShakingIsOn) {
  struct Case {
    const char* name;
    bool open;
    bool ball;
    TileNodeCall call;
    bool shakes;
  };
  const Case cases[] = {
      {"a bomb dies", true, true, TileNodeCall::eDie, true},
      {"a bomb is shot", true, true, TileNodeCall::eOnShoot, false},
      {"ice is hit", true, false, TileNodeCall::eHit, true},
      {"ice dies", true, false, TileNodeCall::eDie, false},
      {"shaking is off", false, true, TileNodeCall::eDie, false},
  };
  for (const Case& c : cases) {
    GameLayer& layer = Start();
    layer.isOpenShake = c.open;
    if (c.ball) {
      layer.Shake(BallType::eBomb, c.call);
      // Red has no entry in the shake table. In the first case this call comes while the bomb's
      // shake runs and must not cancel it.
      layer.Shake(BallType::eRed, c.call);
    } else {
      layer.Shake(Property::eIce, c.call);
    }
    float travel = Travel(layer, 20);
    EXPECT_EQ(travel > 0.01f, c.shakes) << c.name << ": " << travel;
    // The ice offset is 0.3 long and the bomb's is sqrt(0.04 + 0.04), about 0.283, so 0.3 bounds
    // both.
    EXPECT_LE(travel, 0.3f + 1e-4f) << c.name;
    Seconds(0.5f);
    EXPECT_NEAR(engine::Vec2::Distance(layer.localPosition(), {0, 0}), 0, 1e-4) << c.name << ": back at the origin";
    engine::Destroy(layer.gameObject());
    Frame();
  }
}

TEST_F(GameLayerShakeTest, ANewShakeStopsTheRunningOneFromTheOrigin) {
  GameLayer& layer = Start();
  layer.Shake(BallType::eBomb, TileNodeCall::eDie);
  Frame(3);
  // The layer must be off the origin here, or the two zero checks below would pass without any
  // reset.
  ASSERT_GT(engine::Vec2::Distance(layer.localPosition(), {0, 0}), 0.001f);
  layer.Shake(BallType::eBomb, TileNodeCall::eDie);
  // No frame runs after the second call, so Shake itself has to put the layer back; starting from
  // the displaced position would leave it off the origin at the end.
  EXPECT_EQ(layer.localPosition().x, 0);
  EXPECT_EQ(layer.localPosition().y, 0);
  Seconds(0.6f);
  EXPECT_NEAR(engine::Vec2::Distance(layer.localPosition(), {0, 0}), 0, 1e-4);
}

}  // namespace
}  // namespace qb::testing
