/*
 * Queues scripted touches, keys, text and wheel turns in Input and checks what a component sees of
 * them frame by frame. A recorder component turns the touches of each Update into short strings,
 * which the tests compare with the expected sequence. The queue hands out one phase per finger and
 * one change per key in a frame, while text and wheel movement pushed together are merged. Input
 * is reached through static calls, so one test also checks that a new engine begins with none of
 * the old state.
 */
#include "engine/input/Input.h"

#include <gmock/gmock.h>

#include "EngineFixture.h"

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vec2;
using enginetest::EngineTest;

namespace {
// Writes what it sees each Update: "<finger>:<phase>@x,y" per touch, and "back" for Escape.
class TouchRecorder : public engine::Component {
 public:
  std::vector<std::string> seen;
  std::vector<float> deltaTimes;

 protected:
  void Update() override {
    // Indexed by the numeric value of the phase, so the order must match TouchPhase.
    static const char* kPhases[] = {"began", "moved", "stationary", "ended", "cancelled"};
    for (const auto& t : Input::touches()) {
      seen.push_back(std::to_string(t.fingerId) + ":" + kPhases[static_cast<int>(t.phase)] + "@" +
                     std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y)));
      // Gets an entry per touch but none for "back", so it lines up with the list of strings only
      // while Escape is not pressed.
      deltaTimes.push_back(t.deltaTime);
    }
    if (Input::GetKeyDown(KeyCode::Escape)) seen.push_back("back");
  }
};

class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Created before any input is queued, so the step below uses up its start and the tests see
    // events from their first frame on.
    recorder = engine::GameObject::Create("recorder")->AddComponent<TouchRecorder>();
    engine().Step();  // the recorder starts
  }
  TouchRecorder* recorder = nullptr;
};
}  // namespace

TEST_F(InputTest, AScriptedDragReachesComponentsOnePhasePerFrame) {
  // Two moves split the 200 units into steps of 100. With the begin and the end that makes four
  // frames; the fifth shows that the touch is gone and the queue empty.
  Input::PushDrag(0, {100, 200}, {300, 200}, 2);
  engine().Run(5);
  EXPECT_THAT(recorder->seen, ::testing::ElementsAre("0:began@100,200", "0:moved@200,200", "0:moved@300,200",
                                                     "0:ended@300,200"));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::pendingCount(), 0u);
}

TEST_F(InputTest, AHeldFingerIsStationaryAndCarriesTheFrameTime) {
  Input::PushTouch(3, TouchPhase::Began, {50, 60});
  // The position of a stationary event is not used: the finger stays at (50, 60), not at the
  // origin.
  Input::PushTouch(3, TouchPhase::Stationary, {});
  Input::PushTouch(3, TouchPhase::Moved, {55, 60});
  // The fourth frame has no event left, yet a finger that is still down is reported as stationary
  // where it last was.
  engine().Run(4);
  EXPECT_THAT(recorder->seen, ::testing::ElementsAre("3:began@50,60", "3:stationary@50,60", "3:moved@55,60",
                                                     "3:stationary@55,60"));
  EXPECT_FLOAT_EQ(recorder->deltaTimes.back(), 1.0f / 60);
  // The movement of 5 belonged to the frame before; a frame without a move resets it to zero.
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 0);
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerIsSeen) {
  Input::PushTouch(0, TouchPhase::Began, {10, 10});
  Input::PushTouch(1, TouchPhase::Began, {20, 20});
  engine().Step();
  // Finger 1 was ignored when it began, so its move is dropped too and does not hold back the end
  // of finger 0.
  Input::PushTouch(1, TouchPhase::Moved, {25, 25});
  Input::PushTouch(0, TouchPhase::Ended, {10, 10});
  engine().Step();
  Input::PushTouch(2, TouchPhase::Began, {30, 30});  // after the first lifted, a new finger counts
  engine().Step();
  EXPECT_THAT(recorder->seen, ::testing::ElementsAre("0:began@10,10", "0:ended@10,10", "2:began@30,30"));
}

TEST_F(InputTest, WithMultiTouchOnEveryFingerIsSeen) {
  Input::SetMultiTouchEnabled(true);
  Input::PushTouch(0, TouchPhase::Began, {10, 10});
  Input::PushTouch(1, TouchPhase::Began, {20, 20});
  // One step is enough for both: different fingers do not wait for each other.
  engine().Step();
  EXPECT_THAT(recorder->seen, ::testing::ElementsAre("0:began@10,10", "1:began@20,20"));
}

TEST_F(InputTest, TheBackKeyWentDownForExactlyOneFrame) {
  Input::PushKey(KeyCode::Escape, true);
  engine().Step();
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  // The key is still held here but adds no second "back", since only the first frame counts as
  // going down.
  engine().Step();
  Input::PushKey(KeyCode::Escape, false);
  Input::PushKey(KeyCode::Escape, true);  // a second press waits a frame after the release
  engine().Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  // Takes the press held back by the release, which gives the second "back".
  engine().Step();
  EXPECT_THAT(recorder->seen, ::testing::ElementsAre("back", "back"));
}

TEST_F(InputTest, StrayEventsAndBadIndicesChangeNothing) {
  Input::PushTouch(7, TouchPhase::Moved, {1, 1});
  Input::PushTouch(7, TouchPhase::Ended, {1, 1});
  // Two steps, so that the end would show even if it were only taken a frame after the move.
  engine().Step();
  engine().Step();
  EXPECT_TRUE(recorder->seen.empty());
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);  // logged, default touch
}

TEST_F(InputTest, ANewEngineStartsWithoutInput) {
  Input::PushTouch(0, TouchPhase::Began, {1, 1});
  Input::PushKey(KeyCode::Escape, true);
  engine().Step();
  // Reset first, so that the old engine is gone before the new one is built; a plain assignment
  // would build the new one while the old one still exists.
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::multiTouchEnabled());
}

TEST_F(InputTest, TypedTextAndTheWheelAreTheFramesAllOfThem) {
  Input::PushText("ab");
  Input::PushText("\xC3\xA9");
  Input::PushScroll({10, 20}, {0, 48});
  Input::PushScroll({30, 40}, {0, -96});
  // The texts are joined in the order pushed and the wheel turns added up, 48 - 96 = -48, while
  // the position is that of the last turn.
  engine().Step();
  EXPECT_EQ(Input::inputString(), "ab\xC3\xA9");
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, -48}));
  EXPECT_EQ(Input::mouseScrollPosition(), (Vec2{30, 40}));
  // Text and wheel movement last for one frame only.
  engine().Step();
  EXPECT_EQ(Input::inputString(), "");
  EXPECT_EQ(Input::mouseScrollDelta(), Vec2{});
}
