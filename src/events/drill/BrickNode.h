#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "events/drill/DrillBase.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace qb {

class MarrowGraphic_Extend;

// One brick of the drill wall: its stone, the ore it holds or, for a chest, the chest graphic.
class BrickNode : public engine::Component {
 public:
  static constexpr float BrickWidth = 83;
  static constexpr float BrickHeight = 83;
  // The height of a row in the wall's travel.
  static constexpr float BrickRealityHeight = 83;
  static constexpr int BRICK_ZORDER = 1;
  static constexpr int ADDGOLD_ZORDER = 4;

  // Hides both pictures, then shows the stone and the cover of the kinds; col counts from 0.
  void InitWith(int32_t brickType, int32_t coverType, int32_t col);
  // Column counted from 1.
  int32_t GetCol() const { return _col; }
  BrickType GetBrickType() const { return _type; }
  BrickCoverType GetBrickCoverType() const { return _coverType; }
  // After the delay: callback, the chest plays "open" with its sound, and when that ends
  // endCallback runs and the brick goes.
  void TryOpenChest(float deleayTime, std::function<void()> callback, std::function<void()> endCallback);

  engine::Handle<engine::Image> block_image;
  engine::Handle<engine::Image> gold_image;
  engine::Handle<MarrowGraphic_Extend> chest_marrow;

 protected:
  // Fields: "block_image", "gold_image" (paths).
  void Deserialize(const engine::Fields& fields) override;

 private:
  static void ShowSprite(engine::Image* image, const char* name);
  void MakeChest();

  BrickType _type = BrickType::eNone;
  BrickCoverType _coverType = BrickCoverType::eNone;
  int32_t _col = 0;
};

}  // namespace qb
