/*
 * Pins down the engine's frame loop: when hooks, routines, delayed calls and frame steps run, when
 * destruction takes effect, and how time advances. Most tests attach recorders that write their
 * hooks into one shared log, step the engine, and compare the whole log, so an extra, missing or
 * moved hook fails. Awake and OnEnable run inside the call that creates or activates a component,
 * while Start waits for a step. The log is often cleared after a first step to leave only the
 * frame of interest.
 */
#include "engine/core/Engine.h"

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

using engine::Destroy;
using engine::GameObject;
using engine::Handle;
using enginetest::EngineTest;
using enginetest::Recorder;
using Log = std::vector<std::string>;

TEST_F(EngineTest, HooksRunInTheDocumentedOrder) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>(&log, "a");
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));  // inside AddComponent

  engine().Step();
  engine().Step();
  go->SetActive(false);
  engine::Destroy(go);
  engine().Step();
  // Start appears once over two frames. Deactivating has already produced OnDisable, so the
  // destruction that follows adds OnDestroy alone.
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate",
                      "a.OnDisable", "a.OnDestroy"}));
}

// A component added under an inactive parent gets no hook at all, even across a step. The child's
// own flag stays true, so activating the parent is enough to run its Awake and OnEnable, within
// that very call.
TEST_F(EngineTest, InactiveObjectDefersAwakeUntilActivated) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent->transform());
  child->AddComponent<Recorder>(&log, "c");
  engine().Step();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(log, (Log{"c.Awake", "c.OnEnable"}));
  engine().Step();
  EXPECT_EQ(log.back(), "c.LateUpdate");
}

TEST_F(EngineTest, ComponentMadeDuringAFrameStartsNextFrame) {
  GameObject* spawner = GameObject::Create("spawner");
  auto* rec = spawner->AddComponent<Recorder>(&log, "s");
  rec->onUpdate = [&] {
    // The frame check makes the spawn happen once; without it every update would create another
    // object.
    if (engine::Time::frameCount() == 1) GameObject::Create("late")->AddComponent<Recorder>(&log, "n");
  };
  engine().Step();
  // The newcomer wakes in the middle of the first frame, but its Start, Update and LateUpdate are
  // held back. In the second frame its Start comes before any Update.
  EXPECT_EQ(log, (Log{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "n.Awake", "n.OnEnable", "s.LateUpdate"}));
  log.clear();
  engine().Step();
  EXPECT_EQ(log, (Log{"n.Start", "s.Update", "n.Update", "s.LateUpdate", "n.LateUpdate"}));
}

TEST_F(EngineTest, DestructionIsDeferredToTheEndOfTheFrame) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* bChild = GameObject::Create("bChild", b->transform());
  auto* ra = a->AddComponent<Recorder>(&log, "a");
  b->AddComponent<Recorder>(&log, "b");
  bChild->AddComponent<Recorder>(&log, "bc");
  // Handles, unlike the raw pointers above, can still be asked after the objects are gone.
  Handle<GameObject> hb(b), hChild(bChild);
  engine().Step();
  log.clear();

  // a destroys itself and b from its own Update: b still updates in this frame.
  ra->onUpdate = [&] {
    Destroy(a);
    Destroy(b);
  };
  engine().Step();
  // The destroyed objects finish the frame, LateUpdate included. Then they go in the order of the
  // Destroy calls, a before b. Within b's tree each OnDisable comes before the first OnDestroy,
  // parent ahead of child.
  EXPECT_EQ(log, (Log{"a.Update", "b.Update", "bc.Update", "a.LateUpdate", "b.LateUpdate", "bc.LateUpdate",
                      "a.OnDisable", "a.OnDestroy", "b.OnDisable", "bc.OnDisable", "b.OnDestroy", "bc.OnDestroy"}));
  EXPECT_FALSE(hb);
  EXPECT_FALSE(hChild);
  EXPECT_EQ(hb.Get(), nullptr);
  EXPECT_EQ(engine().ObjectCount(), 0u);
}

TEST_F(EngineTest, DelayedDestructionUsesGameTime) {
  Handle<GameObject> go(GameObject::Create("x"));
  Destroy(go.Get(), 0.1f);
  engine().Run(5);  // 5/60 s < 0.1 s
  EXPECT_TRUE(go);
  // Seven frames make 7/60 s, about 0.117 s, which is past the delay. Six would land on 0.1 s
  // itself, where rounding decides.
  engine().Run(2);
  EXPECT_FALSE(go);
}

TEST_F(EngineTest, DestroyingAComponentKeepsItsObject) {
  GameObject* go = GameObject::Create("x");
  auto* rec = go->AddComponent<Recorder>(&log, "r");
  Handle<Recorder> handle(rec);
  Destroy(rec);
  engine().Step();
  EXPECT_FALSE(handle);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(log.back(), "r.OnDestroy");
}

// A handle must tell the old occupant of a slot from a new one. If it only remembered the slot, it
// would now return the fresh object.
TEST_F(EngineTest, HandleOfAReusedSlotStaysNone) {
  Handle<GameObject> old(GameObject::Create("old"));
  engine::DestroyImmediate(old.Get());
  GameObject* fresh = GameObject::Create("fresh");  // may reuse the slot
  EXPECT_FALSE(old);
  EXPECT_NE(old.Get(), fresh);
}

namespace {
// A recorder with a lower execution order than the default ones around it, so it runs ahead of
// them whenever it was created.
class Early : public Recorder {
 public:
  using Recorder::Recorder;
  int ExecutionOrder() const override { return -10; }
};
}  // namespace

// The lower order puts b first although it was created second, in Update as well as in LateUpdate.
// Components of equal order, a and c, keep their creation order.
TEST_F(EngineTest, ExecutionOrderThenCreationOrder) {
  GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
  GameObject::Create("b")->AddComponent<Early>(&log, "b");
  GameObject::Create("c")->AddComponent<Recorder>(&log, "c");
  engine().Step();
  log.clear();
  engine().Step();
  EXPECT_EQ(log, (Log{"b.Update", "a.Update", "c.Update", "b.LateUpdate", "a.LateUpdate", "c.LateUpdate"}));
}

TEST_F(EngineTest, QuitStopsTheLoopAndTeardownDestroysEverything) {
  GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
  engine().Step();
  engine().Quit();
  // Run reports false and plays none of the ten frames, so the frame count stays at the one made
  // before.
  EXPECT_FALSE(engine().Run(10));
  EXPECT_EQ(engine::Time::frameCount(), 1u);
  // The engine is torn down here and not in TearDown so that the hooks of the teardown can be
  // checked. The later reset of an empty pointer does nothing.
  engine_.reset();
  EXPECT_EQ(log.back(), "a.OnDestroy");
}

// Sixty steps of 1/60 s make one second. The next sixty at half scale add only 0.5 s of game time,
// hence 1.5, while unscaled and real time go on to 2.0.
TEST_F(EngineTest, FixedStepTimeAndScale) {
  engine().Run(60);
  EXPECT_NEAR(engine::Time::time(), 1.0, 1e-4);
  engine::Time::SetTimeScale(0.5f);
  engine().Run(60);
  EXPECT_NEAR(engine::Time::time(), 1.5, 1e-4);
  EXPECT_NEAR(engine::Time::unscaledTime(), 2.0, 1e-4);
  EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 2.0, 1e-4);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.5f / 60.0f);
  EXPECT_EQ(engine::Time::frameCount(), 120u);
}

TEST_F(EngineTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
  auto* bad = GameObject::Create("bad")->AddComponent<Recorder>(&log, "bad");
  GameObject::Create("good")->AddComponent<Recorder>(&log, "good");
  bad->onUpdate = [] { throw std::runtime_error("boom"); };
  // The error is expected, so its output is swallowed. The sink in use before is put back right
  // after the step, or later tests would log into nothing.
  auto previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  engine().Step();
  engine::Log::SetSink(previous);
  // The good object was created after the bad one, so its Update comes after the throw within the
  // same frame.
  EXPECT_NE(std::find(log.begin(), log.end(), "good.Update"), log.end());
}

namespace {
// The log is held by reference across the suspensions, so it has to outlive the routine; the test
// passes the fixture's member.
engine::Routine NoteNextFrameAndItsEnd(Log& log) {
  co_await engine::Wait::NextFrame();
  log.push_back("routine");
  co_await engine::Wait::EndOfFrame();
  log.push_back("end-of-frame routine");
}
}  // namespace

TEST_F(EngineTest, FrameStepsRunAtTheirPhaseEveryFrame) {
  auto* a = GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
  a->StartRoutine(NoteNextFrameAndItsEnd(log));
  // A delay of 0 still waits for the frame: the call runs after the updates and the resumed
  // routine, not inside Invoke.
  a->Invoke("call", 0, [&] { log.push_back("delayed call"); });
  engine().AddFrameStep(engine::FramePhase::AfterUpdate, [&] { log.push_back("after update"); });
  engine().AddFrameStep(engine::FramePhase::AfterInput, [&] {
    log.push_back("after input 1");
    // What an input step makes starts in the same frame.
    if (engine::Time::frameCount() == 1) GameObject::Create("n")->AddComponent<Recorder>(&log, "n");
  });
  engine().AddFrameStep(engine::FramePhase::AfterInput, [&] { log.push_back("after input 2"); });
  // Drops the Awake and OnEnable written when the recorder was attached, so the list below holds
  // one whole frame.
  log.clear();

  engine().Step();
  EXPECT_EQ(log, (Log{"after input 1", "n.Awake", "n.OnEnable", "after input 2", "a.Start", "n.Start", "a.Update",
                      "n.Update", "routine", "delayed call", "after update", "a.LateUpdate", "n.LateUpdate",
                      "end-of-frame routine"}));
  log.clear();
  engine().Step();
  EXPECT_EQ(log, (Log{"after input 1", "after input 2", "a.Update", "n.Update", "after update", "a.LateUpdate",
                      "n.LateUpdate"}));
}

// Adding to a phase while its steps are being run must not extend the current pass, so two frames
// give "joined" once and not twice.
TEST_F(EngineTest, AStepAddedWhileItsPhaseRunsJoinsFromTheNextFrame) {
  // given a step that, on its first run, adds a second step of its own phase (a subsystem joining
  // on first use)
  engine().AddFrameStep(engine::FramePhase::AfterUpdate, [&] {
    log.push_back("first");
    if (engine::Time::frameCount() == 1)
      engine().AddFrameStep(engine::FramePhase::AfterUpdate, [&] { log.push_back("joined"); });
  });
  // when two frames run
  engine().Step();
  engine().Step();
  // then the joined step ran from the second frame on
  EXPECT_EQ(log, (Log{"first", "first", "joined"}));
}

TEST(EngineClockTest, TimeAwayCountsInRealTimeButNeverInTheFirstStepBack) {
  // given a window run whose wall clock jumps ten minutes while the application is away
  auto wall = std::chrono::steady_clock::time_point{};
  // Set before the engine is built, so that its start is measured on this clock too. The source
  // reads the local variable by reference and is therefore removed at the end of the test.
  engine::WallClock::SetSourceForTests([&] { return wall; });
  engine::Engine::Options options;
  options.wallClock = true;
  engine::Engine engine(options);
  wall += std::chrono::milliseconds(16);
  engine.Run(1);
  engine.SendApplicationPause(true);
  // The jump lies between the two pause calls, which is what marks it as time away and not as one
  // very long frame.
  wall += std::chrono::minutes(10);
  engine.SendApplicationPause(false);
  wall += std::chrono::milliseconds(16);
  // when the first frame after the return runs
  engine.Run(1);
  // then its step is one frame and real time since start holds the time away
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 60.0f);
  // 16 ms before the pause, 600 s away and 16 ms after it add up to 600.032 s.
  EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 600.032, 1e-6);
  engine::WallClock::SetSourceForTests(nullptr);
}
