#include "scene/actions/composite/VoParallel.h"

#include "ActionFixture.h"
#include "scene/actions/composite/VoSequence.h"

using qb::VoActionList;
using qb::VoParallel;
using scenetest::ProbeAction;
using scenetest::ProbeLog;
using Events = std::vector<std::string>;
using VoParallelTest = scenetest::ActionTest;

TEST_F(VoParallelTest, MembersRunTogetherAndShorterOnesAreLevelled) {
  // given members of 1 s, 0.5 s and 1 s
  ProbeLog log;
  auto parallel = std::make_shared<VoParallel>(VoActionList{std::make_shared<ProbeAction>(1.0f, &log, "a"),
                                                            std::make_shared<ProbeAction>(0.5f, &log, "b"),
                                                            std::make_shared<ProbeAction>(1.0f, &log, "c")});
  // then it lasts 1 s and only the shorter member was wrapped
  EXPECT_FLOAT_EQ(parallel->Duration(), 1.0f);
  EXPECT_TRUE(std::dynamic_pointer_cast<qb::VoSequence>(parallel->Actions()[1]));
  EXPECT_FALSE(std::dynamic_pointer_cast<qb::VoSequence>(parallel->Actions()[0]));
  // when updated at half time and stopped
  auto state = Start(parallel);
  state->Update(0.5f);
  state->Stop();
  // then each member got the progress in member order, then each was stopped in order
  EXPECT_EQ(log.events, (Events{"a.U:0.5", "b.U:1", "b.S", "c.U:0.5", "a.S", "c.S"}));
}

TEST_F(VoParallelTest, AnEmptyParallelLastsTheEpsilon) {
  VoParallel parallel{VoActionList{}};
  EXPECT_GT(parallel.Duration(), 0.0f);
  EXPECT_LT(parallel.Duration(), 1e-30f);
}
