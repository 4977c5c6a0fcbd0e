#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>

#include "AudioFixture.h"
#include "engine/core/Prefab.h"

namespace {

using engine::AudioSource;
using engine::GameObject;
using enginetest::AudioTest;
using ::testing::ElementsAre;

class AudioSourceTest : public AudioTest {
 protected:
  AudioSource* MakeSource(bool playOnAwake = true) {
    auto* go = GameObject::Create("sound");
    go->SetActive(false);
    auto* source = go->AddComponent<AudioSource>();
    source->SetPlayOnAwake(playOnAwake);
    go->SetActive(true);
    return source;
  }
};

TEST_F(AudioSourceTest, PlayStartsTheClipWhichPlaysOutUnlessItLoops) {
  auto* source = MakeSource();
  source->SetClip(Clip("music", 0.1));
  // When the clip is played
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Then it plays for its length (six frames), once
  engine().Run(5);
  EXPECT_TRUE(source->isPlaying());
  engine().Run(1);
  EXPECT_FALSE(source->isPlaying());
  // And a looping clip plays until stopped
  source->SetLoop(true);
  source->Play();
  engine().Run(30);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_THAT(Heard(), ElementsAre("music", "music"));
  EXPECT_TRUE(silent->started().back().loop);
}

TEST_F(AudioSourceTest, OneShotsOverlapOnOneSourceAtTheSourcesVolume) {
  auto* source = MakeSource();
  source->SetVolume(0.5f);
  auto pop = Clip("pop", 0.1);
  // When three one-shots start in one frame, one of them at half scale
  source->PlayOneShot(pop);
  source->PlayOneShot(Clip("click", 0.05));
  source->PlayOneShot(pop, 0.5f);
  // Then all three play at once, at the source's volume times their scale
  EXPECT_EQ(silent->PlayingCount(), 3);
  EXPECT_THAT(Heard(), ElementsAre("pop", "click", "pop"));
  EXPECT_EQ(silent->started()[2].volume, 0.25f);
  // And a volume change reaches the ones still playing
  source->SetVolume(1);
  EXPECT_EQ(silent->VolumeOf(silent->started()[0].voice), 1.0f);
  EXPECT_EQ(silent->VolumeOf(silent->started()[2].voice), 0.5f);
  engine().Run(3);
  EXPECT_EQ(silent->PlayingCount(), 2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceIsSilentAndEnablingItStartsItsClip) {
  // Given a music source with its clip, switched off (muted)
  auto* source = MakeSource();
  source->SetLoop(true);
  source->SetClip(Clip("theme", 1));
  source->Play();
  source->SetEnabled(false);
  // Then it is silent: what played stops, and play requests are refused
  EXPECT_FALSE(source->isPlaying());
  source->SetClip(Clip("other", 1));
  source->Play();
  source->PlayOneShot(Clip("pop", 0.1));
  EXPECT_EQ(silent->PlayingCount(), 0);
  // When it is switched on again, its clip starts by itself
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_THAT(Heard(), ElementsAre("theme", "other"));
  // And deactivating its object silences it too
  source->PlayOneShot(Clip("pop", 0.1));
  source->gameObject()->SetActive(false);
  EXPECT_EQ(silent->PlayingCount(), 0);
}

TEST_F(AudioSourceTest, APausedClipWaitsAndResumes) {
  auto* source = MakeSource(false);
  source->SetClip(Clip("jingle", 0.1));
  source->Play();
  engine().Run(3);
  source->Pause();
  EXPECT_TRUE(source->isPaused());
  engine().Run(30);
  EXPECT_TRUE(source->isPlaying());
  source->UnPause();
  engine().Run(2);
  EXPECT_TRUE(source->isPlaying());
  engine().Run(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ATemplateSourceWithAClipPlaysItWhenItsCopyIsMade) {
  engine::Prefab prefab(nlohmann::json::parse(R"({ "name": "drill", "components": [
      { "type": "AudioSource", "fields": { "clip": "sounds/drill_loop", "loop": true, "volume": 0.7 } } ] })"));
  auto* source = prefab.Instantiate()->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(source->clip());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_THAT(Heard(), ElementsAre("drill_loop"));
  EXPECT_FLOAT_EQ(silent->started()[0].volume, 0.7f);
}

}  // namespace
