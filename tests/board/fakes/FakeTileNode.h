#pragma once
#include <string>
#include <vector>

#include "board/ITileNode.h"

namespace qb::testing {

// A piece view that records the protocol calls it gets ("Show", "Die 2" with the argument's
// cause...) and keeps the last argument; it has a scene node only when a test gives it one.
class FakeTileNode : public virtual ITileNode {
 public:
  engine::Handle<CCNode> Node() const override { return node; }
  void Show(const Argument& argument) override { Record("Show", argument); }
  void Stand() override { calls.emplace_back("Stand"); }
  void Active(const Argument& argument) override { Record("Active", argument); }
  void Negative(const Argument& argument) override { Record("Negative", argument); }
  void Trans(const Argument& argument) override { Record("Trans", argument); }
  void Spin(const Argument& argument) override { Record("Spin", argument); }
  bool IsDied() const override { return died; }
  // Marks the piece died; the callback is not called (a test reports stages through it).
  void Die(const Argument& argument) override;
  // Places the scene node too, when there is one.
  void SetPosition(const engine::Vec2& p) override;
  void SetVisible(bool value) override { visible = value; }
  void SetOpacity(float value) override { opacity = value; }
  int32_t GetSortingOrder() const override { return sortingOrder; }
  void SetSortingOrder(int32_t order) override { sortingOrder = order; }
  // Stops the scene node's actions too, when there is one.
  void StopAllAction() override;

  bool Called(std::string_view call) const;

  std::vector<std::string> calls;
  Argument lastArgument;
  bool died = false;
  engine::Vec2 position{};
  bool visible = true;
  float opacity = 255;
  int32_t sortingOrder = 0;
  engine::Handle<CCNode> node;
  // Like a piece without art: every call carrying a callback reports stage 1, then 0, at once.
  bool reportAtOnce = false;

 protected:
  void Record(std::string call, const Argument& argument);
};

}  // namespace qb::testing
