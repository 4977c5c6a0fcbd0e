#include "engine/anim/ParticleSystem.h"

#include <gmock/gmock.h>

#include "RenderFixture.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using enginetest::RenderTest;
using ::testing::ElementsAre;

class ParticleSystemTest : public RenderTest {
 protected:
  // A one-shot system: emits `count` particles at 0 that live `lifetime` seconds, over 0.25 s.
  ParticleSystem* OneShot(const std::string& name, float lifetime, engine::Transform* parent = nullptr, int count = 3) {
    auto* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->SetLoop(false);
    ps->SetDuration(0.25f);
    ps->SetRateOverTime(0);
    ps->AddBurst(0, count);
    ps->SetStartLifetime(lifetime);
    return ps;
  }
  void RecordStops(ParticleSystem* ps) {
    ps->onStopped().Add([this] { stops.push_back(static_cast<int>(engine::Time::frameCount())); });
  }
  std::vector<int> stops;
};

TEST_F(ParticleSystemTest, TheStopNoticeComesOnceInTheFrameTheLastParticleDies) {
  // Given a one-shot system whose particles live 0.5 s, playing from its creation
  auto* ps = OneShot("burst", 0.5f);
  RecordStops(ps);
  EXPECT_TRUE(ps->isPlaying());
  // When 60 frames run
  engine().Run(14);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 3);
  engine().Run(1);
  // Then emission ends with its duration (frame 15) and the notice comes in frame 30, once
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isStopped());
  engine().Run(45);
  EXPECT_THAT(stops, ElementsAre(30));
  EXPECT_TRUE(ps->isStopped());
  // And a new play gives a new notice
  ps->Play();
  engine().Run(40);
  EXPECT_THAT(stops, ElementsAre(30, 90));
}

TEST_F(ParticleSystemTest, ASystemWaitsForItsActiveSubEmittersAndPlayReachesThem) {
  // Given a 0.5 s system with a 1 s sub-emitter and an inactive 2 s one below it
  auto* ps = OneShot("parent", 0.5f);
  auto* sub = OneShot("sub", 1.0f, ps->transform());
  auto* idle = OneShot("idle", 2.0f, ps->transform());
  idle->gameObject()->SetActive(false);
  RecordStops(ps);
  ps->Stop();
  EXPECT_FALSE(sub->isPlaying());
  // When the parent plays with its children
  ps->Play();
  EXPECT_TRUE(sub->isPlaying());
  engine().Run(90);
  // Then it stops once the active sub-emitter's last particle is dead (frame 60)
  EXPECT_THAT(stops, ElementsAre(60));
}

TEST_F(ParticleSystemTest, StopEndsALoopWhoseParticlesThenPlayOut) {
  // Given a looping system with a burst at the start of every 0.25 s loop
  auto* ps = OneShot("loop", 0.5f);
  ps->SetLoop(true);
  RecordStops(ps);
  engine().Run(20);
  // Then it keeps playing; its playback time wraps with the loop
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 6);
  EXPECT_NEAR(ps->time(), 5 / 60.0f, 1e-4);
  // When it is stopped in frame 20
  ps->Stop();
  engine().Run(40);
  // Then the burst of its second loop (frame 15) plays out and ends it in frame 45
  EXPECT_THAT(stops, ElementsAre(45));
}

TEST_F(ParticleSystemTest, EmissionOffPlaysWithoutParticlesAndTheTimeCanBeSet) {
  auto* ps = OneShot("quiet", 0.5f);
  ps->SetEmissionEnabled(false);
  ps->SetRateOverTime(100);
  RecordStops(ps);
  engine().Run(10);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);
  // When the clock jumps past the duration's end, the play ends in the next frame without a burst
  ps->SetTime(0.2f);
  ps->SetEmissionEnabled(true);
  engine().Run(4);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_EQ(ps->time(), 0.25f);
}

TEST_F(ParticleSystemTest, ParticlesDrawAsSpritesThroughTheRendererListInTheStartColour) {
  // Given a system of one large particle on "EffectLayer" behind a sprite on "Top"
  auto* ps = OneShot("fx", 1.0f, nullptr, 1);
  ps->SetStartSpeed(0);
  ps->SetStartSize(0.5f);
  ps->SetStartColor(Red(90));
  EXPECT_EQ(ps->startColor(), Red(90));
  EXPECT_EQ(ps->startSize(), 0.5f);
  auto* renderer = ps->GetComponent<engine::ParticleSystemRenderer>();
  ASSERT_NE(renderer, nullptr);
  renderer->SetSortingLayerName("EffectLayer");
  MakeSprite("top", Red(7), "Top");
  engine().Step();
  // Then the particle draws first, half a unit (50 px) wide at the object
  engine::RenderFrame frame = Collect();
  EXPECT_THAT(DrawnReds(frame), ElementsAre(90, 7));
  const auto& quad = frame.commands[frame.commands.size() - 2];
  EXPECT_NEAR(frame.vertices[quad.first + 2].position.x - frame.vertices[quad.first].position.x, 50, 0.5);
  EXPECT_NEAR(renderer->bounds().size().x, 0.5, 1e-4);
}

TEST_F(ParticleSystemTest, TemplatesSetTheSystemUpAndSkipABadBurst) {
  engine::Prefab prefab(nlohmann::json::parse(R"({ "name": "coin_get", "components": [
      { "type": "ParticleSystem", "fields": { "loop": false, "duration": 0.5, "rateOverTime": 0,
        "startColor": "#00ff00", "startSize": 0.3, "playOnAwake": false,
        "bursts": [ { "time": 0, "count": 4 }, { "time": "soon", "count": 2 }, { "time": 0.1, "count": 1 } ] } },
      { "type": "ParticleSystemRenderer", "fields": { "sortingLayer": "Top", "sortingOrder": 1000 } } ] })"));
  GameObject* copy = prefab.Instantiate();
  auto* ps = copy->GetComponent<ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(copy->GetComponents<engine::ParticleSystemRenderer>().size(), 1u);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->bursts().size(), 2u);
  EXPECT_EQ(ps->startColor(), (engine::Color{0, 1, 0, 1}));
  ps->Play();
  engine().Run(7);
  EXPECT_EQ(ps->particleCount(), 5);
}

}  // namespace
