#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "board/model/IntCoord.h"
#include "board/model/Property.h"
#include "board/seams/IBubble.h"
#include "play/piece/Cover.h"
#include "play/piece/TileNode.h"

namespace engine {
class CircleCollider2D;
}

namespace qb {

class CCSprite;

// The view base of every ball kind (on the board, in the launcher, in flight): its type and
// cell, its covers, the circle collider the aim rays hit while it holds a board cell, and the
// score of its removal.
class Bubble : public TileNode, public IBubble {
 public:
  static constexpr float kOpacityUnderCloak = 123;
  static constexpr float kScoreLabelJitter = 0.2f;
  static constexpr int32_t kScoreLabelOrder = 100;
  static constexpr float kLoadingLightDelay = 0.33f;

  // A new ball of the type's kind at the cell; none (and no object left) for a type without a
  // kind. The property-vector forms attach a cover for every nonzero entry 1 to 33, the entry
  // being its branch.
  static Bubble* Create(BallType type, const IntCoord& location = IntCoord::NPOS);
  static Bubble* Create(BallType type, int32_t i, int32_t j) { return Create(type, IntCoord(i, j)); }
  static Bubble* Create(const PropertyVector& types, const IntCoord& location = IntCoord::NPOS);
  static Bubble* Create(const PropertyVector& types, int32_t i, int32_t j) { return Create(types, IntCoord(i, j)); }
  static bool HasKind(BallType type);
  // A new ball of the same type at the same cell, without covers.
  Bubble* Clone() const;

  // Builds the kind's configured art (main skeleton while the kind's can be made, else its
  // sprite; background and foreground), the hidden guide mask and the disabled collider.
  bool Init() override;
  void HideAll() override;
  using TileNode::ShowAll;
  void OnShoot(const Argument& argument) override;
  void Active(const Argument& argument) override;
  using TileNode::Active;
  // Lets a cloak go on its own, marks the ball and its covers died, plays the piece's death,
  // shakes the layer, plays a haptic and scores the removal by its cause.
  void Die(const Argument& argument) override;
  using TileNode::Die;

  virtual void Dye(int32_t) {}
  void Dye(BallType color) override { Dye(ToInt(color)); }
  BallType GetBallColor() const override { return BallType::eNull; }
  virtual int32_t GetBallLevel() const { return 0; }
  virtual int32_t GetBallRotation() const { return 0; }
  virtual void Fall() {}
  void SetTypeId(BallType type) override { typeId_ = type; }
  BallType GetTypeId() const override { return typeId_; }
  // The type that stands for the whole family when the layer looks up its shake.
  virtual BallType GetUniqueTypeId() const { return typeId_; }
  // Pays the score to the running level's play layer and floats its number up from the ball
  // (at a random height within 0.2 with isRand).
  virtual void ScoreEffect(int32_t score, bool isRand);
  // Only the floating number, for a score already paid.
  void ShowScoreLabel(int32_t score, bool isRand);

  // A board tag turns the collider on and the ball hittable (unless a closed cloak hides it);
  // -1 takes it out of ray casts. A transparent ball's collider stays off.
  void SetTag(int32_t tag) override;
  // Leaves cell lookups and ray casts, then goes with its children.
  void RemoveFromParent() override;

  Cover* AddCover(Property p, int32_t branch) override;
  // Attaches an existing cover as its kind needs (lamber hides the ball's art, a mask shrinks
  // the ball, a flip cover takes the ball's art and covers into its slot).
  Cover* AddCover(Cover* cover, Property p, int32_t branch);
  Cover* GetCover(Property p) override;
  Cover* GetAnyCover(std::span<const Property> ps) override;
  using IBubble::GetAnyCover;
  Cover* RemoveCover(Property p, const CoverHandler& handler) override;
  void RemoveCoverFromParent(Property p, const CoverHandler& handler) override;
  void SetCover(const Argument& argument) override;
  void SetCover(Property p, int32_t branch) override { SetCover(Argument().Set(p).SetBranch(branch)); }
  // The main art (sprite, else skeleton) and every cover take the uniform scale.
  void CascadeScale(float scale);

  void SetLocation(const IntCoord& cell) override { coord_ = cell; }
  const IntCoord& GetLocation() const { return coord_; }
  // The ball and every cover.
  void SetDied(bool died);
  // A ball shown inside another (a mirror's) leaves the removal's score to it.
  void SetPaysScore(bool pays) { paysScore_ = pays; }
  // Puts an atlas sprite on the main sprite node, making the node first when missing.
  void SetSprite(std::string_view name);
  const std::vector<engine::Handle<Cover>>& Covers() const { return covers_; }
  engine::CircleCollider2D* Collider() const;

  // For tests: forgets which kinds' skeletons could be made.
  static void ResetForTests() { MARROW_ENABLE().clear(); }

 protected:
  // The common removal of a kind: out of lookups and hidden, its sound, the base death, then
  // its local z-order raised so its effect draws over its neighbours.
  void DieSimply(const Argument& argument, std::string_view sound = {}, int32_t zRaise = 0);
  // A free booster's light on loading, a third of a second in, drawn just under the ball.
  void PlayLoadingLight();
  static constexpr const char* kRainbowHitSound = "sounds/boosters/rainbowball_hit";
  static constexpr const char* kRainbowDeadSound = "sounds/boosters/rainbowball_dead";

 private:
  static std::map<BallType, bool>& MARROW_ENABLE();
  Cover* FlipCoverAttached() const;
  void Adopt(Cover& cover);
  void ShowMainArt(bool visible);
  void SetRaycastLayer(bool hittable);
  // Under a cloak at branch 2 the ball is out of ray casts and translucent.
  void FollowCloak(int32_t cloakBranch);

  BallType typeId_ = BallType::eNull;
  IntCoord coord_ = IntCoord::NPOS;
  std::vector<engine::Handle<Cover>> covers_;
  engine::Handle<CCSprite> maskNode_;
  bool paysScore_ = true;
};

}  // namespace qb
