#pragma once
#include <utility>
#include <vector>

#include "board/seams/IBubble.h"
#include "play/standin/HeadlessTileNode.h"

namespace qb {

class HeadlessCover;
class HeadlessGameLayer;

// A bubble view without art: its kind, cell and covers (child nodes, in attachment order). Its
// death pays the ball's score by cause and its fall the drop score, both to its play layer.
class HeadlessBubble : public HeadlessTileNode, public IBubble {
 public:
  // A new node with the ball; its covers are added separately.
  static HeadlessBubble* Create(HeadlessGameLayer* layer, BallType type, const IntCoord& cell = IntCoord::NPOS);

  ICover* AddCover(Property p, int32_t branch) override;
  void Dye(BallType) override {}
  ICover* GetAnyCover(std::span<const Property> ps) override;
  using IBubble::GetAnyCover;
  // The coloured kinds' colour: mirrors, single-colour boxes, dye cannons and pitchers.
  BallType GetBallColor() const override;
  ICover* GetCover(Property p) override;
  BallType GetTypeId() const override { return type_; }
  ICover* RemoveCover(Property p, const CoverHandler& handler) override;
  void RemoveCoverFromParent(Property p, const CoverHandler& handler) override;
  // Leaves cell lookups at once; the node goes at the end of the frame.
  void RemoveFromParent() override;
  void SetCover(const Argument& argument) override { SetCover(argument.property, argument.branch); }
  void SetCover(Property p, int32_t branch) override;
  void SetLocation(const IntCoord& cell) override { cell_ = cell; }
  void SetTag(int32_t tag) override { CCNode::SetTag(tag); }
  using HeadlessTileNode::Die;
  void SetTypeId(BallType type) override { type_ = type; }
  // The ball leaves the board falling: it pays the drop score unless the level is lost.
  void Fall();

  const IntCoord& Location() const { return cell_; }

 protected:
  void OnDie(const Argument& argument) override;

 private:
  HeadlessCover* FindCover(Property p) const;

  engine::Handle<HeadlessGameLayer> layer_;
  BallType type_ = BallType::eNull;
  IntCoord cell_ = IntCoord::NPOS;
  std::vector<engine::Handle<HeadlessCover>> covers_;
};

}  // namespace qb
