#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "board/model/BallDeleteType.h"
#include "board/model/BallType.h"
#include "board/model/IntCoord.h"
#include "board/model/Property.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace qb {

class CCNode;
class IBubble;
class IGameLayer;

// The piece-view protocol every bubble and cover view answers (see IGameLayer.h for how the
// play scene implements these seams). The forms without an argument run the argument form with
// a new empty bag unless a kind answers them itself (a cover's Negative() does nothing); a view
// overriding one form should pull the other in with `using`.
class ITileNode {
 public:
  // The argument bag of one piece-view call: each setter stores one field and returns the bag.
  class Argument {
   public:
    // Receives the animation stage: 1 at the animation's named event, 0 when it has ended.
    using Callback = std::function<void(int)>;

    Argument& Set(BallDeleteType type);
    Argument& Set(int32_t value);
    Argument& Set(IGameLayer* gameLayer);
    Argument& Set(BallType type);
    Argument& Set(Property p);
    Argument& Set(Callback onStage);
    // Wrapped so that it runs for every stage reported.
    Argument& Set(std::function<void()> onAnyStage);
    Argument& SetCombo(int32_t value);
    Argument& SetAngle(float degrees);
    Argument& Set(std::vector<int32_t> values);
    Argument& Set(std::vector<IntCoord> cells);
    Argument& Set(std::vector<engine::Handle<CCNode>> pieces);
    Argument& SetBranch(int32_t value);
    // Reports a stage to the callback, when there is one.
    void CallBack(int state) const;

    BallDeleteType deleteType = BallDeleteType::eNone;
    IGameLayer* layer = nullptr;  // not owned
    Callback callback;
    BallType ballType = BallType::eNull;
    int32_t index = 0;
    int32_t combo = 0;
    float angle = 0;
    int32_t branch = 0;
    Property property = Property::eBall;
    std::vector<int32_t> options;
    std::vector<IntCoord> locations;
    std::vector<engine::Handle<CCNode>> nodes;
  };

  virtual ~ITileNode() = default;

  // The scene node of this view, as board action records hold it.
  virtual engine::Handle<CCNode> Node() const = 0;

  virtual void Show(const Argument& argument) = 0;
  virtual void Stand() = 0;
  virtual void Active(const Argument& argument) = 0;
  virtual void Negative(const Argument& argument) = 0;
  // A shot hit the piece (a laser catching it); nothing for most kinds.
  virtual void Hit(const Argument& /*argument*/) {}
  virtual void Trans(const Argument& argument) = 0;
  virtual void Spin(const Argument& argument) = 0;
  virtual bool IsDied() const = 0;
  virtual void Die(const Argument& argument) = 0;
  // By value, as the scene node's own SetPosition, so that one override in a piece serves both.
  virtual void SetPosition(engine::Vec2 position) = 0;
  // Node operations the rules apply to pieces they hand over to a view step.
  virtual void SetVisible(bool visible) = 0;
  // 0 (invisible) to 255.
  virtual void SetOpacity(float opacity) = 0;
  virtual int32_t GetSortingOrder() const = 0;
  virtual void SetSortingOrder(int32_t order) = 0;
  virtual void StopAllAction() = 0;
  // This view as a bubble, none for any other piece. Answered without a cross-cast through the
  // virtual base, which a whole board's fall asks for once per ball.
  virtual IBubble* AsBubble() { return nullptr; }

  virtual void Show() { Show(Argument()); }
  virtual void Active() { Active(Argument()); }
  virtual void Negative() { Negative(Argument()); }
  virtual void Trans() { Trans(Argument()); }
  virtual void Spin() { Spin(Argument()); }
  void Die() { Die(Argument()); }
};

}  // namespace qb
