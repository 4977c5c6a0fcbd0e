#pragma once
#include "engine/core/Object.h"
#include "engine/ui/RecyclingScroller.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qb {

// One row of the element guide: the element's picture, name and explanation.
class Teach : public engine::RecyclingCellView {
 public:
  engine::Handle<engine::Image> teachIcon;
  engine::Handle<engine::Text> teachTitle, teachDes;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
