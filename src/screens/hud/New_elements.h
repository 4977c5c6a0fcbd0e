#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/tables/RDTeachData.h"

namespace engine {
class Text;
}

namespace qb {

class MarrowGraphic_Extend;

// The introduction of a board element at the start of the level that first holds it: the
// element's animation with its title riding the skeleton's "name" slot, faded in and out on
// the animation's events; when the animation ends it calls back and hides.
class New_elements : public engine::Component {
 public:
  static constexpr float kTitleFadeSeconds = 0.3f;

  void InitData(RDTeachData::TeachData teachData, std::function<void()> callback);

  engine::Handle<MarrowGraphic_Extend> SrcType;
  engine::Handle<engine::Text> tb;

 protected:
  void Deserialize(const engine::Fields& fields) override;
  // The title follows the slot's bone while the introduction plays.
  void LateUpdate() override;

 private:
  void Finish();

  bool following_ = false;
  std::function<void()> callback_;
};

}  // namespace qb
