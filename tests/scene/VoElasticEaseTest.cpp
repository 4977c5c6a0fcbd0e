/*
 * Checks the elastic eases through a probe that logs the progress it is given.
 */
#include "scene/actions/ease/VoElasticEase.h"

#include "ActionFixture.h"
#include "scene/actions/ease/VoEaseMath.h"

using namespace qb;
using scenetest::EasedBy;
using scenetest::EaseOfProbe;
using scenetest::ProbeAction;
using scenetest::ProbeLog;
using VoElasticEaseTest = scenetest::ActionTest;

TEST_F(VoElasticEaseTest, ElasticEasesUseTheirPeriodAndThePlainOneIsLinear) {
  ProbeLog out, plain;
  // No period is passed here, and the expected value shows that 0.3 is used then.
  EXPECT_EQ(EasedBy(EaseOfProbe<VoEaseElasticOut>(out), out, object, {0.5f}),
            (std::vector<float>{VoEaseMath::ElasticOut(0.5f, 0.3f)}));
  EXPECT_EQ(EasedBy(EaseOfProbe<VoEaseElastic>(plain), plain, object, {0.5f}), (std::vector<float>{0.5f}));
  // The plain elastic ease leaves the progress unchanged and has no reverse, so callers must be
  // ready for null.
  EXPECT_EQ(EaseOfProbe<VoEaseElastic>(plain)->Reverse(), nullptr);
  auto reversed = std::dynamic_pointer_cast<VoEaseElasticOut>(EaseOfProbe<VoEaseElasticIn>(out, 0.6f)->Reverse());
  ASSERT_TRUE(reversed);
  // The period given to the ease-in has to travel into its reverse, or the way back would swing at
  // a different rate.
  EXPECT_FLOAT_EQ(reversed->Period(), 0.6f);
}
