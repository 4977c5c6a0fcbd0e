#include "engine/anim/SkeletonAnimation.h"

#include <gmock/gmock.h>

#include "RenderFixture.h"
#include "SkeletonFixture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/GreyBitmaps.h"
#include "engine/render/Material.h"
#include "engine/anim/SkeletonTemplate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::GameObject;
using engine::SkeletonAnimation;
using engine::SkeletonGraphic;
using engine::SkeletonPlayer;
using engine::TrackEntry;
using enginetest::RenderTest;
using enginetest::TestSkeleton;
using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

class SkeletonAnimationTest : public RenderTest {
 protected:
  SkeletonAnimation* MakeSkeleton(const std::string& name = "skeleton") {
    auto* anim = GameObject::Create(name)->AddComponent<SkeletonAnimation>();
    EXPECT_TRUE(anim->Initialize(TestSkeleton()));
    return anim;
  }
  // Notes "<frame>:<animation>.<notice>" for the player's state-wide notices.
  void Listen(SkeletonPlayer& player, const std::string& label = "") {
    player.state()->onComplete().Add([this, label](TrackEntry& e) { Note(label + e.animationName() + ".complete"); });
    player.state()->onEvent().Add(
        [this, label](TrackEntry& e, const engine::SkeletonEvent& ev) { Note(label + e.animationName() + "." + ev.name()); });
  }
  void Note(const std::string& what) { heard.push_back(std::to_string(engine::Time::frameCount()) + ":" + what); }
  Lines heard;
};

TEST_F(SkeletonAnimationTest, AnEntrySetBeforeTheFirstFrameCompletesInTheFrameThatReachesItsDuration) {
  // Given a skeleton playing "die" (0.5 s, "hit" at 0.25) set up before frame 1
  auto* anim = MakeSkeleton();
  anim->state()->SetAnimation(0, "die", false);
  Listen(*anim);
  // When the engine runs 40 frames
  engine().Run(40);
  // Then the event comes in frame 15 and the completion once, in frame 30
  EXPECT_EQ(heard, (Lines{"15:die.hit", "30:die.last", "30:die.complete"}));
  // And the pose holds the animation's end
  EXPECT_NEAR(anim->skeleton()->FindBone("body")->rotation, 180, 1e-3);
}

TEST_F(SkeletonAnimationTest, TheGameTimeScaleStopsAScaledPlayerWhileAnUnscaledOneRunsAndAFrozenOneWaits) {
  auto* scaled = MakeSkeleton("scaled");
  auto* unscaled = MakeSkeleton("unscaled");
  auto* frozen = MakeSkeleton("frozen");
  unscaled->SetUnscaledTime(true);
  frozen->SetFreeze(true);
  for (auto* anim : {scaled, unscaled, frozen}) {
    anim->state()->SetAnimation(0, "die", false);
    Listen(*anim, anim->gameObject()->name() + ":");
  }
  // When the game is paused through its time scale for 30 frames
  engine::Time::SetTimeScale(0);
  engine().Run(30);
  // Then only the unscaled player went on
  EXPECT_EQ(heard, (Lines{"15:unscaled:die.hit", "30:unscaled:die.last", "30:unscaled:die.complete"}));
  // And a frozen player moves only when advanced by hand, one jump at a time
  heard.clear();
  frozen->Advance(0.5f);
  EXPECT_EQ(heard, (Lines{"30:frozen:die.hit", "30:frozen:die.last", "30:frozen:die.complete"}));
  engine::Time::SetTimeScale(1);
}

TEST_F(SkeletonAnimationTest, SkeletonsDrawThroughTheRendererListByLayerAndOrder) {
  // Given a skeleton on "EffectLayer" and a sprite on "BubbleLayer"
  auto* anim = MakeSkeleton();
  anim->skeleton()->color = Red(10);
  anim->SetSortingLayerName("EffectLayer");
  MakeSprite("sprite", Red(200), "BubbleLayer");
  engine().Step();
  // Then the sprite draws first, then the skeleton's slots in order (body, then arm at half alpha)
  engine::RenderFrame frame = Collect();
  EXPECT_THAT(DrawnReds(frame), ElementsAre(200, 10, 10));
  const auto& body = frame.vertices[frame.commands.end()[-2].first];
  const auto& arm = frame.vertices[frame.commands.back().first];
  EXPECT_EQ(arm.a, 128);
  // And the body's quad sits around its bone, one unit above the origin (100 px above centre)
  const auto& bodyTopRight = frame.vertices[frame.commands.end()[-2].first + 2];
  EXPECT_NEAR((body.position.y + bodyTopRight.position.y) / 2, 640 - 100, 1);
  EXPECT_NEAR((body.position.x + bodyTopRight.position.x) / 2, 360, 1);
  EXPECT_GT(anim->bounds().size().x, 0);
  // When the skeleton fades out entirely, it draws nothing
  anim->skeleton()->SetAlpha(0);
  EXPECT_THAT(DrawnReds(Collect()), ElementsAre(200));
}

TEST_F(SkeletonAnimationTest, AGraphicDrawsOnItsCanvasAtAHundredCanvasUnitsPerSkeletonUnit) {
  auto* canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  auto* graphic = GameObject::Create("graphic", canvas->transform())->AddComponent<SkeletonGraphic>();
  ASSERT_TRUE(graphic->Initialize(TestSkeleton()));
  graphic->SetColor(Red(40));
  engine().Step();
  engine::RenderFrame frame = Collect();
  ASSERT_THAT(DrawnReds(frame), ElementsAre(40, 40));
  // The body sprite (0.68 units) spans 68 overlay pixels, 100 pixels above the screen's centre
  const auto& command = frame.commands[frame.commands.size() - 2];
  const auto& lowerLeft = frame.vertices[command.first];
  const auto& upperRight = frame.vertices[command.first + 2];
  EXPECT_NEAR(upperRight.position.x - lowerLeft.position.x, 68, 1);
  EXPECT_NEAR((lowerLeft.position.y + upperRight.position.y) / 2, 640 - 100, 1);
}

TEST_F(SkeletonAnimationTest, AGraphicUnderTheGreyMaterialDrawsTheGreyCopiesOfItsPictures) {
  auto* canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  auto* graphic = GameObject::Create("graphic", canvas->transform())->AddComponent<SkeletonGraphic>();
  ASSERT_TRUE(graphic->Initialize(TestSkeleton()));
  engine().Step();
  auto textures = [&] {
    std::vector<const engine::Bitmap*> out;
    for (const auto& c : Collect().commands)
      if (c.kind == engine::DrawCommand::Kind::Quad) out.push_back(c.texture);
    return out;
  };
  std::vector<const engine::Bitmap*> plain = textures();
  ASSERT_EQ(plain.size(), 2u);
  graphic->SetMaterial(engine::Material::Shared(engine::GreyBitmaps::kGreyMaterialName));
  std::vector<const engine::Bitmap*> grey = textures();
  ASSERT_EQ(grey.size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(grey[i], engine::GreyBitmaps::Of(*plain[i])) << i;
  graphic->SetMaterial(nullptr);
  EXPECT_EQ(textures(), plain);
}

TEST_F(SkeletonAnimationTest, TemplatesStartTheirSkinAndAnimationAndAnswerQuestionsWithoutAnInstance) {
  // Given a template whose child carries the example skeleton
  engine::Prefab prefab(nlohmann::json::parse(R"({
    "name": "hint",
    "children": [ { "name": "art", "components": [ { "type": "SkeletonAnimation", "fields": {
        "skeletonData": "Skeletons/example", "skin": "red", "animation": "stand", "loop": true,
        "sortingLayer": "EffectLayer", "sortingOrder": 3 } } ] } ] })"));
  // Then it answers for its skeleton's animations and event sounds
  EXPECT_TRUE(engine::SkeletonTemplate::Exists(&prefab));
  EXPECT_TRUE(engine::SkeletonTemplate::HasAnimation(&prefab, "dead"));
  EXPECT_FALSE(engine::SkeletonTemplate::HasAnimation(&prefab, "fly"));
  EXPECT_TRUE(engine::SkeletonTemplate::HasSound(&prefab, "sounds/ball_dead_1.wav"));
  EXPECT_FALSE(engine::SkeletonTemplate::HasSound(&prefab, "sounds/ball_dead_1"));
  engine::Prefab plain(nlohmann::json::parse(R"({"name": "plain"})"));
  EXPECT_FALSE(engine::SkeletonTemplate::Exists(&plain));
  EXPECT_FALSE(engine::SkeletonTemplate::Exists(nullptr));
  // When it is instantiated
  GameObject* copy = prefab.Instantiate();
  auto* player = copy->GetComponentInChildren<SkeletonPlayer>();
  ASSERT_NE(player, nullptr);
  // Then the copy plays its animation with the template's skin, layer and order
  EXPECT_EQ(player->animationName(), "stand");
  EXPECT_TRUE(player->state()->GetCurrent(0)->loop());
  EXPECT_EQ(player->skeleton()->FindSlot("ball")->attachment()->sprite, "red");
  auto* renderer = copy->GetComponentInChildren<SkeletonAnimation>();
  EXPECT_EQ(renderer->sortingLayerName(), "EffectLayer");
  EXPECT_EQ(renderer->sortingOrder(), 3);
}

}  // namespace
