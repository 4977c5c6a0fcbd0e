/*
 * Checks coroutine routines run by a component: which frame each kind of wait resumes in, how
 * routines nest, and what ends them early. A routine runs at once up to its first wait, and the
 * engine's frame steps resume it from there. The tests step a set number of frames at 60 per
 * second and compare the recorded frame numbers or counters. Timed calls and HTTP completions are
 * tested on the same frame loop.
 */
#include "engine/core/Routine.h"

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Http.h"

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
namespace Wait = engine::Wait;
using enginetest::EngineTest;

namespace {
// An empty component is enough, since starting routines and timed calls comes from the base class.
class Host : public engine::Component {};

// Records the frame at which each step of a routine runs.
struct Trace {
  std::vector<std::pair<std::string, uint64_t>> steps;
  void Mark(std::string what) { steps.emplace_back(std::move(what), Time::frameCount()); }
  // Gives the frame of the first matching step. The result 0 covers both a step made before the
  // first frame and one not reached yet.
  uint64_t FrameOf(const std::string& what) const {
    for (auto& [w, f] : steps)
      if (w == what) return f;
    return 0;
  }
};

// The coroutine keeps references to the trace and the flag, so both must outlive it. The same goes
// for the other routines here that take references.
Routine EveryWait(Trace& t, bool& flag) {
  t.Mark("start");
  co_await Wait::NextFrame();
  t.Mark("next");
  co_await Wait::Seconds(0.5);
  t.Mark("seconds");
  co_await Wait::RealSeconds(0.25);
  t.Mark("real");
  co_await Wait::Until([&] { return flag; });
  t.Mark("until");
  co_await Wait::EndOfFrame();
  t.Mark("end");
}

Routine Inner(Trace& t) {
  t.Mark("inner-start");
  co_await Wait::NextFrame();
  co_await Wait::NextFrame();
  t.Mark("inner-end");
}

Routine Outer(Trace& t) {
  t.Mark("outer-start");
  co_await Inner(t);
  t.Mark("outer-end");
}

// Has no end of its own, so the count shows exactly how many times it was resumed before something
// stopped it.
Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await Wait::NextFrame();
  }
}

struct Request {
  bool done = false;
  bool IsDone() const { return done; }
};

template <typename R>
Routine AwaitRequest(std::shared_ptr<R> r, bool& finished) {
  // The shared pointer is taken by value, so the coroutine's frame keeps the request alive while
  // it waits.
  co_await Wait::Done(r);
  finished = true;
}
}  // namespace

TEST_F(EngineTest, RoutineWaitsOfEveryKind) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  Trace t;
  bool flag = false;
  RoutineHandle h = host->StartRoutine(EveryWait(t, flag));
  EXPECT_EQ(t.FrameOf("start"), 0u);  // ran synchronously up to its first wait
  EXPECT_TRUE(h.IsRunning());

  engine().Run(1);
  EXPECT_EQ(t.FrameOf("next"), 1u);
  engine().Run(30);  // 0.5 s after frame 1 is frame 31
  EXPECT_EQ(t.FrameOf("seconds"), 31u);
  // 0.25 s is 15 frames, and 31 + 15 = 46.
  engine().Run(15);
  EXPECT_EQ(t.FrameOf("real"), 46u);
  // Frames 47 to 49 pass with the flag still false, so the routine must stay where it is.
  engine().Run(3);
  EXPECT_EQ(t.FrameOf("until"), 0u);
  flag = true;
  engine().Run(1);
  EXPECT_EQ(t.FrameOf("until"), 50u);
  EXPECT_EQ(t.FrameOf("end"), 50u);  // end-of-frame of the same frame
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(EngineTest, ScaledSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  Time::SetTimeScale(0);
  bool scaledDone = false, realDone = false;
  // A lambda coroutine reads its captures from the lambda object, not from its own frame. Keeping
  // the lambda in a named variable keeps them valid while the routine is suspended.
  auto scaled = [&]() -> Routine {
    co_await Wait::Seconds(0.1);
    scaledDone = true;
  };
  auto real = [&]() -> Routine {
    co_await Wait::RealSeconds(0.1);
    realDone = true;
  };
  host->StartRoutine(scaled());
  host->StartRoutine(real());
  // Twenty frames are a third of a second, well over 0.1 s, so just the stopped time scale can
  // hold back the first routine.
  engine().Run(20);
  EXPECT_FALSE(scaledDone);
  EXPECT_TRUE(realDone);
}

TEST_F(EngineTest, NestedRoutineIsAwaited) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  Trace t;
  host->StartRoutine(Outer(t));
  EXPECT_EQ(t.FrameOf("inner-start"), 0u);
  engine().Run(2);
  EXPECT_EQ(t.FrameOf("inner-end"), 2u);
  engine().Run(1);
  // Leaves open whether the outer routine resumes in the frame the inner one ends or in the one
  // after.
  EXPECT_GE(t.FrameOf("outer-end"), 2u);
}

TEST_F(EngineTest, RoutinesDieWithTheirOwner) {
  GameObject* go = GameObject::Create("h");
  auto* host = go->AddComponent<Host>();
  int a = 0, b = 0;
  RoutineHandle ha = host->StartRoutine(Forever(a));
  engine().Run(3);
  // One pass ran when the routine started, then one in each of three frames.
  EXPECT_EQ(a, 4);
  go->SetActive(false);  // deactivation stops them
  engine().Run(3);
  EXPECT_EQ(a, 4);
  EXPECT_FALSE(ha.IsRunning());

  go->SetActive(true);
  RoutineHandle hb = host->StartRoutine(Forever(b));
  // Destruction is put off to the end of the frame, so the routine still ticks once more.
  engine::Destroy(go);
  engine().Run(2);
  EXPECT_FALSE(hb.IsRunning());
  EXPECT_EQ(b, 2);  // one synchronous pass and the frame of the destruction
}

TEST_F(EngineTest, RoutineStoppedByHandleAndRefusedOnInactiveOwner) {
  GameObject* go = GameObject::Create("h");
  auto* host = go->AddComponent<Host>();
  int ticks = 0;
  RoutineHandle h = host->StartRoutine(Forever(ticks));
  host->StopRoutine(h);
  engine().Run(2);
  // Just the synchronous pass at the start was counted.
  EXPECT_EQ(ticks, 1);

  go->SetActive(false);
  // Swallows the log output of the refused start. The previous sink is put back afterwards.
  auto sink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  EXPECT_FALSE(host->StartRoutine(Forever(ticks)).IsRunning());
  engine::Log::SetSink(sink);
}

TEST_F(EngineTest, RoutineWaitsForARequest) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  auto request = std::make_shared<Request>();
  bool finished = false;
  host->StartRoutine(AwaitRequest(request, finished));
  engine().Run(5);
  EXPECT_FALSE(finished);
  request->done = true;
  engine().Run(1);
  EXPECT_TRUE(finished);
}

TEST_F(EngineTest, DelayedCallsRunOnceRepeatOrCancel) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  int once = 0, repeat = 0, cancelled = 0;
  host->Invoke("once", 0.1f, [&] { ++once; });
  host->InvokeRepeating("tick", 0.0f, 0.1f, [&] { ++repeat; });
  host->Invoke("never", 0.05f, [&] { ++cancelled; });
  EXPECT_TRUE(host->IsInvoking("never"));
  // Cancelled before any frame runs, so its callback must not fire even though its delay falls
  // within the run below.
  host->CancelInvoke("never");
  EXPECT_FALSE(host->IsInvoking("never"));

  engine().Run(31);  // a little over half a second
  EXPECT_EQ(once, 1);
  // Calls fall at 0, 0.1, 0.2, 0.3, 0.4 and 0.5 s, which makes six. The extra frame in the run
  // lets the one at 0.5 s through.
  EXPECT_EQ(repeat, 6);
  EXPECT_EQ(cancelled, 0);
  EXPECT_TRUE(host->IsInvoking("tick"));
  // Without a name it cancels every pending call, including the repeating one.
  host->CancelInvoke();
  engine().Run(20);
  EXPECT_EQ(repeat, 6);
}

TEST_F(EngineTest, HttpCompletionsArriveThroughTheFrameLoop) {
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  // Port 1 on loopback refuses at once: the request fails, and the failure is a completion too.
  auto request = engine::Http::Get("http://127.0.0.1:1/", std::chrono::milliseconds(2000));
  bool finished = false;
  host->StartRoutine(AwaitRequest(request, finished));
  // The limit of 600 frames makes a lost completion fail the check below instead of looping for
  // ever.
  for (int i = 0; i < 600 && !finished; ++i) engine().Step();
  EXPECT_TRUE(finished);
  EXPECT_FALSE(request->Result().transportOk);
}
