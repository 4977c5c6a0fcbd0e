/*
 * Checks eases that bend progress with a power set by their rate. A probe action inside each ease
 * records the progress it is handed, and the tests compare that with values worked out by hand.
 * Reversing an ease gives one of the same kind around the reversed inner action.
 */
#include "scene/actions/ease/VoRateEase.h"

#include "ActionFixture.h"
#include "scene/actions/ease/VoEaseMath.h"

using namespace qb;
using scenetest::EasedBy;
using scenetest::EaseOfProbe;
using scenetest::ProbeAction;
using scenetest::ProbeLog;
using VoRateEaseTest = scenetest::ActionTest;

TEST_F(VoRateEaseTest, RateEasesRaiseTToTheirRate) {
  ProbeLog in, out, inOut, plain;
  // 0.5 squared is 0.25. The expected values of the power eases are exact in binary, which allows
  // a plain comparison of floats.
  EXPECT_EQ(EasedBy(EaseOfProbe<VoEaseIn>(in, 2.0f), in, object, {0.5f}), (std::vector<float>{0.25f}));
  // Ease out uses the inverse of the rate: 0.25 to the power 1/2 is 0.5.
  EXPECT_EQ(EasedBy(EaseOfProbe<VoEaseOut>(out, 2.0f), out, object, {0.25f}), (std::vector<float>{0.5f}));
  // Each half is eased on its own: 0.25 gives 0.5 squared / 2 = 0.125, and 0.75 mirrors it as 1 -
  // 0.125 = 0.875.
  EXPECT_EQ(EasedBy(EaseOfProbe<VoEaseInOut>(inOut, 2.0f), inOut, object, {0.25f, 0.75f}),
            (std::vector<float>{0.125f, 0.875f}));
  // the plain rate ease ignores its rate and eases with ExpoOut
  EXPECT_EQ(EasedBy(EaseOfProbe<VoEaseRateAction>(plain, 3.0f), plain, object, {0.5f}),
            (std::vector<float>{VoEaseMath::ExpoOut(0.5f)}));
}

TEST_F(VoRateEaseTest, RateEaseReverseInvertsTheRateExceptForInOut) {
  ProbeLog log;
  auto in = std::dynamic_pointer_cast<VoEaseIn>(EaseOfProbe<VoEaseIn>(log, 2.0f)->Reverse());
  ASSERT_TRUE(in);
  EXPECT_FLOAT_EQ(in->Rate(), 0.5f);
  // The mark after the name shows that the inner action was reversed too.
  EXPECT_EQ(std::static_pointer_cast<ProbeAction>(in->InnerAction())->name_, "p'");
  auto inOut = std::dynamic_pointer_cast<VoEaseInOut>(EaseOfProbe<VoEaseInOut>(log, 2.0f)->Reverse());
  ASSERT_TRUE(inOut);
  EXPECT_FLOAT_EQ(inOut->Rate(), 2.0f);
  auto plain = std::dynamic_pointer_cast<VoEaseRateAction>(EaseOfProbe<VoEaseRateAction>(log, 4.0f)->Reverse());
  EXPECT_FLOAT_EQ(plain->Rate(), 0.25f);
}
