#pragma once
#include "board/seams/ITileNode.h"
#include "scene/CCNode.h"

namespace qb {

// The base of the headless piece views: a real scene node (records hold it and the runners
// animate it with actions) with no art. Every protocol call that carries a callback reports
// both stages at once, 1 then 0, as a piece without an animation does; a death removes the
// node once it has reported.
class HeadlessTileNode : public CCNode, public virtual ITileNode {
 public:
  engine::Handle<CCNode> Node() const override { return const_cast<HeadlessTileNode*>(this); }

  void Show(const Argument& argument) override { Report(argument); }
  void Stand() override {}
  void Active(const Argument& argument) override { Report(argument); }
  void Negative(const Argument& argument) override { Report(argument); }
  void Trans(const Argument& argument) override { Report(argument); }
  void Spin(const Argument& argument) override { Report(argument); }
  bool IsDied() const override { return died_; }
  void Die(const Argument& argument) override;
  using ITileNode::Active;
  using ITileNode::Die;
  using ITileNode::Negative;
  using ITileNode::Show;
  using ITileNode::Spin;
  using ITileNode::Trans;

  void SetPosition(engine::Vec2 position) override { CCNode::SetPosition(position); }
  void SetVisible(bool visible) override { CCNode::SetVisible(visible); }
  void SetOpacity(float opacity) override { CCNode::SetOpacity(static_cast<int32_t>(opacity)); }
  int32_t GetSortingOrder() const override { return CCNode::GetSortingOrder(); }
  void SetSortingOrder(int32_t order) override { CCNode::SetSortingOrder(order); }
  void StopAllAction() override { CCNode::StopAllAction(); }

 protected:
  // What a kind does when it dies, before the stages are reported (scores, cell lookups).
  virtual void OnDie(const Argument&) {}
  static void Report(const Argument& argument);

 private:
  bool died_ = false;
};

}  // namespace qb
