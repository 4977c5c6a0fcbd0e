/*
 * Checks how a sound path becomes a player call: cut at its first dot, interval 0, and no call for
 * an empty path.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "scene/EventSoundHook.h"

namespace {

using qb::EventSoundHook;

TEST(EventSoundHookTest, PlaysThePathCutBeforeItsFirstDotWithNoInterval) {
  // given a player that records its calls
  std::vector<std::pair<std::string, float>> played;
  // The hook keeps this player beyond the test and it captures a local list, so it is cleared
  // before the ASSERT, which can return early.
  EventSoundHook::SetPlayer([&](const std::string& name, float interval) { played.emplace_back(name, interval); });

  // when
  EventSoundHook::PlayAudioPath("sounds/ball_dead_1.wav");
  EventSoundHook::PlayAudioPath("sounds/gameplay/coin.get.mp3");
  EventSoundHook::PlayAudioPath("");

  // then
  EventSoundHook::SetPlayer(nullptr);
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], (std::pair<std::string, float>{"sounds/ball_dead_1", 0.0f}));
  EXPECT_EQ(played[1].first, "sounds/gameplay/coin");
  EventSoundHook::PlayAudioPath("sounds/silent.wav");  // no player: nothing happens
}

}  // namespace
