/*
 * Checks finding the animation clips under an object and adding events to them. The helper walks
 * the animators below `root` and changes the clips themselves, so the tests read the events
 * straight from the fixture's `open`, `close` and `hidden`. These are parsed anew for each test,
 * so events added in one do not show up in another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corelib/ext/AnimatorHelper.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace corelibtest {
namespace {

using engine::AnimationClip;
using engine::GameObject;
using qb::AnimatorHelper;

// Uses EXPECT because gtest's ASSERT macros need a function returning void; a failed parse is
// reported with its error and null is returned.
std::shared_ptr<AnimationClip> MakeClip(const std::string& name, double length) {
  std::string error;
  auto clip = AnimationClip::Parse({{"length", length}}, name, error);
  EXPECT_NE(clip, nullptr) << error;
  return clip;
}

// An animator with "open" (0.5 s) as its default clip and "close" (1 s) registered beside it,
// and below it an inactive child whose animator holds "hidden".
class AnimatorHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    root = GameObject::Create("panel");
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetClip(open);
    // "open" is now known to the animator twice, as its default clip and by name, which lets the
    // tests show that it is found once.
    animator->AddClip(open, "open");
    animator->AddClip(close, "close");
    GameObject* child = GameObject::Create("child", root->transform());
    child->AddComponent<engine::Animator>()->SetClip(hidden);
    child->SetActive(false);
  }
  // Ends the engine before the fixture's clips go.
  void TearDown() override { engine_.reset(); }
  std::vector<std::string> Found(const std::string& name = "") {
    std::vector<std::string> names;
    AnimatorHelper::FindAnimationClips(
        root, [&](const auto& clip) { names.push_back(clip->name()); }, name);
    return names;
  }

  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<AnimationClip> open = MakeClip("open", 0.5), close = MakeClip("close", 1),
                                 hidden = MakeClip("hidden", 1);
  GameObject* root = nullptr;
};

TEST_F(AnimatorHelperTest, ClipsOfActiveAnimatorsAreFoundOnceOrByName) {
  EXPECT_EQ(Found(), (std::vector<std::string>{"open", "close"}));
  EXPECT_EQ(Found("close"), std::vector<std::string>{"close"});
  // Names are compared with case, so "Close" does not find "close".
  EXPECT_TRUE(Found("Close").empty());
}

TEST_F(AnimatorHelperTest, EventsLandAtTheirTimesWithTheParameterInItsSlot) {
  // Both clips found get OnStart. "open" then adds OnMid and "close" adds OnEnd, which makes two
  // events each; "hidden" gets none, since its object is inactive.
  AnimatorHelper::FindAndAddStateStartEvent(root, "OnStart", std::string("x"), "", true);
  AnimatorHelper::FindAndAddStateEndEvent(root, "OnEnd", 7, "close", false);
  // The first number is the parameter and the second the time: 0.25 lands in floatParameter, and
  // the event fires at 0.2 s.
  AnimatorHelper::FindAndAddEvent(root, "OnMid", 0.25f, 0.2f, "open", false);

  ASSERT_EQ(open->events().size(), 2u);
  EXPECT_EQ(open->events()[0].function, "OnStart");
  EXPECT_EQ(open->events()[0].stringParameter, "open");  // the string gave way to the clip's name
  EXPECT_FLOAT_EQ(static_cast<float>(open->events()[1].time), 0.2f);
  EXPECT_FLOAT_EQ(open->events()[1].floatParameter, 0.25f);

  ASSERT_EQ(close->events().size(), 2u);
  const AnimationClip::Event& end = close->events()[1];
  EXPECT_EQ(end.function, "OnEnd");
  // The end event sits at the clip's full length, 1 s for "close".
  EXPECT_DOUBLE_EQ(end.time, 1.0);
  EXPECT_EQ(end.intParameter, 7);
  EXPECT_EQ(end.stringParameter, "7");  // the end form always sets the string
  EXPECT_TRUE(hidden->events().empty());
}

}  // namespace
}  // namespace corelibtest
