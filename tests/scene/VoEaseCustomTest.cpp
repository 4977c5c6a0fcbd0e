/*
 * Checks an ease whose curve is a function supplied by the caller.
 */
#include "scene/actions/ease/VoEaseCustom.h"

#include "ActionFixture.h"
#include "scene/actions/composite/VoReverseTime.h"
#include "scene/actions/ease/VoEaseMath.h"

using namespace qb;
using scenetest::EasedBy;
using scenetest::EaseOfProbe;
using scenetest::ProbeAction;
using scenetest::ProbeLog;
using VoEaseCustomTest = scenetest::ActionTest;

TEST_F(VoEaseCustomTest, CustomEaseUsesItsCurveAndReversesInTime) {
  ProbeLog log;
  auto custom = EaseOfProbe<VoEaseCustom>(log, VoEaseCustom::EaseFunction([](float t) { return t * 0.5f; }));
  // The curve halves the progress, so the probe receives 0.25 for 0.5.
  EXPECT_EQ(EasedBy(custom, log, object, {0.5f}), (std::vector<float>{0.25f}));
  // A free function has no known counterpart to swap to, so the reverse plays the same ease
  // backwards in time. It refers to the very same template, not to a copy.
  auto reversed = std::dynamic_pointer_cast<VoReverseTime>(custom->Reverse());
  ASSERT_TRUE(reversed);
  EXPECT_EQ(reversed->Other(), custom);
}
