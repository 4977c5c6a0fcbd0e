#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "play/hud/IGameHud.h"

namespace engine {
class Text;
}

namespace qb {

// The small teaching panel of the first levels, with the hint of level 1 and of level 2.
class Teach_action : public engine::Component {
 public:
  void ShowTeachTb(bool isShow, TeachType teachType);

  engine::Handle<engine::Text> lv1_teach;
  engine::Handle<engine::Text> lv2_teach;

 protected:
  void Deserialize(const engine::Fields& fields) override;
};

}  // namespace qb
