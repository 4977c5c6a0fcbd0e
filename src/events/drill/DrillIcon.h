#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "screens/mainmenu/MainIconCellView.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Material;
class Slider;
class Text;
}  // namespace engine

namespace qb {

class MarrowGraphic_Extend;
class Timer;
class UI_EventExtend;

// The drilling event's icon in the home page's side column: the fuel as a percentage, the
// stars of the last first win flying in and filling the gauge, the season countdown, and the
// drill window on a tap. Set up offline it is grey and taps show the no-network tip.
class DrillIcon : public MainIconCellView {
 public:
  // "Max" for a full tank, else the share of it in whole percent.
  static std::string FuelLabel(int32_t fuel);
  // Seconds after the set-up at which the gauge starts to move, and how long it moves.
  static constexpr float kGaugeDelay = 1.8f, kGaugeSeconds = 0.5f;
  static constexpr float kStarsDelay = 0.1f;

  void SetData(std::function<void()> refresh) override;
  void ToGtay();
  void DrillStarsFly(engine::Image* image_level, int32_t i);

  float intervalTime = 0.5f;
  engine::Handle<engine::Button> btn_drill;
  engine::Handle<Timer> text_time;
  engine::Handle<MarrowGraphic_Extend> drill_icon;
  engine::Handle<engine::Slider> drill_icon_bar;
  engine::Handle<engine::Text> drill_icon_text;
  engine::Handle<engine::Image> image_level1, image_level2, image_level3;
  std::shared_ptr<engine::Material> grayMaterial;
  engine::Handle<engine::Image> fill, event_time;
  engine::Handle<engine::GameObject> no_internet;
  std::vector<engine::Vec3> points;
  int32_t incre = 0;
  int32_t fuel = 0;
  bool isGray = false;

 protected:
  // Fields: the objects by path, "intervalTime", "grayMaterial" (a material name).
  void Deserialize(const engine::Fields& fields) override;

 private:
  void ShowFuel(float shown);
  void OnClick();
  void ShowModelFuel();

  std::function<void()> refresh_;
  bool subscribed_ = false;
};

}  // namespace qb
