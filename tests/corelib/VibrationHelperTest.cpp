/*
 * Checks which device call each vibration request turns into, by comparing the recorded haptic
 * calls with an expected list at the end.
 */
#include <gtest/gtest.h>

#include "corelib/ext/VibrationHelper.h"

namespace corelibtest {
namespace {

using engine::HapticCall;
using engine::Haptics;
using qb::VibrationHelper;

class VibrationHelperTest : public ::testing::Test {
 protected:
  void SetUp() override { Haptics::Reset(); }
  void TearDown() override {
    // The helper's switch and amplitude support are static and would carry over into the next
    // test.
    VibrationHelper::ResetForTests();
    Haptics::Reset();
  }
};

TEST_F(VibrationHelperTest, TypedHapticsNeedAmplitudesElseThePhoneVibrates) {
  engine::HapticPattern pattern{"p", {10, 20}, {100, 200}, -1};
  // These two requests already play, although GlobleInit has not been called yet.
  VibrationHelper::VibrationByType(engine::HapticKind::Success);
  VibrationHelper::VibrationAdvance(pattern);

  VibrationHelper::GlobleInit();
  EXPECT_TRUE(VibrationHelper::AmplitudesSupport());

  // a device without amplitude control vibrates plainly and plays no pattern
  VibrationHelper::ResetForTests(false);
  VibrationHelper::VibrationByType(engine::HapticKind::Success);
  VibrationHelper::VibrationAdvance(pattern);

  // Switched off, the helper makes no call at all for the request that follows.
  VibrationHelper::SetVibrationEnable(false);
  VibrationHelper::VibrationByType(engine::HapticKind::Success);

  // Five requests leave three calls: the pattern without amplitude control and the request after
  // switching off add none.
  std::vector<HapticCall> want{{HapticCall::Type::Haptic, engine::HapticKind::Success, {}},
                               {HapticCall::Type::Pattern, engine::HapticKind::Selection, pattern},
                               {HapticCall::Type::Vibrate, engine::HapticKind::Selection, {}}};
  EXPECT_EQ(Haptics::Calls(), want);
}

}  // namespace
}  // namespace corelibtest
