/*
 * Checks that haptic requests are recorded in order while output is on and dropped while it is
 * off. Haptics keeps its switch and its recording in static state, which the tests share, so the
 * fixture resets it around each test.
 */
#include "engine/input/Haptics.h"

#include <gtest/gtest.h>

using engine::HapticCall;
using engine::HapticKind;
using engine::HapticPattern;
using engine::Haptics;

namespace {
class HapticsTest : public ::testing::Test {
 protected:
  // Reset before as well as after, so that neither an earlier user of Haptics nor this test can
  // leave calls or a switched-off output behind.
  void SetUp() override { Haptics::Reset(); }
  void TearDown() override { Haptics::Reset(); }
};
}  // namespace

TEST_F(HapticsTest, CallsAreRecordedInOrder) {
  // given output on, when each kind of feedback is asked for
  const HapticPattern pattern{"{\"Pattern\":[]}", {0, 40, 20, 40}, {0, 255, 0, 128}, -1};
  Haptics::Play(HapticKind::Selection);
  Haptics::Vibrate();
  Haptics::PlayPattern(pattern);
  Haptics::Play(HapticKind::HeavyImpact);
  // then the recording lists them as asked
  const std::vector<HapticCall> expected = {
      {HapticCall::Type::Haptic, HapticKind::Selection, {}},
      {HapticCall::Type::Vibrate, HapticKind::Selection, {}},
      {HapticCall::Type::Pattern, HapticKind::Selection, pattern},
      {HapticCall::Type::Haptic, HapticKind::HeavyImpact, {}},
  };
  // Whole calls are compared, the pattern included. A vibration or a pattern has no kind of its
  // own and carries Selection.
  EXPECT_EQ(Haptics::Calls(), expected);
}

TEST_F(HapticsTest, SwitchedOffOutputPlaysNothingUntilSwitchedOn) {
  Haptics::SetEnabled(false);
  Haptics::Play(HapticKind::Selection);
  Haptics::Vibrate();
  Haptics::PlayPattern({});
  EXPECT_TRUE(Haptics::Calls().empty());
  Haptics::SetEnabled(true);
  Haptics::Play(HapticKind::Selection);
  // One call, not four: what was asked for while output was off is lost, not played later.
  EXPECT_EQ(Haptics::Calls().size(), 1u);
}

TEST_F(HapticsTest, ResetClearsTheRecordingAndSwitchesOutputOn) {
  Haptics::Play(HapticKind::Selection);
  // Switched off after a call was recorded, so that Reset has both the recording and the switch to
  // restore.
  Haptics::SetEnabled(false);
  Haptics::Reset();
  EXPECT_TRUE(Haptics::Calls().empty());
  EXPECT_TRUE(Haptics::IsEnabled());
}
