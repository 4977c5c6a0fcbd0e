/*
 * Checks the message bridge, which runs the callbacks registered under a name and passes back one
 * answer. Arguments and results travel as std::any, so both sides must agree on the exact type.
 */
#include <gtest/gtest.h>

#include "corelib/ext/RuntimeEditorMessageBridge.h"

namespace corelibtest {
namespace {

using Bridge = qb::RuntimeEditorMessageBridge;

class RuntimeEditorMessageBridgeTest : public ::testing::Test {
 protected:
  // The registry is static and outlives a test. The callbacks capture locals by reference, so they
  // must not remain after it.
  void TearDown() override { Bridge::UnRegisterAllMessageCallback(); }
};

TEST_F(RuntimeEditorMessageBridgeTest, EveryCallbackRunsAndTheLastAnswers) {
  std::vector<int> calls;
  Bridge::RegisterMessageCallback("m", [&](const Bridge::Args& args) {
    calls.push_back(std::any_cast<int>(args.at(0)));
    return std::any(1);
  });
  // The returned value identifies this one registration and is needed to remove it without
  // touching the other.
  auto second = Bridge::RegisterMessageCallback("m", [&](const Bridge::Args& args) {
    calls.push_back(std::any_cast<int>(args.at(0)) * 10);
    return std::any(2);
  });

  EXPECT_EQ(std::any_cast<int>(Bridge::InvokeCallbackByMessage("m", {std::any(3)})), 2);
  EXPECT_EQ(calls, (std::vector<int>{3, 30}));

  // Removing the second callback leaves the first to answer, so the result falls back from 2 to 1.
  // Removing under an unknown name does nothing.
  Bridge::UnRegisterMessageCallback("m", second);
  Bridge::UnRegisterMessageCallback("unknown", second);
  EXPECT_EQ(std::any_cast<int>(Bridge::InvokeCallbackByMessage("m", {std::any(4)})), 1);
  EXPECT_FALSE(Bridge::InvokeCallbackByMessage("unknown", {}).has_value());
}

}  // namespace
}  // namespace corelibtest
