/*
 * Checks how a director drives a timeline: clip weights, local time, binding, the end of play,
 * wrap modes and pausing. Probe assets stand in for real tracks and clips, and keep pointers to
 * the nodes the graph creates from them, so a test can read what each node was given. The fixture
 * builds one track with one clip. That clip runs from 0.5 to 1.5 s and fades in over its first
 * half second.
 */
#include "engine/timeline/PlayableDirector.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Time.h"

namespace {

// Records what its node was evaluated with.
struct Probe : engine::PlayableBehaviour {
  // The starting values of -1, null and 0 let a test tell a node that was never evaluated from one
  // evaluated at time 0.
  explicit Probe(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
  void ProcessFrame(engine::Playable& node, const engine::FrameData&, engine::Object* bound) override {
    lastTime = node.GetTime();
    lastBound = bound;
    ++frames;
  }
  void OnGraphStop(engine::Playable&) override { log->push_back(name + ".stop"); }
  std::vector<std::string>* log;
  std::string name;
  double lastTime = -1;
  engine::Object* lastBound = nullptr;
  int frames = 0;
};

struct ProbeClip : engine::PlayableAsset {
  explicit ProbeClip(std::vector<std::string>* log) : log(log) {}
  // The pointer is taken before the behaviour is moved into the graph. It does not own the probe,
  // so it may be read only while the graph keeps that node.
  engine::Playable& CreatePlayable(engine::PlayableGraph& graph, engine::GameObject*) override {
    auto behaviour = std::make_unique<Probe>(log, "clip");
    made = behaviour.get();
    return graph.Create(std::move(behaviour));
  }
  std::vector<std::string>* log;
  Probe* made = nullptr;
};

// Keeps its mixer node so a test can read the input weights.
struct ProbeTrack : engine::TrackAsset {
  // The mixer has no behaviour of its own, only one input per clip, whose weight the test reads.
  engine::Playable& CreateTrackMixer(engine::PlayableGraph& graph, engine::GameObject*, int inputCount) override {
    mixer = &graph.Create(nullptr, inputCount);
    return *mixer;
  }
  engine::Playable* mixer = nullptr;
};

class PlayableDirectorTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    owner = engine::GameObject::Create("director");
    director = owner->AddComponent<engine::PlayableDirector>();
    timeline = std::make_shared<engine::TimelineAsset>();
    track = timeline->CreateTrack<ProbeTrack>("probe");
    clip = std::make_shared<ProbeClip>(&log);
    engine::TimelineClip c;
    c.start = 0.5;
    c.duration = 1;
    c.blendInDuration = 0.5;
    c.asset = clip;
    track->AddClip(c);
    // Binds the track to the director's own object, which the probe should then receive as its
    // bound object.
    director->SetGenericBinding(track, owner);
  }
  engine::GameObject* owner = nullptr;
  engine::PlayableDirector* director = nullptr;
  std::shared_ptr<engine::TimelineAsset> timeline;
  ProbeTrack* track = nullptr;
  std::shared_ptr<ProbeClip> clip;
};

}  // namespace

TEST_F(PlayableDirectorTest, ClipsGetTheirWeightLocalTimeAndBinding) {
  director->SetPlayableAsset(timeline);
  EXPECT_DOUBLE_EQ(director->duration(), 1.5);
  struct Case {
    double time;
    float weight;
  };
  // The four times fall before the clip, halfway through its fade, after the fade and past its
  // end. At 0.75 the weight is (0.75 - 0.5) / 0.5 = 0.5.
  for (Case c : {Case{0.25, 0}, {0.75, 0.5f}, {1.25, 1}, {1.75, 0}}) {
    director->SetTime(c.time);
    director->Evaluate();
    EXPECT_FLOAT_EQ(track->mixer->GetInputWeight(0), c.weight) << c.time;
    EXPECT_EQ(track->mixer->GetTime(), c.time);
  }
  EXPECT_EQ(clip->made->frames, 2);  // only while its weight is above 0
  // The last evaluation with weight was at 1.25, which is 1.25 - 0.5 = 0.75 in the clip's own
  // time.
  EXPECT_DOUBLE_EQ(clip->made->lastTime, 0.75);
  EXPECT_EQ(clip->made->lastBound, owner);
}

TEST_F(PlayableDirectorTest, PlaysToTheEndStopsOnceAndEndsTheGraph) {
  int stops = 0;
  director->stopped().Add([&](engine::PlayableDirector*) { ++stops; });
  director->Play(timeline);
  EXPECT_EQ(director->state(), engine::PlayableDirector::State::Playing);
  // Sixty frames make one second, still short of the 1.5 s end, which falls within the next sixty.
  engine_->Run(60);
  EXPECT_NEAR(director->time(), 1.0, 1e-4);
  engine_->Run(60);
  EXPECT_EQ(director->state(), engine::PlayableDirector::State::Stopped);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"clip.stop"}));
  EXPECT_EQ(director->time(), 0);
}

TEST_F(PlayableDirectorTest, LoopsHoldsAndRunsOnUnscaledTime) {
  director->SetExtrapolationMode(engine::PlayableDirector::WrapMode::Loop);
  director->Play(timeline);
  engine_->Run(120);  // two seconds of a 1.5 s timeline
  // Two seconds wrap once: 2 - 1.5 = 0.5.
  EXPECT_NEAR(director->time(), 0.5, 1e-3);
  director->SetExtrapolationMode(engine::PlayableDirector::WrapMode::Hold);
  director->SetTimeUpdateMode(engine::PlayableDirector::TimeUpdateMode::UnscaledGameTime);
  // With scaled time frozen, only the unscaled clock can carry the playhead from 0.5 to the end.
  // Hold then keeps it at 1.5 with the state still Playing.
  engine::Time::SetTimeScale(0);
  engine_->Run(120);
  EXPECT_DOUBLE_EQ(director->time(), 1.5);
  EXPECT_EQ(director->state(), engine::PlayableDirector::State::Playing);
  // The scale is global, so it goes back to 1 before the rest runs.
  engine::Time::SetTimeScale(1);
  director->Pause();
  double paused = director->time();
  engine_->Run(10);
  EXPECT_EQ(director->time(), paused);
}
