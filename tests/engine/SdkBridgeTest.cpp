/*
 * Checks how SdkBridge takes a backend, queues messages addressed to objects by name and delivers
 * them during an engine step. A test installs a fake backend, creates its receivers, posts, steps
 * the engine and then reads what an Inbox collected. The bridge's state is static, so the fixture
 * resets it around each test.
 */
#include "engine/sdk/SdkBridge.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

#include "FakeSdkBackend.h"
#include "SdkFixture.h"

using engine::SdkBridge;
using enginetest::Inbox;
using ::testing::ElementsAre;

namespace {
class SdkBridgeTest : public enginetest::SdkTest {};

// Stands in for a faulty receiver; its exception text is what the test later looks for in the log.
class Throwing : public engine::Component, public engine::MessageReceiver {
 public:
  void OnMessage(std::string_view, std::string_view) override { throw std::runtime_error("bad handler"); }
};
}  // namespace

TEST_F(SdkBridgeTest, BindingWithoutAnSdkFailsAndWithOneGivesIt) {
  EXPECT_THROW(SdkBridge::Bind(), std::runtime_error);
  auto fake = std::make_unique<enginetest::FakeSdkBackend>();
  // Taken before the move, which leaves the unique_ptr null.
  auto* raw = fake.get();
  SdkBridge::Install(std::move(fake));
  EXPECT_EQ(&SdkBridge::Bind(), raw);
}

TEST_F(SdkBridgeTest, MessagesFromAnyThreadArriveNextFrameInOrderOnTheMainThread) {
  SdkBridge::Install(std::make_unique<enginetest::FakeSdkBackend>());
  Inbox* inbox = MakeListener();
  std::thread platform([] {
    for (int i = 0; i < 100; ++i) SdkBridge::Post("VantSdkListener", "tick", std::to_string(i));
  });
  // Joining first means all 100 messages are already posted, so the empty inbox below cannot be a
  // matter of timing.
  platform.join();
  EXPECT_TRUE(inbox->got.empty()) << "nothing is delivered outside the frame";
  engine().Step();
  ASSERT_EQ(inbox->got.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(inbox->got[static_cast<size_t>(i)], "tick " + std::to_string(i));
}

TEST_F(SdkBridgeTest, AMessagePostedWhileDeliveringWaitsForTheNextFrame) {
  SdkBridge::Install(std::make_unique<enginetest::FakeSdkBackend>());
  Inbox* inbox = MakeListener();
  // A receiver that answers "a" from inside the delivery.
  struct Answer : engine::Component, engine::MessageReceiver {
    void OnMessage(std::string_view message, std::string_view) override {
      if (message == "a") SdkBridge::Post("VantSdkListener", "b", "2");
    }
  };
  // Shares the inbox's object, so both receive "a". The reply must miss the frame that delivers
  // "a", and the empty third entry shows that nothing is delivered twice.
  inbox->gameObject()->AddComponent<Answer>();
  SdkBridge::Post("VantSdkListener", "a", "1");
  EXPECT_THAT(Frames(inbox, 3), ElementsAre("a 1", "b 2", ""));
}

TEST_F(SdkBridgeTest, MissingObjectsAndThrowingReceiversDoNotStopTheQueue) {
  SdkBridge::Install(std::make_unique<enginetest::FakeSdkBackend>());
  engine::GameObject::Create("Broken")->AddComponent<Throwing>();
  Inbox* inbox = MakeListener();
  SdkBridge::Post("Nobody", "lost", "");
  SdkBridge::Post("Broken", "boom", "");
  // Posted last, so its arrival proves that the queue went on after both failures.
  SdkBridge::Post("VantSdkListener", "kept", "x");
  engine().Step();
  EXPECT_THAT(inbox->got, ElementsAre("kept x"));
  EXPECT_TRUE(Logged("missing object \"Nobody\""));
  EXPECT_TRUE(Logged("bad handler"));
  EXPECT_EQ(SdkBridge::PendingCount(), 0u);
}

TEST_F(SdkBridgeTest, TheSdkTicksOnceAFrameAndAReplacedSdkIsTheOnlyOneThatTicks) {
  auto first = std::make_unique<enginetest::FakeSdkBackend>();
  auto* firstRaw = first.get();
  SdkBridge::Install(std::move(first));
  engine().Run(3);
  EXPECT_EQ(firstRaw->ticks, 3);
  auto second = std::make_unique<enginetest::FakeSdkBackend>();
  auto* secondRaw = second.get();
  // The bridge owns the first backend and may destroy it here, so firstRaw is not read from now
  // on.
  SdkBridge::Install(std::move(second));
  engine().Run(2);
  EXPECT_EQ(secondRaw->ticks, 2);
}
