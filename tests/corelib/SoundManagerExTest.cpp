#include <gtest/gtest.h>

#include "SoundFixture.h"

namespace corelibtest {
namespace {

using Names = std::vector<std::string>;
using qb::SoundManagerEx;

class SoundManagerExTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    SoundManagerEx::Init(manager);
    Frame();  // the countdown's first pass
  }
  void Play(const std::string& name, float interval) { SoundManagerEx::PlaySound(manager, name, interval); }
};

TEST_F(SoundManagerExTest, NamesComeFromTheCacheElseFromTheResources) {
  Play("sounds/gameplay/coin_get", 0);
  Play("music/theme", 0);
  Play("sounds/none", 0);
  Frame();
  Names heard = Heard();
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (Names{"coin_get", "theme"}));
  EXPECT_NE(qb::AssetManager::GetInstance().GetAudioClipAsset("sounds/gameplay/coin_get"), nullptr);
  EXPECT_EQ(qb::AssetManager::GetInstance().GetAudioClipAsset("coin_get"), nullptr);
}

TEST_F(SoundManagerExTest, RunningIntervalBlocksTheNameWhateverTheLaterCallPasses) {
  Play("sounds/pop", 0.1f);
  Frame();
  Play("sounds/pop", 0);
  Frame(2);
  EXPECT_EQ(Heard(), Names{"pop"});

  // once the interval has run out the name plays again
  Frame(6);
  Play("sounds/pop", 0);
  Frame();
  EXPECT_EQ(Heard(), (Names{"pop", "pop"}));
}

TEST_F(SoundManagerExTest, NameWhoseIntervalRanDownToZeroPlaysAgain) {
  // given an interval of exactly one frame, counted down once to 0 (not below)
  Play("sounds/pop", engine::Time::deltaTime());
  Frame();

  // when the name is asked for again with an interval
  Play("sounds/pop", 1.0f);
  Frame();
  Play("sounds/pop", 0);
  Frame();

  // then it played and its new interval holds the third call back
  EXPECT_EQ(Heard(), (Names{"pop", "pop"}));
}

TEST_F(SoundManagerExTest, MutedEffectsStillStartTheirInterval) {
  manager->SetSoundMute(true);
  Play("sounds/pop", 0.5f);
  manager->SetSoundMute(false);
  Play("sounds/pop", 0);
  Frame();
  EXPECT_TRUE(Heard().empty());
}

TEST_F(SoundManagerExTest, IntervalsStandStillWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0);
  Play("sounds/pop", 0.05f);
  Frame(30);
  Play("sounds/pop", 0);
  Frame();
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(Heard(), Names{"pop"});
}

TEST_F(SoundManagerExTest, SkeletalEventSoundsReachTheCacheByTheirCutPath) {
  qb::EventSoundHook::PlayAudioPath("sounds/gameplay/coin_get.wav");
  Frame();
  EXPECT_EQ(Heard(), Names{"coin_get"});
}

}  // namespace
}  // namespace corelibtest
