#pragma once
#include <string>
#include <vector>

#include "board/ITileNode.h"

namespace qb::testing {

// A piece view that records the protocol calls it gets ("Show", "Die 2" with the argument's
// cause...) and keeps the last argument; it has no scene node.
class FakeTileNode : public virtual ITileNode {
 public:
  engine::Handle<CCNode> Node() const override { return {}; }
  void Show(const Argument& argument) override { Record("Show", argument); }
  void Stand() override { calls.emplace_back("Stand"); }
  void Active(const Argument& argument) override { Record("Active", argument); }
  void Negative(const Argument& argument) override { Record("Negative", argument); }
  void Trans(const Argument& argument) override { Record("Trans", argument); }
  void Spin(const Argument& argument) override { Record("Spin", argument); }
  bool IsDied() const override { return died; }
  // Marks the piece died; the callback is not called (a test reports stages through it).
  void Die(const Argument& argument) override;
  void SetPosition(const engine::Vec2& p) override { position = p; }
  void SetVisible(bool value) override { visible = value; }
  void SetOpacity(float value) override { opacity = value; }
  int32_t GetSortingOrder() const override { return sortingOrder; }
  void SetSortingOrder(int32_t order) override { sortingOrder = order; }
  void StopAllAction() override { calls.emplace_back("StopAllAction"); }

  bool Called(std::string_view call) const;

  std::vector<std::string> calls;
  Argument lastArgument;
  bool died = false;
  engine::Vec2 position{};
  bool visible = true;
  float opacity = 255;
  int32_t sortingOrder = 0;

 protected:
  void Record(std::string call, const Argument& argument);
};

}  // namespace qb::testing
