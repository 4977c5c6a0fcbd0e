#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NodeFixture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"
#include "scene/CCAnimation.h"

namespace scenetest {
namespace {

using qb::CCAnimation;
using qb::CCNode;

// A clip of the given length that grows the object and ends with the "Complete" event.
std::shared_ptr<engine::AnimationClip> GrowClip(const std::string& name, double length, const char* wrapMode) {
  nlohmann::json document = {
      {"length", length},
      {"wrapMode", wrapMode},
      {"curves", {{{"path", ""}, {"property", "scale.x"}, {"keys", {{0, 1}, {length, 2}}}}}},
      {"events", {{{"time", length}, {"function", "Complete"}}}}};
  std::string error;
  auto clip = engine::AnimationClip::Parse(document, name, error);
  EXPECT_NE(clip, nullptr) << error;
  return clip;
}

class CCAnimationTest : public NodeTest {};

TEST_F(CCAnimationTest, OneShotClipCallsBackThenRemovesItsPlayer) {
  // given
  CCNode* node = MakeNode();
  int completions = 0;

  // when
  node->RunAimation(GrowClip("grow", 0.25, "Once"), [&] { ++completions; });
  Frame(20);

  // then
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(node->transform()->localScale().x, 2);
  EXPECT_EQ(node->GetComponent<CCAnimation>(), nullptr);
  EXPECT_EQ(node->GetComponent<engine::ClipPlayer>(), nullptr);

  // and the next clip gets fresh components
  node->RunAimation(GrowClip("again", 0.25, "Once"), [&] { ++completions; });
  Frame(20);
  EXPECT_EQ(completions, 2);
}

TEST_F(CCAnimationTest, SecondClipReplacesTheFirstAndItsHandler) {
  // given a clip under way
  CCNode* node = MakeNode();
  std::vector<std::string> calls;
  node->RunAimation(GrowClip("first", 0.5, "Once"), [&] { calls.push_back("first"); });
  Frame(10);
  CCAnimation* player = node->GetComponent<CCAnimation>();

  // when
  node->RunAimation(GrowClip("second", 0.25, "Once"), [&] { calls.push_back("second"); });

  // then both calls use one player, and only the second handler runs
  EXPECT_EQ(node->GetComponent<CCAnimation>(), player);
  Frame(60);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST_F(CCAnimationTest, LoopingClipNeverCallsBackAndKeepsItsPlayer) {
  CCNode* node = MakeNode();
  int completions = 0;

  node->RunAimation(GrowClip("spin", 0.25, "Loop"), [&] { ++completions; });
  Frame(60);

  EXPECT_EQ(completions, 0);
  EXPECT_NE(node->GetComponent<CCAnimation>(), nullptr);
  EXPECT_NE(node->GetComponent<engine::ClipPlayer>(), nullptr);
}

}  // namespace
}  // namespace scenetest
