#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace qb {

struct CardGroupData;

// The album's progress: owned cards out of nine (or the completed mark) and the group's award.
class Token_bar : public engine::Component {
 public:
  void SetBar(int32_t cardGroupId, const CardGroupData& group);

  engine::Handle<engine::Slider> SrcType;
  engine::Handle<engine::Text> card_num, card_complete, reward_num;
  engine::Handle<engine::Image> icon_reward;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
