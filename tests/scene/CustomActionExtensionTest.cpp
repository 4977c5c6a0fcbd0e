/*
 * Covers the helper functions that run, find and stop actions on an object, and those that read or
 * write opacity, colour, visibility and particle size. The first group works with the manager
 * fixture: calls file actions with the manager, and frames or direct lookups show what is running.
 * The second group builds small object trees with renderers and UI components and checks which of
 * them a call reaches. Tag -1 stands for an untagged action throughout.
 */
#include "scene/CustomActionExtension.h"

#include "DisplayFixture.h"
#include "ManagerFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "scene/actions/composite/VoRepeat.h"
#include "scene/actions/composite/VoRepeatForever.h"
#include "scene/actions/composite/VoSequence.h"
#include "scene/actions/instant/PelCallFunc.h"
#include "scene/actions/move/VoMoveBy.h"

using namespace qb;
using engine::GameObject;
using scenetest::ProbeAction;
using scenetest::ProbeLog;
using CustomActionExtensionTest = scenetest::ManagerTest;

TEST_F(CustomActionExtensionTest, OneActionRunsItselfWhileAddActionsAlwaysMakesASequence) {
  ProbeLog log;
  auto probe = std::make_shared<ProbeAction>(1.0f, &log);
  // A list of one is not wrapped: the state holds the very action that was passed, whereas
  // AddActions below wraps the same single action in a sequence.
  auto state = CustomActionExtension::RunActions(object, {probe});
  ASSERT_TRUE(state);
  EXPECT_EQ(state->Action(), probe);
  CustomActionExtension::AddActions(object, false, {probe});
  auto added = manager->GetActionState(-1, object);  // the first untagged run: the probe's own
  EXPECT_EQ(added, state);
  // Both runs are untagged and a lookup by -1 answers the earlier one, so that one has to go
  // before the sequence can be found.
  manager->RemoveAction(state);
  EXPECT_TRUE(std::dynamic_pointer_cast<const VoSequence>(manager->GetAction(-1, object)));
  // An empty list starts nothing and answers null.
  EXPECT_EQ(CustomActionExtension::RunActions(object, {}), nullptr);
}

TEST_F(CustomActionExtensionTest, TwoOrMoreActionsRunAsOneSequence) {
  // Each move lasts one frame at 60 per second. Run in turn, they add up to (1, 1), and the four
  // frames below leave some slack.
  auto state = CustomActionExtension::RunActions(
      object, {std::make_shared<VoMoveBy>(1 / 60.0f, 1, 0), std::make_shared<VoMoveBy>(1 / 60.0f, 0, 1)});
  EXPECT_TRUE(std::dynamic_pointer_cast<const VoSequence>(state->Action()));
  EXPECT_EQ(Running(object), 1);
  Frame(4);
  scenetest::ExpectNear(LocalPosition(), {1, 1, 0});
}

TEST_F(CustomActionExtensionTest, AnEndlessRepeatOfOneActionAnswersToThatActionsTag) {
  auto spin = std::make_shared<VoMoveBy>(1.0f, 1, 0);
  spin->SetTag(7);
  // The single-action form passes the tag 7 on to the endless repeat, so the repeat can be found
  // and stopped by it. The list form below stays at -1 even though its one action has the same
  // tag.
  CustomActionExtension::RepeatForever(object, spin);
  auto array = CustomActionExtension::RepeatForever(object, VoActionList{spin});
  EXPECT_EQ(array->Action()->Tag(), -1);
  EXPECT_TRUE(std::dynamic_pointer_cast<const VoRepeatForever>(CustomActionExtension::GetAction(object, 7)));
  // Stops the first repeat alone; the list form is still running and is the one found under -1.
  CustomActionExtension::StopAction(object, 7);
  EXPECT_EQ(Running(object), 1);
  EXPECT_EQ(CustomActionExtension::GetActionState(object, -1), array);
}

TEST_F(CustomActionExtensionTest, RepeatRunsTheActionsTheGivenNumberOfTimes) {
  int calls = 0;
  // Three rounds of a two-frame move give x 3 and three calls. The repeat below runs beside it and
  // adds y 1 twice, so after ten frames both are done at (3, 2).
  CustomActionExtension::Repeat(
      object, 3, {std::make_shared<VoMoveBy>(2 / 60.0f, 1, 0), std::make_shared<PelCallFunc>([&] { ++calls; })});
  CustomActionExtension::Repeat(object, 2, std::make_shared<VoMoveBy>(2 / 60.0f, 0, 1));
  Frame(10);
  EXPECT_EQ(Running(object), 0);
  EXPECT_EQ(calls, 3);
  scenetest::ExpectNear(LocalPosition(), {3, 2, 0});
}

TEST_F(CustomActionExtensionTest, StoppingByStateFindsTheStatesOwnObject) {
  ProbeLog log;
  GameObject* other = GameObject::Create("other");
  auto state = CustomActionExtension::RunAction(other, std::make_shared<ProbeAction>(1.0f, &log));
  // The object passed here is not the one the action runs on. The state's own target decides, so
  // the run on the other object ends.
  CustomActionExtension::StopAction(object, state);
  EXPECT_EQ(Running(other), 0);
}

TEST_F(CustomActionExtensionTest, ComponentFormsWorkOnTheComponentsObject) {
  ProbeLog log;
  // Held as a Component pointer so that the calls below pick the component overloads, which work
  // on the object the component belongs to.
  const engine::Component* transform = object->transform();
  CustomActionExtension::RunAction(transform, std::make_shared<ProbeAction>(1.0f, &log));
  CustomActionExtension::RunActions(transform, {std::make_shared<ProbeAction>(1.0f, &log)});
  EXPECT_EQ(Running(object), 2);
  CustomActionExtension::StopAllActions(transform);
  EXPECT_EQ(Running(object), 0);
  // The cast selects the component overload, which a bare nullptr could not do by its type.
  EXPECT_EQ(CustomActionExtension::RunActions(static_cast<const engine::Component*>(nullptr), {}), nullptr);
}

TEST_F(CustomActionExtensionTest, RunningOnADestroyedObjectHasNoEffect) {
  // given an object destroyed while a handle to it remains
  ProbeLog log;
  // Taken before the destruction, so it still identifies the object afterwards. That differs from
  // an empty SceneObject, for which no action is filed at all.
  SceneObject handle(object);
  engine::DestroyImmediate(object);
  EXPECT_FALSE(CustomActionExtension::IsRunning(handle));
  // when an action is run on it, it is filed paused, and the next pass drops it unstepped
  auto state = CustomActionExtension::RunAction(handle, std::make_shared<ProbeAction>(1.0f, &log));
  ASSERT_TRUE(state);
  EXPECT_EQ(manager->NumberOfRunningActionsInTarget(handle), 1);
  Frame();
  EXPECT_EQ(manager->NumberOfRunningActionsInTarget(handle), 0);
  // No update was logged, so the action was dropped without a single step.
  EXPECT_TRUE(log.updates.empty());
  // a none target adds nothing
  EXPECT_EQ(CustomActionExtension::RunAction(SceneObject(), std::make_shared<ProbeAction>(1.0f, &log)), nullptr);
}

TEST_F(CustomActionExtensionTest, OnceTheRunIsQuittingEveryOperationDoesNothing) {
  ProbeLog log;
  // From here on, running and looking up answer null and stopping has no effect, even though the
  // object itself still exists.
  engine_->Quit();
  EXPECT_EQ(CustomActionExtension::RunAction(object, std::make_shared<ProbeAction>(1.0f, &log)), nullptr);
  EXPECT_EQ(CustomActionExtension::GetAction(object, -1), nullptr);
  EXPECT_EQ(CustomActionManager::RunActions({std::make_shared<ProbeAction>(1.0f, &log)}), nullptr);
  CustomActionExtension::StopAllActions(object);
  EXPECT_EQ(log.runs, 0);
}

namespace {
class CustomActionExtensionDisplayTest : public scenetest::DisplayTest {};
}  // namespace

TEST_F(CustomActionExtensionDisplayTest, OpacityIsReadFromTheObjectItselfFirstCanvasGroupThenImageThenRenderer) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> build;
    float expected;
  };
  const Case cases[] = {
      {"canvas group", [](GameObject* o) { o->AddComponent<engine::CanvasGroup>()->SetAlpha(0.3f); }, 0.3f},
      {"image",
       [](GameObject* o) {
         o->AddComponent<engine::Image>()->SetColor({1, 0, 0, 0.4f});
       },
       0.4f},
      {"sprite", [this](GameObject* o) { Sprite(o, 0.6f); }, 0.6f},
      {"mesh with colour",
       [this](GameObject* o) {
         Mesh(o, true, {1, 1, 1, 0.7f});
       },
       0.7f},
      {"mesh without colour", [this](GameObject* o) { Mesh(o, false); }, 0},
      {"only sprite children", [this](GameObject* o) { Sprite(Child(o), 0.5f); }, 0},
  };
  // Each case builds on a fresh object, so components of an earlier case cannot answer for a later
  // one. An expected 0 means that nothing on the object itself supplies an opacity, even if a
  // child has a sprite.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* target = GameObject::Create(c.name);
    c.build(target);
    EXPECT_FLOAT_EQ(CustomActionExtension::getOpacity(target), c.expected);
  }
  EXPECT_EQ(CustomActionExtension::getOpacity(SceneObject()), 0);
}

TEST_F(CustomActionExtensionDisplayTest, ACanvasGroupTakesTheOpacityAlone) {
  auto* group = object->AddComponent<engine::CanvasGroup>();
  auto* childImage = Child(object)->AddComponent<engine::Image>();
  // The value goes to the group and the walk ends there: the child image keeps its own alpha of 1.
  CustomActionExtension::setOpacity(object, 0.5f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(childImage->color().a, 1);
}

TEST_F(CustomActionExtensionDisplayTest, AnImageTakesTheOpacityAloneKeepingItsColour) {
  auto* image = object->AddComponent<engine::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1});
  // A sprite below the image shows that the call does not go on to the subtree once it has found
  // an image.
  engine::SpriteRenderer* below = Sprite(Child(object));
  CustomActionExtension::setOpacity(object, 0.25f);
  EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
  EXPECT_FLOAT_EQ(below->color().a, 1);
}

TEST_F(CustomActionExtensionDisplayTest, OtherwiseEveryRendererOfTheSubtreeTakesIt) {
  // given a plain object over a sprite, a coloured mesh, and a grandchild sprite under an object
  // without a renderer
  GameObject* a = Child(object, "a");
  GameObject* b = Child(object, "b");
  GameObject* plain = Child(object, "plain");
  engine::SpriteRenderer* spriteA = Sprite(a);
  engine::MeshRenderer* meshB = Mesh(b, true, {0.5f, 0.5f, 0.5f, 1});
  engine::SpriteRenderer* deep = Sprite(Child(plain));
  // The object has no group, image or renderer of its own, so the value goes down to the renderers
  // below it. Only alpha changes: the mesh keeps its 0.5 in red, green and blue.
  CustomActionExtension::setOpacity(object, 0.2f);
  EXPECT_FLOAT_EQ(spriteA->color().a, 0.2f);
  EXPECT_EQ(meshB->GetMaterialColor(), (engine::Color{0.5f, 0.5f, 0.5f, 0.2f}));
  EXPECT_FLOAT_EQ(deep->color().a, 0.2f);
  // a material colour is changed on that renderer's own material only
  EXPECT_FLOAT_EQ(engine::Material::Shared("Default")->color().a, 1);
}

TEST_F(CustomActionExtensionDisplayTest, ColourAndVisibilityAreTheOwnRenderersOnly) {
  // Without a renderer, the readers answer neutral values: a clear colour and not visible.
  EXPECT_EQ(CustomActionExtension::getColor(object), engine::Color::Clear());
  EXPECT_FALSE(CustomActionExtension::getVisible(object));
  CustomActionExtension::setColor(object, {1, 0, 0, 1});  // no renderer: nothing
  CustomActionExtension::setVisible(object, true);
  engine::MeshRenderer* mesh = Mesh(object, true, {0, 1, 0, 0.5f});
  EXPECT_EQ(CustomActionExtension::getColor(object), (engine::Color{0, 1, 0, 0.5f}));
  // Unlike setOpacity, this replaces the whole colour, alpha included: 0.5 becomes 1.
  CustomActionExtension::setColor(object, {1, 0, 0, 1});
  EXPECT_EQ(mesh->GetMaterialColor(), (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(CustomActionExtension::getVisible(object));
  CustomActionExtension::setVisible(object, false);
  EXPECT_FALSE(mesh->enabled());
}

TEST_F(CustomActionExtensionDisplayTest, HideZeroesEveryRendererBelowAndLeavesUiAlone) {
  engine::SpriteRenderer* sprite = Sprite(object);
  engine::MeshRenderer* mesh = Mesh(Child(object), true);
  auto* image = Child(object)->AddComponent<engine::Image>();
  // Works through alpha across the subtree, while setVisible switches the enabled flag of the
  // object's own renderer. The image is UI and keeps its alpha.
  CustomActionExtension::Hide(object);
  EXPECT_EQ(sprite->color().a, 0);
  EXPECT_EQ(mesh->GetMaterialColor().a, 0);
  EXPECT_EQ(image->color().a, 1);
}

TEST_F(CustomActionExtensionDisplayTest, TextOpacityKeepsTheTextColour) {
  auto* text = object->AddComponent<engine::Text>();
  text->SetColor({0.1f, 0.2f, 0.3f, 1});
  CustomActionExtension::setTextOpacity(object, 0.5f);
  EXPECT_EQ(text->color(), (engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));
  // Text has its own overload of getOpacity, which reads the alpha of the text colour and answers
  // 0 for null.
  EXPECT_FLOAT_EQ(CustomActionExtension::getOpacity(text), 0.5f);
  EXPECT_EQ(CustomActionExtension::getOpacity(static_cast<const engine::Text*>(nullptr)), 0);
}

TEST_F(CustomActionExtensionDisplayTest, ParticleStartSizeIsFoundDepthFirstAndSetOnTheWholeSubtree) {
  // -1 means that no size was found, which keeps it apart from any real size.
  EXPECT_EQ(CustomActionExtension::GetParticleStartSize(object), -1);
  // given a particle system of size 0 one level down and one of 0.3 two levels down
  GameObject* empty = Child(object, "empty");
  // A size of 0 does not end the search, so the lookup passes this system and goes on to the
  // deeper one with 0.3.
  empty->AddComponent<engine::ParticleSystem>()->SetStartSize(0);
  GameObject* deep = Child(Child(object, "holder"), "deep");
  auto* deepParticles = deep->AddComponent<engine::ParticleSystem>();
  deepParticles->SetStartSize(0.3f);
  // then the first size above 0 is found, and a new size reaches every system
  EXPECT_FLOAT_EQ(CustomActionExtension::GetParticleStartSize(object), 0.3f);
  CustomActionExtension::SetParticleSize(object, 0.5f);
  EXPECT_FLOAT_EQ(deepParticles->startSize(), 0.5f);
  // The write does not skip what the search skipped: the system of size 0 takes 0.5 as well.
  EXPECT_FLOAT_EQ(empty->GetComponent<engine::ParticleSystem>()->startSize(), 0.5f);
}
