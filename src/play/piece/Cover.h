#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "board/model/Property.h"
#include "board/seams/ICover.h"
#include "play/piece/TileNode.h"

namespace qb {

class Bubble;

// The view base of every cover kind: a piece on a bubble's cell with its kind (property) and
// stage (branch, 0 when gone). Its art stands above the bubble's: its local z-order is 100 plus
// the kind's own.
class Cover : public TileNode, public ICover {
 public:
  // The kinds' own z-orders.
  enum ZOrder : int32_t { kNone = 0, kAttachment = 100, kLayer1 = 200, kLayer2 = 300, kLayer3 = 400 };
  static constexpr int32_t ZORDER = 100;

  // A new cover of that kind and stage; none (and no object left) for a property without a kind.
  static Cover* Create(Property property, int32_t branch);
  static bool HasKind(Property property);
  // The pattern with the stage (or colour) in place of its "{}".
  static std::string StageName(std::string_view pattern, int32_t stage);

  // Builds the kind's configured art: its skeleton while the kind's skeleton can be made (tried
  // once per kind and run), else its sprite.
  bool Init() override;
  // Shakes the argument's play layer for the show moment; nothing else.
  void Show(const Argument& argument) override;
  using TileNode::Show;
  void Negative() override {}
  using TileNode::Negative;
  // The piece's death, then the argument's play layer shakes for it.
  void Die(const Argument& argument) override;
  using TileNode::Die;
  void SetBranch(int32_t value) override { branch = value; }
  virtual void SetBranch(const Argument& argument) { SetBranch(argument.branch); }
  // Whether the cover takes another piece's node into itself (only the flip cover does).
  virtual bool PushToSlot(CCNode*) { return false; }
  virtual bool PopFromSlot(CCNode*) { return false; }

  Property GetProperty() const { return property; }
  int32_t GetBranch() const { return branch; }
  void SetBubble(Bubble* owner);
  Bubble* GetBubble() const;
  void SetDied(bool died) { SetDiedFlag(died); }
  bool isDied() const { return IsDied(); }

  // For tests: forgets which kinds' skeletons could be made.
  static void ResetForTests() { MARROW_ENABLE().clear(); }

 protected:
  // Stores the argument's stage; at 0 (and below, with orBelow) the cover dies: true then.
  bool EndsAt(const Argument& argument, bool orBelow = false);
  // Stores the stage and dies at 0 (and below, with orBelow); otherwise the sprite takes the
  // name the pattern makes of the stage.
  void FollowStage(const Argument& argument, std::string_view pattern, bool orBelow = false);
  // The slot's arrival animation over the cover: the sprite hides while it plays and shows again
  // at its end, when the slot lets the animation go, and done follows. False (and done not
  // called) when it cannot play.
  bool ShowOver(Config::Marrow& slot, Callback done = nullptr);
  // The main skeleton jumps to a random time from earliest to the length of its animation.
  void StartAtRandomTime(float earliest);
  // A flying kind takes off: its idle art hides and the looping flight shows.
  void TakeOff();
  // And comes back: the flight goes and the idle art shows again.
  void Land();
  // Every part hidden, the kind's sound, the common death.
  void DieWith(const Argument& argument, std::string_view sound = {});
  // The pattern with the stage in place of its "{}".
  std::string StageName(std::string_view pattern) const { return StageName(pattern, branch); }

  Property property = Property::eBall;
  int32_t branch = 0;

 private:
  static std::map<Property, bool>& MARROW_ENABLE();

  engine::Handle<CCNode> bubble_;
};

}  // namespace qb
