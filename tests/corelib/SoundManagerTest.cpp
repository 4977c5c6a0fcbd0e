/*
 * Checks the sound manager's three ways of playing: effects, music and the single sound. Effects
 * are queued and start when the next frame flushes the queue, so those tests step the engine
 * before they listen. Music and the single sound start within the call, except for music loaded
 * asynchronously. Muting acts differently on each, and the tests tell a sound that was dropped
 * from one that is held back or started anew.
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"

namespace corelibtest {
namespace {

using Names = std::vector<std::string>;

class SoundManagerTest : public SoundTest {};

TEST_F(SoundManagerTest, EffectsPlayOncePerClipAndSourceInAFrame) {
  // given one clip asked for three times for the first source, and another for both
  auto pop = Clip("sounds/pop");
  auto coin = Clip("sounds/gameplay/coin_get");
  // The flag selects one of two effect sources. Three requests for pop on the same source collapse
  // into one start, while coin_get on both sources gives two, three starts in all.
  for (int i = 0; i < 3; ++i) manager->PlaySound(pop, true);
  manager->PlaySound(coin, true);
  manager->PlaySound(coin, false);
  EXPECT_TRUE(Heard().empty());

  // when the frame's flush runs
  Frame();

  // then
  Names heard = Heard();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "pop"), 1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "coin_get"), 2);
  // A further frame adds nothing, which shows that the flush emptied the queue.
  Frame();
  EXPECT_EQ(Heard().size(), 3u);
}

TEST_F(SoundManagerTest, MutedEffectsQueueNothing) {
  manager->SetSoundMute(true);
  manager->PlaySound(Clip("sounds/pop"), true);
  // The mute is tested when the effect is requested, so lifting it before the flush does not bring
  // the effect back.
  manager->SetSoundMute(false);
  Frame();
  EXPECT_TRUE(Heard().empty());
  EXPECT_FALSE(manager->IsSoundMute());
}

TEST_F(SoundManagerTest, EffectsQueuedBeforeAMuteWaitForTheUnmute) {
  manager->PlaySound(Clip("sounds/pop"), true);
  manager->SetSoundMute(true);
  // While muted the flush leaves the queue as it is, so the effect requested before the mute is
  // still there three frames later.
  Frame(3);
  EXPECT_TRUE(Heard().empty());
  manager->SetSoundMute(false);
  Frame();
  EXPECT_EQ(Heard(), Names{"pop"});
}

TEST_F(SoundManagerTest, MusicSetWhileMutedIsHeardOnceUnmuted) {
  manager->SetMusicMute(true);
  // The clip is remembered although nothing starts, and unmuting then starts it without a new
  // request.
  manager->PlayMusicFromResources("music/theme", true);
  EXPECT_TRUE(Heard().empty());
  manager->SetMusicMute(false);
  EXPECT_EQ(Heard(), Names{"theme"});
}

TEST_F(SoundManagerTest, SameMusicIsNeitherRestartedNorResumed) {
  // given music that plays, then pauses
  manager->PlayMusicFromResources("music/theme", true);
  manager->PauseMusic();

  // when the same clip is asked for
  manager->PlayMusic(Clip("music/theme"), true);

  // then nothing started again
  EXPECT_EQ(Heard(), Names{"theme"});
  // The loop flag belongs to the first and only start, so the later request did not replace it.
  EXPECT_TRUE(silent->started().front().loop);
}

TEST_F(SoundManagerTest, UnmutedMusicStartsItsClipAgain) {
  manager->PlayMusicFromResources("music/theme", true);
  // Muting stops the music outright. Unmuting is therefore a new start, and theme appears twice in
  // the record.
  manager->SetMusicMute(true);
  EXPECT_EQ(silent->PlayingCount(), 0);
  manager->SetMusicMute(false);
  EXPECT_EQ(Heard(), (Names{"theme", "theme"}));
  EXPECT_FALSE(manager->IsMusicMute());
}

TEST_F(SoundManagerTest, SingleSoundWithTheClipAlreadySetOnlyStopsIt) {
  auto pop = Clip("sounds/pop");
  manager->PlaySingleSound(pop, true);
  ASSERT_EQ(silent->PlayingCount(), 1);

  // The second request for the same clip works as a switch: it ends the playback and does not
  // begin another, so pop is heard once.
  manager->PlaySingleSound(pop, true);

  EXPECT_EQ(silent->PlayingCount(), 0);
  EXPECT_EQ(Heard(), Names{"pop"});
}

TEST_F(SoundManagerTest, SoundVolumeIsTheFirstEffectSources) {
  manager->SetSoundVolume(0.25f);
  // The two volumes differ so that a value stored in the wrong place would be noticed.
  manager->SetMusicVolume(0.5f);
  EXPECT_FLOAT_EQ(manager->GetSoundVolume(), 0.25f);
  EXPECT_FLOAT_EQ(manager->GetMusicVolume(), 0.5f);

  // the queued effect of the other source plays at that volume too; the single sound does not
  manager->PlaySound(Clip("sounds/pop"), false);
  manager->PlaySingleSound(Clip("sounds/gameplay/coin_get"), false);
  Frame();
  for (const auto& record : silent->started()) EXPECT_FLOAT_EQ(record.volume, record.clip == "pop" ? 0.25f : 1.0f);
}

TEST_F(SoundManagerTest, AsynchronousMusicPlaysOnceLoaded) {
  manager->PlayMusicAsyncFormResources("music/theme", false);
  // Nothing may be heard yet, since loading finishes in a later frame. Three frames are allowed
  // for it.
  EXPECT_TRUE(Heard().empty());
  Frame(3);
  EXPECT_EQ(Heard(), Names{"theme"});
}

}  // namespace
}  // namespace corelibtest
