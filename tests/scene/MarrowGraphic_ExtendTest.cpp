/*
 * Drives a UI skeleton through real engine frames and checks what follows its slots and what its
 * animations report. Each test builds its graphic from a template that reads the skeleton written
 * in SetUp, then ties objects to the "hand" slot or plays the "loop" animation. Event sounds
 * arrive through a player shared by the whole process, which the fixture points at its own list
 * and clears again afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NodeFixture.h"
#include "SkeletonFixture.h"
#include "TempResources.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "scene/EventSoundHook.h"
#include "scene/MarrowGraphicEx.h"
#include "scene/MarrowGraphic_Extend.h"

namespace scenetest {
namespace {

using engine::GameObject;
using engine::Vec3;
using qb::MarrowGraphic_Extend;

class MarrowGraphic_ExtendTest : public NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    resources_ = std::make_unique<TempResources>("graphic");
    resources_->Write("Skeletons/tester", kTesterSkeleton);
    qb::EventSoundHook::SetPlayer([this](const std::string& name, float) { sounds.push_back(name); });
  }
  void TearDown() override {
    // The player captures this fixture, so it has to go before the fixture does.
    qb::EventSoundHook::SetPlayer(nullptr);
    resources_.reset();
    NodeTest::TearDown();
  }
  // A UI skeleton from a template (extra fields for the graphic), started.
  MarrowGraphic_Extend* Started(nlohmann::json extra = nlohmann::json::object()) {
    auto* graphic =
        FromTemplate<MarrowGraphic_Extend>(SkeletalTemplate("ui", "SkeletonGraphic", "MarrowGraphic_Extend", extra));
    // One frame lets the new component start before a test ties objects to it or plays on it.
    Frame();
    return graphic;
  }

  std::unique_ptr<TempResources> resources_;
  std::vector<std::string> sounds;
};

TEST_F(MarrowGraphic_ExtendTest, TheLastTieDecidesHowEveryTiedObjectFollows) {
  // given two objects tied with different flags
  MarrowGraphic_Extend* graphic = Started();
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  graphic->AddSlotObject(first, "hand", true);
  // Read with no frame in between, so the tie itself places the object.
  EXPECT_EQ(first->transform()->localPosition(), Vec3(150, 200, 0));

  // when the second is tied with local values
  graphic->AddSlotObject(second, "hand", false);
  Frame();

  // then both follow the bone's local values, in canvas units
  EXPECT_EQ(first->transform()->parent(), graphic->transform());
  // The first object was tied with true and stood at x 150; the later tie with false moves it to
  // 100 too.
  EXPECT_EQ(first->transform()->localPosition(), Vec3(100, 200, 0));
  EXPECT_EQ(second->transform()->localPosition(), Vec3(100, 200, 0));
  EXPECT_EQ(second->transform()->localScale(), Vec3(0.5f, 1, 0));
}

TEST_F(MarrowGraphic_ExtendTest, TiedLabelAndGroupTakeTheBonesMatrixElementAsAlpha) {
  // given a label and a canvas group over a bone of world scale x 0.5, no rotation
  MarrowGraphic_Extend* graphic = Started();
  GameObject* label = GameObject::Create("label");
  label->AddComponent<engine::Text>();
  GameObject* panel = GameObject::Create("panel");
  panel->AddComponent<engine::CanvasGroup>();

  // when
  graphic->AddSlotObject(label, "hand");
  graphic->AddSlotObject(panel, "hand");

  // then
  EXPECT_FLOAT_EQ(label->GetComponent<engine::Text>()->color().a, 0.5f);
  // The bone's x scale of 0.5 becomes the alpha, already at the tie, since no frame has run.
  EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);
}

TEST_F(MarrowGraphic_ExtendTest, MissingSlotMakesNoRecord) {
  MarrowGraphic_Extend* graphic = Started();
  GameObject* node = GameObject::Create("node");

  graphic->RemoveSlotObjects("nowhere");
  graphic->AddSlotObject(node, "nowhere");

  // An unknown slot leaves neither a record nor a changed parent, so the node stays where it was.
  EXPECT_EQ(graphic->GetSlotObject("nowhere"), nullptr);
  EXPECT_EQ(node->transform()->parent(), nullptr);
}

TEST_F(MarrowGraphic_ExtendTest, RemoveSlotObjectsDestroysTheTiedObjects) {
  MarrowGraphic_Extend* graphic = Started();
  // A handle tests false once its object is destroyed, where a raw pointer would dangle.
  engine::Handle<GameObject> tied = GameObject::Create("tied");
  graphic->AddSlotObject(tied.Get(), "hand");

  graphic->RemoveSlotObjects("hand");
  Frame();

  EXPECT_FALSE(tied);
  // The slot's record outlives its objects: it stays with an empty list, unlike an unknown slot,
  // which gives null.
  ASSERT_NE(graphic->GetSlotObject("hand"), nullptr);
  EXPECT_TRUE(graphic->GetSlotObject("hand")->childs.empty());
}

TEST_F(MarrowGraphic_ExtendTest, StartingAnimationOfTheTemplateSoundsAndForwards) {
  // given a template that starts the looping animation itself
  MarrowGraphic_Extend* graphic = Started({{"animation", "loop"}, {"loop", true}});
  int completions = 0;
  graphic->SetComplete([&](engine::TrackEntry&) { ++completions; });

  // when one loop plays
  Frame(30);

  // then its event sounded and its completion was forwarded
  EXPECT_EQ(sounds, std::vector<std::string>{"sounds/boom"});
  // With the frame spent in Started, at most 31 frames have played, about 0.52 s, and the loop
  // ended once in that time.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(graphic->GetCurrent()->animationName(), "loop");
}

TEST_F(MarrowGraphic_ExtendTest, ShortcutsGiveNoEventSounds) {
  // given
  MarrowGraphic_Extend* graphic = Started();
  int completions = 0;
  auto token = qb::MarrowGraphicEx::AddCompleteCallback(graphic->GetMarrowGraphic(),
                                                        [&](engine::TrackEntry&) { ++completions; });

  // when
  qb::MarrowGraphicEx::SetAnimation(graphic->GetMarrowGraphic(), 0, "loop", true);
  Frame(30);
  // The next 30 frames play on without the callback; were it still registered, the count would
  // pass 1.
  qb::MarrowGraphicEx::RemoveCompleteCallback(graphic->GetMarrowGraphic(), token);
  Frame(30);

  // then
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace scenetest
