/*
 * Checks the single elements an action sequence is made of: property tweens, sounds, and callbacks
 * that act on objects. Most tests write elements as JSON, start them with Play, advance whole
 * frames with Until and then look at the object, the heard sounds or the log. The fade and copy
 * tests use the element classes directly, without playing anything. Times are checked a little
 * before and after the moment something is due, so a frame's rounding does not matter.
 */
#include <gmock/gmock.h>

#include "ActionFixture.h"
#include "corelib/actions/Action_CanvasGroup_Fade.h"
#include "corelib/actions/Action_Common_DelayTime.h"
#include "corelib/actions/Action_Common_PlaySoundEx.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace corelibtest {
namespace {

using nlohmann::json;

class ActionElementsTest : public ActionTest {
 protected:
  // Keeps the sequence in the fixture, so it lives through the frames that follow until the next
  // Play replaces it. `ended` is not cleared here, so it tells something only about the first Play
  // of a test.
  void Play(const json& elements, engine::GameObject* obj) {
    sequence_ = Sequence(elements);
    sequence_->Run(obj, nullptr, nullptr, [this] { ended = true; });
  }
  std::unique_ptr<qb::ActionSequence> sequence_;
  bool ended = false;
};

// A property tween element checked at chosen times.
struct TweenCase {
  // The start of the name chooses the property: "scale", "rotate" or "fade", and anything else
  // means local position. Prepare and Read both go by it, so a renamed case may test another
  // property.
  const char* name;
  json element;
  engine::Vec3 start;
  float at;
  engine::Vec3 expected;
};

engine::Vec3 Read(const char* name, engine::GameObject* obj) {
  std::string n = name;
  if (n.rfind("scale", 0) == 0) return obj->transform()->localScale();
  if (n.rfind("rotate", 0) == 0) return obj->transform()->localEulerAngles();
  // Alpha travels in x alone; y and z stay 0 so that one comparison serves all the properties. The
  // group is there because Prepare added it.
  if (n.rfind("fade", 0) == 0) return {obj->GetComponent<engine::CanvasGroup>()->alpha(), 0, 0};
  return obj->transform()->localPosition();
}

void Prepare(const char* name, engine::GameObject* obj, engine::Vec3 start) {
  std::string n = name;
  if (n.rfind("scale", 0) == 0) obj->transform()->SetLocalScale(start);
  else if (n.rfind("rotate", 0) == 0) obj->transform()->SetLocalEulerAngles(start);
  else if (n.rfind("fade", 0) == 0) obj->AddComponent<engine::CanvasGroup>()->SetAlpha(start.x);
  else obj->transform()->SetLocalPosition(start);
}

json With(json element, const char* key, float value) {
  element[key] = value;
  return element;
}

// With linear easing the share of time equals the share of the way, so expected values can be
// worked out by hand: 0.25 s of a 0.5 s scale from 1 to 2 gives 1.5.
json Linear(json element) {
  element["easeType_"] = 0;
  return element;
}

TEST_F(ActionElementsTest, PropertyTweensReachTheirValuesAtTheirTimes) {
  // A relative move adds to the start: 10 + 100 * 0.5 = 60 half way. A "from" move runs the other
  // way, from the given position to where the object stood: Until(0.02f) is one frame, so x is
  // about 5 / 60 = 0.083, within 0.02 of the expected 0.1.
  const TweenCase cases[] = {
      {"move relative, half way", Move({0, 100, 0}, 1), {10, 10, 0}, 0.5f, {10, 60, 0}},
      {"move relative, end", Move({0, 100, 0}, 1), {10, 10, 0}, 1.1f, {10, 110, 0}},
      {"move from, start", Move({0, 0, 0}, 1, false, true), {5, 5, 0}, 0.02f, {0.1f, 0.1f, 0}},
      {"move from, end", Move({0, 0, 0}, 1, false, true), {5, 5, 0}, 1.1f, {5, 5, 0}},
      {"move one axis", Linear({{"$type", "Action_Transform_Move"}, {"separateCoordinateAxis_", true}, {"axisType_", 1},
                                {"separateAxisValue_", 40}, {"relative_", false}, {"duration_", 0.5f}}),
       {3, 0, 0}, 0.6f, {3, 40, 0}},
      {"move delayed", With(Move({10, 0, 0}, 0.5f), "delayTime_", 0.5f), {}, 0.5f, {0, 0, 0}},
      {"scale to, half way", Linear({{"$type", "ActionScale"}, {"scale_", {2, 2, 2}}, {"relative_", false}, {"duration_", 0.5f}}),
       {1, 1, 1}, 0.25f, {1.5f, 1.5f, 1.5f}},
      {"rotate from by default", Linear({{"$type", "Action_Transform_Rotate"}, {"rotation_", {0, 0, 90}}, {"relative_", false},
                                         {"duration_", 1}}),
       {}, 0.5f, {0, 0, 45}},
      {"fade to zero", Linear({{"$type", "Action_CanvasGroup_Fade"}, {"opacity_", 0}, {"relative_", false}, {"duration_", 0.5f}}),
       {1, 0, 0}, 0.25f, {0.5f, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* obj = Object();
    Prepare(c.name, obj, c.start);
    Play(json::array({c.element}), obj);
    // Restarts the clock for this case. Without it, the case after one that ran to 1.1 s (66
    // frames) would ask Until(0.02f) for 1 - 66 = -65 frames.
    framesDone_ = 0;
    Until(c.at);
    engine::Vec3 got = Read(c.name, obj);
    EXPECT_NEAR(got.x, c.expected.x, 0.02f);
    EXPECT_NEAR(got.y, c.expected.y, 0.02f);
    EXPECT_NEAR(got.z, c.expected.z, 0.02f);
    // Some cases stop half way, so their tweens are ended here and do not play on into the next
    // case's frames.
    engine::Tweens::KillAll();
  }
}

// Without a CanvasGroup the fade refuses the object, makes no tween and adds nothing to the
// sequence, and its debug line is wrapped in red.
TEST_F(ActionElementsTest, AFadeNeedsACanvasGroup) {
  engine::GameObject* bare = Object();
  qb::Action_CanvasGroup_Fade fade;
  EXPECT_FALSE(fade.IsApplyToCreate(bare));
  auto sequence = engine::Tweens::NewSequence();
  EXPECT_EQ(fade.GetAndLinkTween(bare, sequence.get()), nullptr);
  EXPECT_EQ(sequence->ChildCount(), 0u);
  std::string info;
  fade.GetDebugInfo(info, bare);
  EXPECT_EQ(info, "<color=#ff0000>Action_CanvasGroup_Fade(CanvasGroup/透明度)</color>\n");
}

TEST_F(ActionElementsTest, ASoundAtItsTimePlaysAlongsideALongerElement) {
  json sound{{"$type", "Action_Common_PlaySoundEx"}, {"mUsePathPlay_", true}, {"clipPathes", {"sounds/pop"}},
             {"isParallel_", true}, {"parallelTime_", 0.2f}};
  // The sound is listed after a 1 s move, but its parallel time places it at 0.2 s: silent at
  // frame 9, heard by frame 15.
  Play(json::array({Move({1, 0, 0}, 1), sound}), Object());
  Until(0.15f);
  EXPECT_TRUE(Heard().empty());
  Until(0.25f);
  EXPECT_THAT(Heard(), ::testing::ElementsAre("pop"));
}

// Covers both settings of mUsePathPlay_ with no clips given; the elements stay silent and the
// sequence still reaches its end.
TEST_F(ActionElementsTest, ARandomSoundFromAnEmptyListPlaysNothing) {
  Play(json::array({{{"$type", "Action_Common_PlaySoundEx"}, {"mUsePathPlay_", true}},
                    {{"$type", "Action_Common_PlaySoundEx"}, {"mUsePathPlay_", false}}}),
       Object());
  Until(0.5f);
  EXPECT_TRUE(Heard().empty());
  EXPECT_TRUE(ended);
}

TEST_F(ActionElementsTest, CallbackElementsActWhenPlaybackReachesThem) {
  LogLines logs;
  engine::GameObject* obj = Object();
  auto* child = engine::GameObject::Create("spark", obj->transform());
  auto* button = obj->AddComponent<engine::Button>();
  // The delay puts the elements after it at 0.2 s, between the checks at 0.15 and 0.25. The object
  // is switched off first, so the later ones also show that playback goes on for an inactive
  // object. The removal waits 0.1 s more, to about 0.3 s.
  Play(json::array({Delay(0.2f),
                    {{"$type", "Action_SceneObject_ActivateOrDeActivate"}, {"reverseSet", true}},
                    {{"$type", "Action_Common_RemoveButtonTouch"}},
                    {{"$type", "Action_Common_PlayVibrate"}, {"hapticType", 4}},
                    Log("halfway"),
                    {{"$type", "Action_SceneObject_Destory"}, {"WillDestorySceneObject_", "spark"}, {"delayTime_", 0.1f}}}),
       obj);
  Until(0.15f);
  EXPECT_TRUE(obj->activeSelf());
  EXPECT_TRUE(button->enabled());
  Until(0.25f);
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_FALSE(button->enabled());
  ASSERT_EQ(engine::Haptics::Calls().size(), 1u);
  EXPECT_EQ(engine::Haptics::Calls()[0].kind, engine::HapticKind::LightImpact);
  EXPECT_EQ(logs.Count("halfway"), 1u);
  // The handle is taken while the child still exists and turns false once it is destroyed, which
  // the raw pointer could not show.
  engine::Handle<engine::GameObject> spark(child);
  EXPECT_TRUE(spark);
  Until(0.4f);
  EXPECT_FALSE(spark);
}

TEST_F(ActionElementsTest, ACallbackWhoseObjectIsGoneDoesNothingAndTheEndStillComes) {
  engine::GameObject* obj = Object();
  auto* button = obj->AddComponent<engine::Button>();
  Play(json::array({Delay(0.2f), {{"$type", "Action_Common_EnableButtonTouch"}}}), obj);
  button->SetEnabled(false);
  // The button is there when the sequence is built and gone before playback reaches 0.2 s.
  engine::Destroy(button);
  Until(0.3f);
  EXPECT_TRUE(ended);
}

TEST_F(ActionElementsTest, CopiesPlayInRealTimeAndKeepTheirSettings) {
  qb::Action_Common_DelayTime delay;
  delay.delayTime_ = 0.7f;
  delay.ignoreTimeScale_ = false;
  auto copy = delay.Clone();
  auto* d = dynamic_cast<qb::Action_Common_DelayTime*>(copy.get());
  ASSERT_TRUE(d);
  EXPECT_FLOAT_EQ(d->delayTime_, 0.7f);
  // Clone does not carry this flag over: the source has false and the copy has true, as with
  // mEffectByTimeScale_ below.
  EXPECT_TRUE(d->ignoreTimeScale_);

  qb::Action_Common_PlaySoundEx sound;
  sound.mEffectByTimeScale_ = false;
  sound.clipPathes = {"a", "b"};
  auto soundCopy = sound.Clone();
  auto* s = dynamic_cast<qb::Action_Common_PlaySoundEx*>(soundCopy.get());
  EXPECT_TRUE(s->mEffectByTimeScale_);
  EXPECT_THAT(s->clipPathes, ::testing::ElementsAre("a", "b"));
}

}  // namespace
}  // namespace corelibtest
