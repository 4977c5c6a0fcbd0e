#include <gtest/gtest.h>

#include <cmath>

#include "ManagerFixture.h"
#include "engine/core/Random.h"
#include "scene/CustomActionExtension.h"
#include "scene/pelkit/EffectUtil.h"

namespace scenetest {
namespace {

using engine::Vec3;
using qb::PelKit::BesizeControlConfig;
using qb::PelKit::EffectUtil;

class EffectUtilTest : public ManagerTest {
 protected:
  void TearDown() override {
    engine::Random::SetSource({});
    ManagerTest::TearDown();
  }
  Vec3 LocalScale() const { return object->transform()->localScale(); }
};

TEST_F(EffectUtilTest, JellyPopHidesAtOnceAndEndsAtTheScaleWithFlatZ) {
  // given an object of scale 2
  object->transform()->SetLocalScale({2, 2, 2});

  // when
  auto pop = EffectUtil::CreateJellyPopAction(object);

  // then it is invisible before the action runs, and back at its scale with z 1 at the end
  EXPECT_EQ(LocalScale(), Vec3(0, 0, 0));
  EXPECT_NEAR(pop->Duration(), 0.6583f, 1e-3f);
  qb::CustomActionExtension::RunAction(object, pop);
  Frame(60);
  ExpectNear(LocalScale(), {2, 2, 1});
}

TEST_F(EffectUtilTest, JellyDurationScalesWithTimeScaleAndAddsTheDelay) {
  // when
  auto jelly = EffectUtil::CreateJellyAction(object, 0.25f, 2);

  // then
  EXPECT_NEAR(jelly->Duration(), 2 * 0.6583f + 0.25f, 2e-3f);
  EXPECT_EQ(LocalScale(), Vec3(1, 1, 1));
}

TEST_F(EffectUtilTest, PopOutsShrinkToAThinLine) {
  qb::CustomActionExtension::RunAction(object, EffectUtil::CreateJellySlowPopOutAction(object, 0.1f));
  Frame(30);
  ExpectNear(LocalScale(), {0.1f, 0, 0});
  EXPECT_NEAR(EffectUtil::CreateJellyPopOutAction(object)->Duration(), 0.1f, 1e-6f);
}

TEST_F(EffectUtilTest, NoticeCycleLastsTwoPointSixSeconds) {
  // given
  object->transform()->SetLocalScale({2, 3, 1});
  auto notice = EffectUtil::CreateNoticeAction(object);

  // then one cycle is 2.6 s, and its builder left the scale alone
  EXPECT_NEAR(notice->InnerAction()->Duration(), 2.6f, 1e-5f);
  EXPECT_EQ(LocalScale(), Vec3(2, 3, 1));
}

TEST_F(EffectUtilTest, BreatheSwapsTheStretchForEver) {
  object->transform()->SetLocalScale({1, 2, 1});
  auto breathe = EffectUtil::CreateBreatheEffect(object, 1.1f, 0.9f, 0.5f);
  qb::CustomActionExtension::RunAction(object, breathe);
  Frame(31);
  ExpectNear(LocalScale(), {1.1f, 1.8f, 1}, 1e-3f);
  Frame(30);
  ExpectNear(LocalScale(), {0.9f, 2.2f, 1}, 1e-3f);
}

TEST_F(EffectUtilTest, ControlPointTurnsOffTheLineByTheDrawnAngleAndRatio) {
  // given an angle range [30, 31) and a fixed ratio
  BesizeControlConfig config(30, 31, 0.5f, 0.5f);

  // when
  auto left = EffectUtil::BesizeControlPos({0, 0, 0}, {10, 0, 7}, config, true);
  auto right = EffectUtil::BesizeControlPos({0, 0, 0}, {10, 0, 7}, config, false);
  auto behind = EffectUtil::BesizeControlPos({0, 0, 0}, {10, 0, 0}, BesizeControlConfig(30, 31, -0.5f, -0.5f));

  // then
  float c = 5 * std::cos(30 * engine::kDeg2Rad), s = 5 * std::sin(30 * engine::kDeg2Rad);
  ExpectNear(left.middlePos1, {c, s, 0});
  ExpectNear(left.middlePos2, {c, s, 0});
  ExpectNear(right.middlePos1, {c, -s, 0});
  ExpectNear(behind.middlePos1, {-c, -s, 0});
}

TEST_F(EffectUtilTest, BentFlightEndsAtTheWorldPointInTheTargetsSpace) {
  // given a target under a parent offset by (1, 1)
  engine::GameObject* parent = engine::GameObject::Create("parent");
  parent->transform()->SetPosition({1, 1, 0});
  object->transform()->SetParent(parent->transform(), false);

  // when
  auto flight = EffectUtil::CreateBesizeAction(object->transform(), {1, 1, 0}, {4, 5, 9}, 0.5f,
                                               BesizeControlConfig(10, 20, 0.2f, 0.4f));

  // then the end is local to the target's own space (z 0)
  ExpectNear(flight->BezierConfig().EndPosition, {3, 4, 0});
  EXPECT_FLOAT_EQ(flight->Duration(), 0.5f);
}

}  // namespace
}  // namespace scenetest
