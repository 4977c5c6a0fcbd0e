#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/record/ItemType.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Sprite;
class Text;
}  // namespace engine

namespace qb {

// One reward item as the reward windows show it: its icon, its count and a glow behind it.
class ItemGet : public engine::Component {
 public:
  static constexpr float kLightFadeSeconds = 0.4f;
  static constexpr float kSquashSeconds = 0.2f;

  // The item's icon in the item table; none without the table or the row.
  static std::shared_ptr<engine::Sprite> IconOf(ItemType type);

  // The item's icon and count, with the glow when isShowLight.
  void SetItem(ItemType type, int num, bool isShowLight);
  // Only the item's icon.
  void SetItem(ItemType type);
  // The given icon with the glow, without a count.
  void SetItem(std::shared_ptr<engine::Sprite> sprite);
  // The icon squashes to 0.6 of its height and back.
  void RunEnterAction();
  std::shared_ptr<engine::Sprite> GetItemSprite() const;

  engine::Handle<engine::Image> item;
  engine::Handle<engine::Text> rewardNum;
  engine::Handle<engine::SkeletonGraphic> light;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void SetIcon(std::shared_ptr<engine::Sprite> sprite);
  void ShowCount(bool shown);
  void ShowLight(bool shown);
};

}  // namespace qb
