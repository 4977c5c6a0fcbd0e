#include "foundation/VibrateUtil.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>

using engine::HapticKind;
using qb::VibrateUtil;

namespace {
class VibrateUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Haptics::Reset();
    VibrateUtil::ResetForTests();
    engine_ = std::make_unique<engine::Engine>();
  }
  void TearDown() override {
    engine_.reset();
    engine::Haptics::Reset();
  }
  std::size_t Played() const { return engine::Haptics::Calls().size(); }
  std::unique_ptr<engine::Engine> engine_;
};
}  // namespace

TEST_F(VibrateUtilTest, ThrottledByGameTime) {
  // the first haptic of a run waits until game time passes the interval
  VibrateUtil::Haptic(HapticKind::Selection, 0);
  EXPECT_EQ(Played(), 0u);
  engine_->Step();
  VibrateUtil::Haptic(HapticKind::Selection, 0);
  VibrateUtil::Haptic(HapticKind::Selection, 0);  // same frame: dropped
  ASSERT_EQ(Played(), 1u);
  EXPECT_EQ(engine::Haptics::Calls()[0].kind, HapticKind::Selection);
  // a longer interval lets frames pass first
  for (int frame = 0; frame < 6; ++frame) {
    engine_->Step();
    VibrateUtil::Haptic(HapticKind::LightImpact, 0.09f);
    EXPECT_EQ(Played(), frame < 5 ? 1u : 2u) << frame;  // six frames make 0.1 s
  }
}

TEST_F(VibrateUtilTest, OutputSwitchOffPlaysNothing) {
  engine_->Step();
  engine::Haptics::SetEnabled(false);
  VibrateUtil::Haptic(HapticKind::Selection, 0);
  EXPECT_EQ(Played(), 0u);
}
