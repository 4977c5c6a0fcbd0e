#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace qb {

class ScrollerController;

// The home page's big play button: the player's top level on a skeleton whose "text" slot the
// label follows; a tap starts that level.
class Btn_play_lv : public engine::Component {
 public:
  void InitLevelPlayBtn();
  // Plays "show" (with the map's intro scroll when isMove), then stands; callBack after the show.
  void SwitchMarrow(std::function<void()> callBack, bool isMove);
  // Shown unless the level-start window is open.
  void IsShow(bool show);
  // The level the button starts: the top level, at most the last level.
  static int PlayLevel();
  engine::Vec2 GetSlotScale(std::string_view slotName) const;
  engine::Vec2 GetSlotPosition(std::string_view slotName) const;
  void ClearUIComponents();

  engine::Handle<ScrollerController> scrollerController;
  engine::Handle<engine::SkeletonGraphic> map_lv_btn;
  engine::Handle<engine::ParticleSystem> map_lv_btn_star;
  engine::Handle<engine::Text> tb_nowlv;
  bool isShowStandby = false;
  bool isShow = true;

 protected:
  // Fields: "scrollerController", "map_lv_btn", "map_lv_btn_star", "tb_nowlv" (paths).
  void Deserialize(const engine::Fields& fields) override;
  void Start() override;

 private:
  engine::Routine UpdateMarrow();
  void StopFollowing();

  std::string format_;
  engine::Vec2 oldPosition;
  engine::RoutineHandle follow_;
};

}  // namespace qb
