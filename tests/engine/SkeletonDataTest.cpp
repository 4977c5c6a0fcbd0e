#include "engine/anim/SkeletonData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonFixture.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace {

using engine::Skeleton;
using engine::SkeletonData;
using enginetest::TestSkeleton;

TEST(SkeletonDataTest, ReadsBonesSlotsSkinsEventsAndExactDurations) {
  // Given the test document
  auto data = TestSkeleton();
  ASSERT_TRUE(data);
  // Then its parts are read in order, with defaults where members are absent
  ASSERT_EQ(data->bones().size(), 3u);
  EXPECT_EQ(data->bones()[2].parent, 1);
  EXPECT_EQ(data->bones()[2].scaleY, 1.0f);
  EXPECT_EQ(data->slots()[1].color, engine::Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(data->FindSkin("red")->Find(0, "body")->sprite, "red");
  EXPECT_EQ(data->defaultSkin()->Find(1, "arm")->atlas, "Atlas/bubbles");
  EXPECT_EQ(data->FindAnimation("die")->exactDuration(), 0.5);
  EXPECT_EQ(data->FindAnimation("blink")->exactDuration(), 0.0);
  EXPECT_EQ(data->FindAnimation("die")->eventTimes(), (std::vector<double>{0.25, 0.5}));
  EXPECT_EQ(data->FindEvent("hit")->audioPath, "sounds/hit.wav");
  EXPECT_TRUE(data->HasEventAudio("sounds/hit.wav"));
  EXPECT_FALSE(data->HasEventAudio("sounds/hit"));
  EXPECT_FALSE(data->HasEventAudio(""));
  EXPECT_EQ(data->FindAnimation("missing"), nullptr);
}

TEST(SkeletonDataTest, RefusesBadDocumentsNamingTheBadMember) {
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {R"([])", "the document is not an object"},
      {R"({"bones": [{"name": "a", "parent": "b"}]})", "bones[0].parent: no earlier bone \"b\""},
      {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "bones[1]: a second bone \"a\""},
      {R"({"bones": [{"name": "a", "x": "1"}]})", "bones[0].x: expected a finite number"},
      {R"({"bones": [{}]})", "bones[0].name: a non-empty name is required"},
      {R"({"slots": [{"name": "s", "bone": "x"}]})", "slots[0].bone: no bone \"x\""},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
       "slots[0].color: expected a colour \"#rrggbb(aa)\" or [r, g, b(, a)]"},
      {R"({"skins": {"default": {"nope": {}}}})", "skins.default.nope: no slot \"nope\""},
      {R"({"animations": {"a": {"events": [{"time": 0, "name": "e"}]}}})", "animations.a.events[0].name: no event \"e\" in \"events\""},
      {R"({"bones": [{"name": "b"}], "animations": {"a": {"bones": {"b": {"rotate": [{"time": 0.5}, {"time": 0.2}]}}}}})",
       "animations.a.bones.b.rotate[1].time: times must not decrease"},
      {R"({"bones": [{"name": "b"}], "animations": {"a": {"bones": {"b": {"rotate": [{"time": -1}]}}}}})",
       "animations.a.bones.b.rotate[0].time: times may not be negative"},
      {R"({"bones": [{"name": "b"}], "animations": {"a": {"duration": 0.1, "bones": {"b": {"scale": [{"time": 0.2}]}}}}})",
       "animations.a.duration: shorter than the last key or event"},
      {R"({"bones": [{"name": "b"}], "animations": {"a": {"bones": {"b": {"scale": [{"curve": "bezier"}]}}}}})",
       "animations.a.bones.b.scale[0].curve: expected \"linear\" or \"stepped\""},
      {R"({"animations": {"a": []}})", "animations.a: expected an object"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(SkeletonData::Parse(nlohmann::json::parse(c.json), "bad", error), nullptr) << c.json;
    EXPECT_EQ(error, c.error) << c.json;
  }
}

TEST(SkeletonDataTest, LoadsAndCachesByPathAndReportsAMissingOneOnce) {
  // Given the example document among the assets
  SkeletonData::ClearCache();
  auto example = SkeletonData::Load("Skeletons/example");
  ASSERT_TRUE(example);
  // Then a second load shares it
  EXPECT_EQ(SkeletonData::Load("Skeletons\\example"), example);
  EXPECT_TRUE(example->FindAnimation("dead"));
  // And a missing path is none, logged once
  int errors = 0;
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view) { errors += level == engine::LogLevel::Error; });
  EXPECT_EQ(SkeletonData::Load("Skeletons/none"), nullptr);
  EXPECT_EQ(SkeletonData::Load("Skeletons/none"), nullptr);
  engine::Log::SetSink(previous);
  EXPECT_EQ(errors, 1);
}

TEST(SkeletonDataTest, WorldTransformsFollowParentsAndTheSkeletonScale) {
  // Given the set-up pose: body at (0, 1), arm at (2, 0) from it, turned 90 degrees, scale x 0.5
  Skeleton skeleton(TestSkeleton());
  const engine::Bone* arm = skeleton.FindBone("arm");
  // Then the arm sits at (2, 1) with the scale it shows and the matrix's first element
  EXPECT_NEAR(arm->worldX(), 2, 1e-5);
  EXPECT_NEAR(arm->worldY(), 1, 1e-5);
  EXPECT_NEAR(arm->worldScaleX(), 0.5, 1e-5);
  EXPECT_NEAR(arm->worldScaleY(), 1, 1e-5);
  EXPECT_NEAR(arm->a(), 0, 1e-5);
  // When the skeleton is flipped upside down
  skeleton.scaleY = -1;
  skeleton.UpdateWorldTransform();
  // Then positions mirror in y while the shown scale stays positive
  EXPECT_NEAR(arm->worldY(), -1, 1e-5);
  EXPECT_NEAR(arm->worldScaleY(), 1, 1e-5);
}

TEST(SkeletonDataTest, SkinsReplaceAttachmentsAndFallBackToTheDefaultSkin) {
  Skeleton skeleton(TestSkeleton());
  EXPECT_EQ(skeleton.FindSlot("body")->attachment()->sprite, "blue");
  // When the red skin is set
  EXPECT_TRUE(skeleton.SetSkin("red"));
  // Then the body shows red and the arm, which red lacks, the default arm
  EXPECT_EQ(skeleton.FindSlot("body")->attachment()->sprite, "red");
  EXPECT_EQ(skeleton.FindSlot("arm")->attachment()->sprite, "green");
  // And an unknown skin keeps the current one
  EXPECT_FALSE(skeleton.SetSkin("gold"));
  EXPECT_EQ(skeleton.skin()->name, "red");
  // And an attachment can be hidden and shown again
  skeleton.SetAttachment(*skeleton.FindSlot("arm"), "");
  EXPECT_EQ(skeleton.FindSlot("arm")->attachment(), nullptr);
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(skeleton.FindSlot("arm")->attachment()->sprite, "green");
}

}  // namespace
