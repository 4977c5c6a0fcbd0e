#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace qb {

class MarrowGraphic_Extend;

// The banner that opens a level and tells the player to pop every bubble: after a short wait
// its words bounce in and out over the skeleton; when the skeleton's animation ends the banner
// calls back and hides.
class Pop_all_bubbles : public engine::Component {
 public:
  void ShowPopAllBubbles(std::function<void()> callBack);

  float delay_time = 0.5f;
  std::function<void()> endCallBack;
  engine::Handle<MarrowGraphic_Extend> SrcType;
  engine::Handle<engine::Text> tb_pop;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void Play();
  void Finish();
};

}  // namespace qb
