#pragma once
#include <functional>
#include <map>
#include <memory>

#include "board/fakes/FakeCover.h"
#include "board/fakes/FakeTileNode.h"
#include "board/seams/IBubble.h"

namespace qb::testing {

// A bubble view that records its calls and keeps its cell, tag, type and covers. Its death pays
// the ball's score (BubbleScore) to the argument's play layer when that is a FakeGameLayer.
class FakeBubble : public FakeTileNode, public IBubble {
 public:
  FakeBubble(BallType type, const IntCoord& cell) : type(type), cell(cell) {}

  using FakeTileNode::Die;
  void Die(const Argument& argument) override;
  ICover* AddCover(Property p, int32_t branch) override;
  void Dye(BallType color) override;
  ICover* GetAnyCover(std::span<const Property> ps) override;
  using IBubble::GetAnyCover;
  BallType GetBallColor() const override { return ballColor; }
  ICover* GetCover(Property p) override;
  BallType GetTypeId() const override { return type; }
  ICover* RemoveCover(Property p, const CoverHandler& handler) override;
  void RemoveCoverFromParent(Property p, const CoverHandler& handler) override;
  void RemoveFromParent() override;
  void SetCover(const Argument& argument) override;
  void SetCover(Property p, int32_t branch) override;
  void SetLocation(const IntCoord& c) override { cell = c; }
  // The node's tag follows, so that node lookups see a detached bubble.
  void SetTag(int32_t t) override;
  void SetTypeId(BallType t) override;

  FakeCover* Cover(Property p) { return static_cast<FakeCover*>(GetCover(p)); }

  BallType type;
  IntCoord cell;
  int32_t tag = 0;
  BallType ballColor = BallType::eNull;
  bool removed = false;
  // The play layer's lookup by cell, told of every new tag.
  std::function<void(FakeBubble&, int32_t oldTag)> onTagChanged;
  std::map<Property, std::unique_ptr<FakeCover>> covers;
  // Covers taken off the bubble stay alive here, so pointers handed out remain valid.
  std::vector<std::unique_ptr<FakeCover>> detached;
};

}  // namespace qb::testing
