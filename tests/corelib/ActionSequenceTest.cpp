/*
 * Checks how a whole sequence plays: its callbacks, loops, nesting, time scale, copying and its
 * tie to an object. Play runs a sequence with callbacks that append to `calls`, so the order and
 * number of entries show when it began and whether it ended. Until moves time on between the
 * checks.
 */
#include "corelib/actions/ActionSequence.h"

#include <gmock/gmock.h>

#include "ActionFixture.h"
#include "corelib/actions/Action_Common_DelayTime.h"
#include "engine/core/Time.h"

namespace corelibtest {
namespace {

using nlohmann::json;

class ActionSequenceTest : public ActionTest {
 protected:
  // Runs the sequence on obj, noting "pre" and "end" in calls.
  std::shared_ptr<engine::Tween> Play(qb::ActionSequence& sequence, engine::GameObject* obj) {
    return sequence.Run(obj, nullptr, [this] { calls.push_back("pre"); }, [this] { calls.push_back("end"); });
  }
  std::vector<std::string> calls;
};

TEST_F(ActionSequenceTest, AnEmptySequenceIsATenthOfASecondWithBothCallbacks) {
  auto sequence = Sequence(json::array());
  auto tween = Play(*sequence, Object());
  ASSERT_TRUE(tween);
  // With no elements the sequence still lasts 0.1 s, or 6 frames, so the checks at frames 3 and 7
  // fall on either side of its end.
  EXPECT_FLOAT_EQ(tween->Duration(), 0.1f);
  Until(0.05f);
  EXPECT_THAT(calls, ::testing::ElementsAre("pre"));
  Until(0.12f);
  EXPECT_THAT(calls, ::testing::ElementsAre("pre", "end"));
}

TEST_F(ActionSequenceTest, LoopsPlayTheElementsEachTimeBeforeTheEnd) {
  LogLines logs;
  // loopTime_ is the total number of plays. Each lasts 0.1 s, so ticks come at about 0.1, 0.2 and
  // 0.3 s: two by 0.25 and three by 0.35, with a single "pre" and "end" around them all.
  auto sequence = Sequence(json::array({Delay(0.1f), Log("tick")}), {{"loopTime_", 3}});
  Play(*sequence, Object());
  Until(0.25f);
  EXPECT_EQ(logs.Count("tick"), 2u);
  EXPECT_THAT(calls, ::testing::ElementsAre("pre"));
  Until(0.35f);
  EXPECT_EQ(logs.Count("tick"), 3u);
  EXPECT_THAT(calls, ::testing::ElementsAre("pre", "end"));
}

TEST_F(ActionSequenceTest, ANestedParallelSequenceStartsAtItsTimeWhateverCameBefore) {
  LogLines logs;
  // Played in list order this would wait for the 1 s move; its parallel time starts it at 0.5 s
  // instead.
  json nested{{"$type", "ActionSequence"}, {"isParallel_", true}, {"parallelTime_", 0.5f}, {"tweenList_", {Log("nested")}}};
  auto sequence = Sequence(json::array({Move({1, 0, 0}, 1), nested}));
  Play(*sequence, Object());
  Until(0.45f);
  EXPECT_EQ(logs.Count("nested"), 0u);
  Until(0.55f);
  EXPECT_EQ(logs.Count("nested"), 1u);
}

TEST_F(ActionSequenceTest, RealTimeSequencesPlayToTheirEndWhileTheGameIsStopped) {
  // At scale 0 game time stands still, so the sequence with ignoreTimeScale_ false never gets to
  // its end callback, while the other finishes its 0.2 s move within the 0.3 s of frames.
  engine::Time::SetTimeScale(0);
  engine::GameObject* obj = Object();
  auto realTime = Sequence(json::array({Move({1, 0, 0}, 0.2f)}));
  auto gameTime = Sequence(json::array({Move({1, 0, 0}, 0.2f)}), {{"ignoreTimeScale_", false}});
  Play(*realTime, obj);
  gameTime->Run(Object(), nullptr, nullptr, [this] { calls.push_back("game time end"); });
  Until(0.3f);
  engine::Time::SetTimeScale(1);
  EXPECT_THAT(calls, ::testing::ElementsAre("pre", "end"));
  EXPECT_NEAR(obj->transform()->localPosition().x, 1, 1e-4);
}

TEST_F(ActionSequenceTest, ACopyPlaysInRealTimeWithTheSameLoopsAndElements) {
  auto sequence = Sequence(json::array({Delay(0.25f), Move({1, 0, 0}, 1)}),
                           {{"ignoreTimeScale_", false}, {"loopTime_", 2}, {"loopType_", 1}});
  auto copy = sequence->Clone();
  auto* copied = dynamic_cast<qb::ActionSequence*>(copy.get());
  ASSERT_TRUE(copied);
  // Clone turns this on although the source has it off; loops and elements come over unchanged.
  EXPECT_TRUE(copied->ignoreTimeScale_);
  EXPECT_EQ(copied->loopTime_, 2);
  EXPECT_EQ(copied->loopType_, engine::LoopType::Yoyo);
  ASSERT_EQ(copied->getActionCount(), 2);
  auto* delay = dynamic_cast<qb::Action_Common_DelayTime*>(copied->tweenList_[0].get());
  ASSERT_TRUE(delay);
  EXPECT_FLOAT_EQ(delay->delayTime_, 0.25f);
  // The copy owns its own elements, so changing one does not touch the source.
  EXPECT_NE(copied->tweenList_[0].get(), sequence->tweenList_[0].get());
}

TEST_F(ActionSequenceTest, TheTweenIsKeyedByItsObjectAndAMissingObjectRunsNothing) {
  engine::GameObject* obj = Object();
  auto sequence = Sequence(json::array({Move({1, 0, 0}, 1)}));
  Play(*sequence, obj);
  Until(0.5f);
  // Killing by the object finds exactly one tween. The move stops near x = 0.5 and "end" is never
  // called, even after its full second has passed.
  EXPECT_EQ(engine::Tweens::Kill(obj), 1);
  Until(1.5f);
  EXPECT_THAT(calls, ::testing::ElementsAre("pre"));
  EXPECT_LT(obj->transform()->localPosition().x, 0.9f);

  calls.clear();
  // With no object Run gives back null and not even "pre" is called.
  EXPECT_EQ(Play(*sequence, nullptr), nullptr);
  Until(2);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ActionSequenceTest, AnAppendedTweenPlaysAfterTheEnd) {
  engine::GameObject* obj = Object();
  auto sequence = Sequence(json::array({Delay(0.5f)}));
  // Made before Run, yet it holds still until the 0.5 s delay is over; it then takes 0.5 s itself
  // and is done by 1.1 s.
  auto after = engine::Tweens::Move(obj->transform(), engine::Vec3{2, 0, 0}, 0.5f, engine::Space::Local);
  after->SetEase(engine::Ease::Linear);
  sequence->Run(obj, after, nullptr, nullptr);
  Until(0.45f);
  EXPECT_FLOAT_EQ(obj->transform()->localPosition().x, 0);
  Until(1.1f);
  EXPECT_NEAR(obj->transform()->localPosition().x, 2, 1e-4);
}

}  // namespace
}  // namespace corelibtest
