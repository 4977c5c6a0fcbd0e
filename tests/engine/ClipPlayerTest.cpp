/*
 * Plays small JSON clips on objects and checks the poses they set, the frames in which their
 * events arrive and how clips loop, stop or replace each other. The fixture's receivers note each
 * event as frame number and name, so one list shows both order and timing. The expected numbers
 * rest on 60 frames a second: a clip of 0.5 s takes 30 frames. Further tests cover an animator
 * made from a template and the errors for malformed clips.
 */
#include "engine/anim/ClipPlayer.h"

#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::AnimationClip;
using engine::ClipPlayer;
using engine::GameObject;
using enginetest::EngineTest;
using ::testing::ElementsAre;

// A failed parse is reported here without ending the test, so the caller then goes on with a null
// clip.
std::shared_ptr<AnimationClip> Clip(const char* json, const char* name = "clip") {
  std::string error;
  auto clip = AnimationClip::Parse(nlohmann::json::parse(json), name, error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

// 0.5 s: moves x from 0 to 1, "Half" at 0.25 and "Complete" at the end.
const char* kMove = R"({ "length": 0.5,
  "curves": [ { "property": "position.x", "keys": [[0, 0], [0.5, 1]] } ],
  "events": [ { "time": 0.25, "function": "Half", "string": "mid" }, { "time": 0.5, "function": "Complete" } ] })";

class ClipPlayerTest : public EngineTest {
 protected:
  ClipPlayer* MakePlayer(std::shared_ptr<AnimationClip> clip) {
    auto* player = GameObject::Create("node")->AddComponent<ClipPlayer>();
    // Automatic play is turned off before the clip is set, so playback starts at the test's own
    // Play call and frames can be counted from there.
    player->SetPlayAutomatically(false);
    player->SetClip(std::move(clip));
    // The receivers outlive this loop, so they capture the name pointer by value; it points to a
    // literal and stays valid.
    for (const char* name : {"Half", "Complete", "Tick"})
      player->AddEventReceiver(name, [this, name](const AnimationClip::Event&) {
        heard.push_back(std::to_string(engine::Time::frameCount()) + ":" + name);
      });
    return player;
  }
  std::vector<std::string> heard;
};

TEST_F(ClipPlayerTest, AClipPlayedOnceCallsItsEndEventInTheFrameThatReachesItAndHoldsItsLastPose) {
  auto* player = MakePlayer(Clip(kMove));
  // Given the clip played before the first frame
  EXPECT_TRUE(player->Play());
  EXPECT_FALSE(player->IsLooping());
  // When 40 frames run
  engine().Run(15);
  // Frame 15 is 0.25 s into the clip, halfway along the curve from 0 to 1.
  EXPECT_NEAR(player->transform()->localPosition().x, 0.5, 1e-4);
  engine().Run(25);
  // Then "Half" comes in frame 15 and "Complete" once, in frame 30; the clip then stops at its end
  EXPECT_THAT(heard, ElementsAre("15:Half", "30:Complete"));
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->transform()->localPosition().x, 1);
}

TEST_F(ClipPlayerTest, ALoopingClipPlaysItsEventsEveryLoop) {
  // A loop of 0.1 s lasts six frames. The event at time 0 is heard in the first frame after Play,
  // then in frames 6 and 12, where the clip wraps round.
  auto* player = MakePlayer(Clip(R"({ "length": 0.1, "wrapMode": "Loop", "events": [ { "time": 0, "function": "Tick" } ] })"));
  player->Play();
  EXPECT_TRUE(player->IsLooping());
  engine().Run(13);
  EXPECT_THAT(heard, ElementsAre("1:Tick", "6:Tick", "12:Tick"));
  EXPECT_TRUE(player->isPlaying());
  // And the player's wrap mode overrides the clip's
  player->SetWrapMode(ClipPlayer::WrapMode::Once);
  EXPECT_FALSE(player->IsLooping());
}

TEST_F(ClipPlayerTest, CurvesDriveTransformsAlphaAndActiveOfTheObjectAndItsChildren) {
  // A curve with one key holds that value throughout. The path "missing" matches no child, and the
  // other curves must still work.
  auto* player = MakePlayer(Clip(R"({ "length": 1, "curves": [
      { "property": "scale.y", "keys": [[0, 1], [1, 3]] },
      { "property": "rotation.z", "keys": [[0, 0], [1, 90]] },
      { "path": "group", "property": "alpha", "keys": [[0, 1], [1, 0]] },
      { "path": "group/sprite", "property": "alpha", "keys": [[0, 0.2]] },
      { "path": "label", "property": "alpha", "keys": [[0, 0.4]] },
      { "path": "badge", "property": "active", "keys": [[0, 0], [0.5, 0.9]] },
      { "path": "missing", "property": "position.y", "keys": [[0, 5]] } ] })"));
  auto* root = player->transform();
  // The children are made after the clip was set but before Play, and their curves still find
  // them.
  auto* group = GameObject::Create("group", root);
  group->AddComponent<engine::CanvasGroup>();
  auto* sprite = GameObject::Create("sprite", group->transform())->AddComponent<engine::SpriteRenderer>();
  auto* label = GameObject::Create("label", root)->AddComponent<engine::TextMesh>();
  auto* badge = GameObject::Create("badge", root);
  // When the clip has played a quarter and then three quarters of its second
  player->Play();
  // Play applies the pose at time 0 itself, before any frame has run.
  EXPECT_FALSE(badge->activeSelf());
  engine().Run(15);
  // At 0.25 s the scale is 1 + 2 * 0.25 = 1.5 and the angle 90 * 0.25 = 22.5.
  EXPECT_NEAR(root->localScale().y, 1.5, 1e-4);
  EXPECT_NEAR(root->localEulerAngles().z, 22.5, 1e-3);
  EXPECT_NEAR(group->GetComponent<engine::CanvasGroup>()->alpha(), 0.75, 1e-4);
  EXPECT_NEAR(sprite->color().a, 0.2, 1e-6);
  EXPECT_NEAR(label->color().a, 0.4, 1e-6);
  // Blending between the keys would give 0.45 here; the object stays off because "active" steps
  // from key to key.
  EXPECT_FALSE(badge->activeSelf());
  engine().Run(30);
  // Then "active" holds until its next key
  EXPECT_TRUE(badge->activeSelf());
  // A curve for one axis leaves the other axes alone.
  EXPECT_EQ(root->localScale().x, 1);
}

TEST_F(ClipPlayerTest, AReceiverThatPlaysAnotherClipEndsTheOldClipsStep) {
  auto* player = MakePlayer(Clip(R"({ "length": 0.5, "events": [ { "time": 0.5, "function": "Half" }, { "time": 0.5, "function": "Complete" } ] })"));
  player->AddClip(Clip(kMove, "move"), "move");
  // This receiver joins the fixture's one for "Half" and doesn't replace it, so the event is still
  // noted while the clip changes.
  player->AddEventReceiver("Half", [&](const AnimationClip::Event&) { player->Play("move"); });
  player->Play();
  engine().Run(30);
  // The old clip's "Complete" at the same instant is not called; the new clip plays on
  EXPECT_THAT(heard, ElementsAre("30:Half"));
  EXPECT_TRUE(player->IsPlaying("move"));
  // A failed Play leaves the current clip running.
  EXPECT_FALSE(player->Play("absent"));
  EXPECT_TRUE(player->IsPlaying("move"));
}

TEST_F(ClipPlayerTest, AnEventWithoutAReceiverIsLoggedOnceAndAnAddedEndEventIsHeard) {
  auto clip = Clip(R"({ "length": 0.1, "wrapMode": "Loop", "events": [ { "time": 0.05, "function": "Nobody" } ] })");
  // The added event sits exactly at the loop's end, and must be called once per loop and not be
  // lost in the wrap.
  clip->AddEvent({0.1, "Complete", ""});
  EXPECT_EQ(clip->eventTimes(), (std::vector<double>{0.05, 0.1}));
  auto* player = MakePlayer(clip);
  int warnings = 0;
  // The sink counts warnings only. The unheard event comes up twice in 12 frames, at 0.05 s of
  // each loop, yet is logged once.
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning; });
  player->Play();
  engine().Run(12);
  engine::Log::SetSink(previous);
  EXPECT_EQ(warnings, 1);
  EXPECT_THAT(heard, ElementsAre("6:Complete", "12:Complete"));
}

TEST_F(ClipPlayerTest, AnAnimatorPlaysItsClipFromTheStartAtItsSpeedAndSpeedZeroStopsIt) {
  // Given an animator made from a template with the questionmark clip
  engine::Prefab prefab(nlohmann::json::parse(R"({ "name": "score", "components": [
      { "type": "Animator", "fields": { "clip": "Clips/questionmark", "speed": 2 } } ] })"));
  // The copy starts its clip by itself, so the test makes no Play call before the first run.
  auto* animator = prefab.Instantiate()->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_TRUE(animator->clip());
  EXPECT_EQ(animator->clip()->name(), "questionmark");
  int completes = 0;
  animator->AddEventReceiver("Complete", [&](const AnimationClip::Event&) { ++completes; });
  // When it runs at speed 2 for 15 frames (the 0.5 s clip's length)
  engine().Run(15);
  EXPECT_EQ(completes, 1);
  // And a restarted clip at speed 0 stays where it is
  animator->Play();
  // The speed drops to 0 before any frame runs, so the time stays at the start that Play returned
  // to.
  animator->SetSpeed(0);
  engine().Run(30);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(animator->time(), 0);
}

TEST_F(ClipPlayerTest, BadClipDocumentsAreRefusedNamingTheMember) {
  // Each document breaks one rule, and the expected text gives the path to the offending member,
  // with indexes counted from 0.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"wrapMode": "PingPong"})", "wrapMode: expected \"Once\" or \"Loop\""},
      {R"({"curves": [{"property": "colour", "keys": [[0, 1]]}]})", "curves[0].property: unknown property \"colour\""},
      {R"({"curves": [{"property": "alpha", "keys": []}]})", "curves[0].keys: a curve needs at least one key"},
      {R"({"curves": [{"property": "alpha", "keys": [[0]]}]})", "curves[0].keys[0]: expected [time, value]"},
      {R"({"curves": [{"property": "alpha", "keys": [[1, 0], [0.5, 1]]}]})", "curves[0].keys[1]: times must not decrease"},
      {R"({"events": [{"time": 0.2}]})", "events[0].function: a non-empty function name is required"},
      {R"({"length": 0.1, "events": [{"time": 0.2, "function": "Complete"}]})", "length: shorter than the last key or event"},
  };
  for (const auto& [json, expected] : cases) {
    std::string error;
    // The document is well-formed JSON in every case, so the refusal comes from the clip's own
    // checks.
    EXPECT_EQ(AnimationClip::Parse(nlohmann::json::parse(json), "bad", error), nullptr) << json;
    EXPECT_EQ(error, expected) << json;
  }
}

}  // namespace
