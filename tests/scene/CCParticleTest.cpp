/*
 * Checks CCParticle with emitter templates assembled as JSON, written to temporary resources and
 * loaded through the AssetManager. The helpers build a root emitter with three sub-emitters, and
 * the tests read sorting values from the renderers on those objects. The playback tests start a
 * short burst and run enough frames for it to die out, then look at the callbacks and at whether
 * the node was removed or hidden.
 */
#include <gtest/gtest.h>

#include <memory>

#include "NodeFixture.h"
#include "TempResources.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "scene/AssetManager.h"
#include "scene/CCParticle.h"

namespace scenetest {
namespace {

using engine::GameObject;
using qb::CCNode;
using qb::CCParticle;

// Builds an object with a particle system and its renderer; the given settings become the fields
// of the system. Callers append further components or children to the result.
nlohmann::json Emitter(const std::string& name, nlohmann::json system) {
  return {{"name", name},
          {"components",
           {{{"type", "ParticleSystem"}, {"fields", std::move(system)}},
            {{"type", "ParticleSystemRenderer"}, {"fields", {{"sprite", "highlight"}}}}}}};
}

// A one-shot burst of 0.2 s whose particles live 0.2 s.
nlohmann::json OneShot() {
  // With a rate of 0 the burst is the sole source of particles: three appear at time 0 and are
  // gone by 0.2 s, so the effect ends without being stopped.
  return {{"loop", false}, {"duration", 0.2}, {"rateOverTime", 0}, {"startLifetime", 0.2},
          {"bursts", {{{"time", 0}, {"count", 3}}}}};
}

// A particle template: the emitter with its node (flags as given) and three sub-emitters, the
// second with a node of its own whose order cascade is off, the third inactive.
nlohmann::json Effect(const std::string& name, nlohmann::json flags) {
  nlohmann::json root = Emitter(name, OneShot());
  root["components"].push_back({{"type", "CCParticle"}, {"fields", std::move(flags)}});
  nlohmann::json own = Emitter("own", OneShot());
  // The node's own cascade flag is off so that the tests can tell an order written straight to the
  // renderer from one passed on through the node.
  own["components"].push_back({{"type", "CCNode"}, {"fields", {{"_cascadeOrderInLayerEnabled", false}}}});
  nlohmann::json off = Emitter("off", OneShot());
  off["active"] = false;
  root["children"] = {Emitter("plain", OneShot()), own, off};
  return root;
}

class CCParticleTest : public NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    resources_ = std::make_unique<TempResources>("particles");
    resources_->Write("Prefabs/Particles/burst", Effect("burst", {{"isRemoveWhenStop", true}}));
    resources_->Write("Prefabs/Particles/flash", Effect("flash", {{"isHideWhenStop", true}}));
    // An explicit empty object is passed because a default-constructed json value is null, not an
    // object without fields.
    resources_->Write("Elsewhere/loose", Effect("loose", nlohmann::json::object()));
    qb::AssetManager::ResetForTests();
    qb::AssetManager::GetInstance().Load();
  }
  void TearDown() override {
    qb::AssetManager::ResetForTests();
    resources_.reset();
    NodeTest::TearDown();
  }
  // An empty child name stands for the effect's own object. Any other name must be that of a child
  // with a particle renderer.
  static int OrderOf(CCParticle* effect, const char* child) {
    engine::Transform* t = child[0] ? effect->transform()->Find(child) : effect->transform();
    return t->gameObject()->GetComponent<engine::ParticleSystemRenderer>()->sortingOrder();
  }
  static std::string LayerOf(CCParticle* effect, const char* child) {
    engine::Transform* t = child[0] ? effect->transform()->Find(child) : effect->transform();
    return t->gameObject()->GetComponent<engine::ParticleSystemRenderer>()->sortingLayerName();
  }

  std::unique_ptr<TempResources> resources_;
};

TEST_F(CCParticleTest, CreateCopiesTheCachedTemplateOrFallsBackToAResource) {
  CCParticle* cached = CCParticle::Create("burst");
  ASSERT_NE(cached, nullptr);
  EXPECT_TRUE(cached->isRemoveWhenStop);
  EXPECT_FALSE(cached->isHideWhenStop);
  EXPECT_NE(CCParticle::Create("Elsewhere/loose"), nullptr);
  EXPECT_EQ(CCParticle::Create("missing"), nullptr);
}

TEST_F(CCParticleTest, SortingReachesEveryActiveRendererButNoChildNode) {
  // given
  CCParticle* effect = CCParticle::Create("burst");

  // when
  effect->SetSortingOrder(12);

  // then the node's own and both active sub-emitters took it, the inactive one did not, and the
  // sub-emitter's own node was not called
  EXPECT_EQ(effect->GetSortingOrder(), 12);
  for (const char* child : {"", "plain", "own"}) EXPECT_EQ(OrderOf(effect, child), 12) << child;
  EXPECT_EQ(OrderOf(effect, "off"), 0);
  // The renderer beside this node took 12 while the node still reports 0, so the two values can
  // differ on one object.
  EXPECT_EQ(effect->GetChildByName<CCNode>("own")->GetSortingOrder(), 0);
}

TEST_F(CCParticleTest, AddChildPutsTheWholeEffectInTheParentsLayerAndOrder) {
  CCNode* parent = MakeNode();
  parent->SetSortingLayerName("EffectLayer");
  parent->SetSortingOrder(3);
  CCParticle* effect = CCParticle::Create("burst");

  // The 5 is the z-order alone. No sorting order or layer is given, so both come from the parent:
  // order 3 and "EffectLayer".
  parent->AddChild(effect, 5);

  for (const char* child : {"", "plain", "own"}) {
    EXPECT_EQ(LayerOf(effect, child), "EffectLayer") << child;
    EXPECT_EQ(OrderOf(effect, child), 3) << child;
  }
  EXPECT_EQ(LayerOf(effect, "off"), "Default");
  EXPECT_EQ(effect->GetLocalZOrder(), 5);
}

TEST_F(CCParticleTest, OneShotCallsBackWhileTheNodeStillExistsThenGoes) {
  // given a one-shot effect whose callback reads the node
  CCParticle* effect = CCParticle::Create("burst");
  engine::Handle<GameObject> object = effect->gameObject();
  // Starts at a value the node never has here, so a callback that did not run cannot pass for one
  // that read the tag.
  int readTag = -1;
  effect->SetTag(9);
  effect->SetReleaseCallBack([&] { readTag = effect->GetTag(); });

  // when it has played out
  effect->Play();
  // Forty frames are about 0.67 s, well past the 0.2 s burst, which leaves time for the callback
  // and then the destruction.
  Frame(40);

  // then
  EXPECT_EQ(readTag, 9);
  EXPECT_FALSE(object);
}

TEST_F(CCParticleTest, HiddenEffectCanPlayAgain) {
  CCParticle* effect = CCParticle::Create("flash");
  int stops = 0;
  effect->onParticleSystemStopped = [&] { ++stops; };
  effect->Play();
  Frame(40);
  ASSERT_FALSE(effect->IsVisible());

  // The finished run left the node hidden, so it is shown again before the second Play. The stop
  // handler stays in place and counts both runs.
  effect->SetVisible(true);
  effect->Play();
  Frame(40);

  EXPECT_EQ(stops, 2);
  EXPECT_FALSE(effect->IsVisible());
}

}  // namespace
}  // namespace scenetest
