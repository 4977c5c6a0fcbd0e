#pragma once
#include <string>
#include <vector>

#include "board/seams/ITileNode.h"
#include "scene/CCNode.h"

namespace qb::testing {

// The scene node of a fake piece, leading back to the piece.
class FakePieceNode : public CCNode {
 public:
  ITileNode* piece = nullptr;
};

// A piece view that records the protocol calls it gets ("Show", "Die 2" with the argument's
// cause...) and keeps the last argument. It has no scene node unless it is given one.
class FakeTileNode : public virtual ITileNode {
 public:
  FakeTileNode() = default;
  FakeTileNode(const FakeTileNode&) = delete;
  FakeTileNode& operator=(const FakeTileNode&) = delete;
  ~FakeTileNode() override;

  engine::Handle<CCNode> Node() const override { return node; }
  // Gives the piece a scene node under `parent` (a root object without one), so that records
  // can hold it and actions run on it; needs a running engine.
  void AttachNode(CCNode* parent);
  void Show(const Argument& argument) override { Record("Show", argument); }
  void Stand() override { calls.emplace_back("Stand"); }
  void Active(const Argument& argument) override { Record("Active", argument); }
  void Negative(const Argument& argument) override { Record("Negative", argument); }
  void Hit(const Argument& argument) override { Record("Hit", argument); }
  void Trans(const Argument& argument) override { Record("Trans", argument); }
  void Spin(const Argument& argument) override { Record("Spin", argument); }
  bool IsDied() const override { return died; }
  // Marks the piece died; the callback is not called (a test reports stages through it).
  void Die(const Argument& argument) override;
  // Places the scene node too, when there is one.
  void SetPosition(engine::Vec2 p) override;
  void SetVisible(bool value) override { visible = value; }
  void SetOpacity(float value) override { opacity = value; }
  int32_t GetSortingOrder() const override { return sortingOrder; }
  void SetSortingOrder(int32_t order) override { sortingOrder = order; }
  // Also stops the node's actions, as the play scene's pieces do.
  void StopAllAction() override;

  bool Called(std::string_view call) const;

  std::vector<std::string> calls;
  Argument lastArgument;
  bool died = false;
  engine::Vec2 position{};
  bool visible = true;
  float opacity = 255;
  int32_t sortingOrder = 0;
  engine::Handle<FakePieceNode> node;
  // Like a piece without art: every call carrying a callback reports stage 1, then 0, at once.
  bool reportAtOnce = false;

 protected:
  void Record(std::string call, const Argument& argument);
};

}  // namespace qb::testing
