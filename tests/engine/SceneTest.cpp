/*
 * Checks scene changes: a requested load waits for the next engine step, which tears down the old
 * scene, builds the new one and then runs its frame. Scenes are registered by name with a function
 * that fills them. Recorder components, hooks and listeners write to one shared log, so the order
 * of the whole sequence can be compared at once.
 */
#include "engine/core/Scene.h"

#include "EngineFixture.h"
#include "engine/core/Log.h"

#include <algorithm>

using engine::GameObject;
using engine::Handle;
using engine::Scene;
using engine::SceneManager;
using enginetest::EngineTest;
using enginetest::Recorder;
using Log = std::vector<std::string>;

TEST_F(EngineTest, SceneLoadIsAppliedBetweenFramesAndKeepsPersistentObjects) {
  SceneManager::Register("first", [&](Scene&) { GameObject::Create("inFirst")->AddComponent<Recorder>(&log, "f"); });
  SceneManager::Register("second", [&](Scene&) { GameObject::Create("inSecond")->AddComponent<Recorder>(&log, "s"); });

  GameObject* keeper = GameObject::Create("keeper");
  GameObject::DontDestroyOnLoad(keeper);
  // Handles turn false once their object is destroyed, so they can be tested after a load where a
  // raw pointer could not.
  Handle<GameObject> keeperHandle(keeper);

  SceneManager::LoadScene("first");
  EXPECT_TRUE(SceneManager::IsLoadPending());
  // Asking for the load builds nothing yet.
  EXPECT_EQ(GameObject::Find("inFirst"), nullptr);
  engine().Step();
  Handle<GameObject> first(GameObject::Find("inFirst"));
  ASSERT_TRUE(first);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "first");

  SceneManager::LoadScene("second");
  engine().Step();
  EXPECT_FALSE(first);
  EXPECT_TRUE(keeperHandle);
  EXPECT_NE(GameObject::Find("inSecond"), nullptr);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  // The old scene's OnDisable and OnDestroy come before the new scene's first Awake, and each new
  // object gets a full frame in the step that loads it.
  EXPECT_EQ(log, (Log{"f.Awake", "f.OnEnable", "f.Start", "f.Update", "f.LateUpdate", "f.OnDisable", "f.OnDestroy",
                      "s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"}));
}

TEST_F(EngineTest, FirstSceneHooksAndLoadedListenersRunInOrder) {
  SceneManager::Register("boot", [&](Scene&) { GameObject::Create("b")->AddComponent<Recorder>(&log, "b"); });
  engine().AddBeforeFirstSceneHook([&] { log.push_back("before"); });
  engine().AddAfterFirstSceneHook([&] { log.push_back("after"); });
  SceneManager::sceneLoaded().Add([&](Scene* s, std::string_view mode) {
    log.push_back("loaded1:" + s->name() + ":" + std::string(mode));
  });
  SceneManager::sceneLoaded().Add([&](Scene*, std::string_view) { log.push_back("loaded2"); });

  SceneManager::LoadScene("boot");
  engine().Step();
  // Only the first seven entries matter here. The rest of the frame's updates follow them.
  Log head(log.begin(), log.begin() + 7);
  // Listeners run in the order they were added, after the scene's objects are enabled but before
  // their Start.
  EXPECT_EQ(head, (Log{"before", "b.Awake", "b.OnEnable", "loaded1:boot:Single", "loaded2", "after", "b.Start"}));

  log.clear();
  // Loading the same scene again shows that the first-scene hooks run once per engine and not once
  // per load.
  SceneManager::LoadScene("boot");
  engine().Step();
  EXPECT_EQ(std::count(log.begin(), log.end(), "before"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "after"), 0);
}

TEST_F(EngineTest, UnknownSceneIsLoggedAndIgnored) {
  GameObject::Create("stays");
  std::vector<std::string> lines;
  // The sink writes into a local vector, so it has to be replaced before the test returns.
  auto sink = engine::Log::SetSink([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
  SceneManager::LoadScene("no-such-scene");
  engine().Step();
  engine::Log::SetSink(sink);
  EXPECT_NE(GameObject::Find("stays"), nullptr);
  // One line for the failed load, and it names the scene.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no-such-scene"), std::string::npos);
}
