#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "screens/mainmenu/MainIconCellView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Material;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace qb {

class Timer;

// The race's icon in the home page's side column: the player's place and the time left; grey
// offline, where a tap shows the no-network tip. After a win that moved the player on, a flag
// flies from the level into the icon.
class FastRaceIcon : public MainIconCellView {
 public:
  static constexpr int kPathPoints = 50;
  static constexpr float kFlightStart = 0.1f;
  static constexpr float kFlagDelay = 0.9f;
  static constexpr float kFlagFade = 0.2f;
  static constexpr float kFlagFlight = 0.7f;

  void SetData(std::function<void()> refresh) override;
  // "#" and the player's place, never below 1.
  static std::string RankText();
  bool IsGray() const { return isGray; }

  engine::Handle<engine::Button> btn_fastrace;
  engine::Handle<Timer> text_cd;
  engine::Handle<engine::Text> rank_num;
  engine::Handle<engine::Image> img_level, rank_board, cd_board;
  engine::Handle<engine::SkeletonGraphic> icon_fastrace;
  engine::Handle<engine::GameObject> no_internet;
  std::shared_ptr<engine::Material> grayMaterial;

 protected:
  // Fields: the objects above by path, "grayMaterial" (a material name).
  void Deserialize(const engine::Fields& fields) override;

 private:
  void TurnGray();
  void FlyFlag();
  void OnClick();

  bool isGray = false;
  bool subscribed_ = false;
  std::vector<engine::Vec3> points;
  std::function<void()> refresh_;
};

}  // namespace qb
