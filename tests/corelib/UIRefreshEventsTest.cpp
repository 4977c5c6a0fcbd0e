#include <gtest/gtest.h>

#include <stdexcept>

#include "WindowFixture.h"
#include "corelib/window/UI_AutoUnregisterRefreshEvent.h"
#include "corelib/window/UI_Base.h"

namespace corelibtest {
namespace {

using engine::GameObject;
using Calls = std::vector<std::string>;

// The bus as the game reaches it, through the window manager.
class UIRefreshEventsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Start();
    LoadScene("s");
  }
  // Subscribes a listener that notes "<label>:<parameter>".
  void Listen(GameObject* object, const std::string& label, const std::string& group = "G") {
    manager->RegisterRefreshEvent(
        object, [this, label](const std::string& p) { calls.push_back(label + ":" + p); }, group);
  }
  size_t Subscribers(const std::string& group = "G") const { return manager->refreshEvents().SubscriberCount(group); }
  Calls calls;
};

TEST_F(UIRefreshEventsTest, ADestroyedSubscriberIsSkippedAndPruned) {
  // given two objects subscribed to G, the first destroyed without unsubscribing (it never woke,
  // so its helper's destruction hook does not run)
  GameObject* first = GameObject::Create("first");
  first->SetActive(false);
  GameObject* second = GameObject::Create("second");
  Listen(first, "1");
  Listen(second, "2");
  engine::DestroyImmediate(first);
  ASSERT_EQ(Subscribers(), 2u);

  // when G is broadcast
  manager->InvokeRefreshEvent("x", "G");

  // then only the second ran, and G keeps one subscriber
  EXPECT_EQ(calls, Calls{"2:x"});
  EXPECT_EQ(Subscribers(), 1u);
}

TEST_F(UIRefreshEventsTest, PlainSubscribersUnsubscribeWhenDestroyedAndElementsNeedNoHelper) {
  GameObject* plain = GameObject::Create("plain");
  GameObject* element = GameObject::Create("element");
  element->AddComponent<qb::UI_Base>();
  Listen(plain, "p", "G");
  Listen(plain, "p", "H");
  Listen(element, "e", "G");
  EXPECT_EQ(plain->GetComponents<qb::UI_AutoUnregisterRefreshEvent>().size(), 1u);
  EXPECT_EQ(element->GetComponent<qb::UI_AutoUnregisterRefreshEvent>(), nullptr);

  engine::DestroyImmediate(plain);
  EXPECT_EQ(Subscribers("G"), 1u);
  EXPECT_EQ(Subscribers("H"), 0u);
  engine::DestroyImmediate(element);
  EXPECT_EQ(Subscribers("G"), 0u);
}

TEST_F(UIRefreshEventsTest, TwiceRegisteredRunsTwiceAndARemovedGroupIsSilent) {
  GameObject* object = GameObject::Create("o");
  Listen(object, "a");
  Listen(object, "a");
  manager->InvokeRefreshEvent("", "G");
  manager->InvokeRefreshEvent("", "nobody");
  EXPECT_EQ(calls, (Calls{"a:", "a:"}));

  manager->UnRegisterRefreshEvent(std::string("G"));
  manager->InvokeRefreshEvent("", "G");
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(UIRefreshEventsTest, AThrowingListenerSkipsTheRestOfItsObjectOnly) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Listen(a, "a1");
  manager->RegisterRefreshEvent(
      a, [](const std::string&) { throw std::runtime_error("boom"); }, "G");
  Listen(a, "a3");
  Listen(b, "b1");

  manager->InvokeRefreshEvent("p", "G");

  EXPECT_EQ(calls, (Calls{"a1:p", "b1:p"}));
  EXPECT_EQ(CountLines("W zu***** UI_Manager InvokeRefreshEvent error boom"), 1);
}

TEST_F(UIRefreshEventsTest, ListenersMayChangeTheGroupTheyAreCalledFrom) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* late = GameObject::Create("late");
  // a's listener drops b and subscribes a newcomer; b is not called, the newcomer from the next
  // broadcast on
  manager->RegisterRefreshEvent(
      a,
      [&](const std::string& p) {
        calls.push_back("a:" + p);
        manager->UnRegisterRefreshEvent(b);
        Listen(late, "late");
      },
      "G");
  Listen(b, "b");

  manager->InvokeRefreshEvent("1", "G");
  EXPECT_EQ(calls, Calls{"a:1"});
  calls.clear();
  manager->UnRegisterRefreshEvent(a);
  manager->InvokeRefreshEvent("2", "G");
  EXPECT_EQ(calls, Calls{"late:2"});
}

}  // namespace
}  // namespace corelibtest
