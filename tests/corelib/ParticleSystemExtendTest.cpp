/*
 * Checks how a pooled particle effect fires its timed events, what happens to it when it stops,
 * and how the sound event picks its clip and haptic. Take draws an instance of the shared effect
 * from the pool, the test changes the flags or event list on that live instance, and the engine
 * then runs enough frames for the effect to end. Since the pool hands the same instance back
 * later, events and callbacks added to it outlive one play, and the first test relies on that.
 */
#include "corelib/pool/ParticleSystemExtend.h"

#include <gtest/gtest.h>

#include "RegistryFixture.h"
#include "corelib/CorelibComponents.h"
#include "corelib/ext/VibrationHelper.h"
#include "corelib/pool/ParticleSystemExtendLoader.h"
#include "corelib/pool/PoolManager.h"
#include "corelib/sound/SoundManager.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/audio/WavFile.h"

using qb::ParticleSystemExtend;

namespace {

// The clip holds 100 zero samples at 22050 Hz, about 4.5 ms of silence. The error text is dropped,
// so a failed conversion would show only in the returned pointer.
std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  std::string error;
  return engine::AudioClip::FromBytes(name, engine::WavFile::Encode(std::vector<int16_t>(100), 22050), error);
}

// An effect of 1 s that plays once (the template says it loops: the extension stops that).
std::shared_ptr<engine::Prefab> Effect() {
  // The template names its components by string, so the corelib types are registered before an
  // instance is made from it.
  qb::RegisterCorelibComponents();
  return std::make_shared<engine::Prefab>(nlohmann::json{
      {"name", "burst"},
      {"components", {{{"type", "ParticleSystem"}, {"fields", {{"duration", 1}, {"loop", true}, {"startLifetime", 0.1}}}},
                      {{"type", "ParticleSystemExtend"}}}}});
}

class ParticleSystemExtendTest : public corelibtest::ManagerTest<qb::PoolManager, qb::SoundManager> {
 protected:
  // Passing true lets the pool accept a template it has not seen before. The result is null when
  // the pool gives no object, so a test should check it before use.
  ParticleSystemExtend* Take() {
    auto* effect = qb::PoolManager::GetInstance()->GetPoolObject(effect_, true);
    return effect ? effect->GetComponent<ParticleSystemExtend>() : nullptr;
  }
  // The event and its action are tied together only by the name. Each firing is logged as
  // name@frame, which lets a test compare both the order and the frame.
  void AddTrigger(ParticleSystemExtend* pse, std::string name, float at) {
    auto trigger = std::make_unique<qb::PSE_Event_StringTrigger>();
    trigger->mTriggerName_ = name;
    trigger->mTriggerTime_ = at;
    pse->mEventList_.push_back(std::move(trigger));
    pse->AddTriggerAction(name, [this, name] { fired.push_back(name + "@" + std::to_string(engine_->frame())); });
  }
  std::shared_ptr<engine::Prefab> effect_ = Effect();
  std::vector<std::string> fired;
};

}  // namespace

TEST_F(ParticleSystemExtendTest, EventsFireOncePerPlayAndReArmWhenRecycled) {
  auto* pse = Take();
  ASSERT_NE(pse, nullptr);
  AddTrigger(pse, "a", 0);
  AddTrigger(pse, "b", 0.5f);
  AddTrigger(pse, "c", 0.5f);
  int stops = 0;
  pse->OnParticleSystemStoppedCallback = [&] { ++stops; };
  // The frame is read before the run, so a trigger at time 0 has to fire in the very next one,
  // start + 1.
  long start = static_cast<long>(engine_->frame());
  // 120 frames have to outlast the 1 s duration plus the 0.1 s particle lifetime, or the stop
  // would not be seen.
  engine_->Run(120);
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_EQ(stops, 1);  // played once despite the template's loop, and reported its stop
  EXPECT_EQ(fired[0], "a@" + std::to_string(start + 1));
  EXPECT_EQ(fired[1].substr(0, 2), "b@");
  EXPECT_EQ(fired[1].substr(2), fired[2].substr(2));  // the two later ones in one frame
  EXPECT_EQ(fired[2].substr(0, 2), "c@");
  EXPECT_FALSE(pse->gameObject()->activeSelf());  // back in the pool

  // The recycled instance still carries its three triggers and actions, so a second play adds
  // three entries to the log: 3 + 3 = 6.
  EXPECT_EQ(Take(), pse);
  engine_->Run(60);
  EXPECT_EQ(fired.size(), 6u);
}

TEST_F(ParticleSystemExtendTest, StopModesHideOrDestroy) {
  auto* hidden = Take();
  // Pool mode is switched off so that the stop hides the object instead of returning it to the
  // pool, which would deactivate it too and hide the difference.
  hidden->isUsePoolMode_ = false;
  hidden->isInvisibleWhenStop_ = true;
  auto* gone = Take();
  gone->isDestoryWhenStop_ = true;
  // The destroy flag is set after the instance was taken, so the check is called by hand here. It
  // gives destruction priority by clearing pool mode.
  gone->CheckDestoryMode();
  EXPECT_FALSE(gone->isUsePoolMode_);
  // A handle turns false once its object is destroyed, whereas the raw pointer would dangle and
  // could not be tested.
  engine::Handle<engine::GameObject> goneObject(gone->gameObject());
  engine_->Run(120);
  EXPECT_FALSE(hidden->gameObject()->activeSelf());
  EXPECT_FALSE(goneObject);
}

TEST_F(ParticleSystemExtendTest, ALoaderIsRecycledAsAWhole) {
  auto* holder = engine::GameObject::Create("holder");
  // The holder stays inactive until the template is assigned, because the loader creates its child
  // when it becomes active.
  holder->SetActive(false);
  auto* loader = holder->AddComponent<qb::ParticleSystemExtendLoader>();
  loader->mParticleSystemExtend_ = effect_;
  holder->SetActive(true);
  ASSERT_EQ(holder->transform()->childCount(), 1);
  auto* pse = holder->transform()->GetChild(0)->gameObject()->GetComponent<ParticleSystemExtend>();
  ASSERT_NE(pse, nullptr);
  // The child effect names the holder as its pool object, so its stop acts on the holder and not
  // just on the child.
  EXPECT_EQ(pse->mPoolObject_.Get(), holder);
  engine::Handle<engine::GameObject> held(holder);
  engine_->Run(120);
  EXPECT_FALSE(held);  // never taken from the pool: destroyed at the stop
}

TEST_F(ParticleSystemExtendTest, ARandomClipBeyondThePatternListPlaysWithoutHaptic) {
  // The silent output is installed before the sound manager is created and before a sound is
  // played.
  engine::AudioOutput::Install(std::make_unique<engine::SilentAudioOutput>());
  qb::SoundManager::GetInstance();
  engine::Haptics::Reset();
  qb::VibrationHelper::ResetForTests();
  auto* pse = Take();
  auto sound = std::make_unique<qb::PSE_Event_PlaySound>();
  sound->mUseRandomAudioClip_ = true;
  // With a single clip the random choice can only be index 0. The pattern list is left empty, so
  // even that index has no haptic to go with it.
  sound->mAudioClipRandom_ = {Clip("only")};
  pse->mEventList_.push_back(std::move(sound));
  engine_->Run(3);
  EXPECT_TRUE(engine::Haptics::Calls().empty());
  auto patterned = std::make_unique<qb::PSE_Event_PlaySound>();
  patterned->mAudioClip_ = Clip("one");
  patterned->mMNV_ = std::make_shared<engine::HapticPattern>(engine::HapticPattern{"ahap", {10, 20}, {100, 0}, 3});
  // This event joins an effect that is already three frames into its play and is still expected to
  // fire within the next three.
  pse->mEventList_.push_back(std::move(patterned));
  engine_->Run(3);
  ASSERT_EQ(engine::Haptics::Calls().size(), 1u);
  // The pattern was built with 3 as its last value, but it reaches the haptics with a repeat index
  // of -1.
  EXPECT_EQ(engine::Haptics::Calls()[0].pattern.repeatIndex, -1);
}
