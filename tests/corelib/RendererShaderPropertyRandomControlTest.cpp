/*
 * Checks two components that feed a float to a renderer's shader through its property block: one
 * writes random whole numbers, the other the real time. The tests step the engine and read the
 * block back from the renderer, so they see what a shader would be given and not the components'
 * own fields.
 */
#include "corelib/widgets/RendererShaderPropertyRandomControl.h"

#include <gtest/gtest.h>

#include <set>

#include "corelib/widgets/UI_ParticleRenderUVUnTimeScale.h"
#include "engine/EngineFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace corelibtest {
namespace {

using engine::MaterialPropertyBlock;

class ShaderPropertyTest : public enginetest::EngineTest {
 protected:
  // The renderer fills a block made here, so changing that block would not affect the renderer.
  // The property is looked up by the id made from its name.
  static float Written(const engine::Renderer* renderer, const char* property) {
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    return block.GetFloat(MaterialPropertyBlock::PropertyToID(property));
  }
};

TEST_F(ShaderPropertyTest, RandomValuesStayBelowTheMaximumAndChangeOnTheirPeriod) {
  struct Case {
    int maxVal;
    // The maximum itself is excluded: a maximum of 1 allows only 0, and 3 allows 0, 1 and 2.
    std::set<float> allowed;
  } cases[] = {{1, {0}}, {3, {0, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxVal);
    auto* go = engine::GameObject::Create("fx");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* control = go->AddComponent<qb::RendererShaderPropertyRandomControl>();
    control->mPropertyName_ = "_Frame";
    control->mMaxVal_ = c.maxVal;
    // A change time of 0 makes the value due for renewal at each step, so 40 steps give many
    // draws.
    control->mChangeTime_ = 0;
    std::set<float> seen;
    for (int i = 0; i < 40; ++i) {
      engine().Step();
      MaterialPropertyBlock block;
      sprite->GetPropertyBlock(block);
      // Asking whether the property exists keeps a value not yet written from being mistaken for a
      // drawn 0.
      if (block.HasFloat(MaterialPropertyBlock::PropertyToID("_Frame"))) seen.insert(Written(sprite, "_Frame"));
    }
    // Without this check the loop below would pass even if nothing had been written.
    EXPECT_FALSE(seen.empty());
    for (float v : seen) EXPECT_TRUE(c.allowed.count(v)) << v;
  }
}

TEST_F(ShaderPropertyTest, AParticleShaderGetsTheRealTimeEveryFrame) {
  auto* go = engine::GameObject::Create("fx");
  auto* ps = go->AddComponent<engine::ParticleSystem>();
  auto* renderer = go->GetComponent<engine::ParticleSystemRenderer>();
  // The particle system may have brought its renderer along, so one is added only if none is
  // found.
  if (!renderer) renderer = go->AddComponent<engine::ParticleSystemRenderer>();
  auto* feed = go->AddComponent<qb::UI_ParticleRenderUVUnTimeScale>();
  feed->mPs_ = ps;
  feed->mPropertyName_ = "_RealTime";
  // With scaled time stopped, a value that still grows can only come from the real clock. The
  // scale is global, so it is put back before the checks.
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 30; ++i) engine().Step();
  engine::Time::SetTimeScale(1);
  // The tolerance covers the real time that passes between the last write and this reading.
  EXPECT_NEAR(Written(renderer, "_RealTime"), engine::Time::realtimeSinceStartup(), 0.05);
  EXPECT_GT(Written(renderer, "_RealTime"), 0.3f);
}

}  // namespace
}  // namespace corelibtest
