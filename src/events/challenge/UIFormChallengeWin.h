#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/model/BallType.h"
#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace qb {

class LevelMeta;

// The won window of a challenge level: the day, the coins its gold-coin bubbles were worth, one
// collect that grants and saves them, eight coins flying to the counter while it counts up, and
// the way back to the main menu, where the calendar plays the day's completion.
class UIFormChallengeWin : public UI_WindowBase {
 public:
  static constexpr int kCoins = 8;
  static constexpr float kCountUpDelay = 0.8f;
  static constexpr float kCountUpTime = 1.4f;

  // k coins for each bubble of the k-th gold-coin kind.
  static int32_t RewardOf(const std::vector<int32_t>& counts);
  // The month's name and the day in two digits ("July 05").
  static std::string DayText(const std::string& monthName, int day);
  // The point of the cubic curve through p0..p3 at t, by repeated linear interpolation.
  static engine::Vec3 Bezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t);

  std::string GetWindowName() const override { return "UIFormChallengeWin"; }
  // Opened by name, the window celebrates the calendar's selected day: its level is read from
  // the challenge when no opener has handed one in.
  void Init() override;
  void ClearUIComponents() override;
  void InitWith(const LevelMeta& levelMeta);
  void Collect();
  void CoinFly(engine::GameObject* source, std::function<void()> finished);

  float intervalTime = 0.175f;
  float goldMoveTime = 0.7f;
  bool touchEnable = true;
  std::array<BallType, 5> goal{BallType::eGoldCoin1, BallType::eGoldCoin2, BallType::eGoldCoin3, BallType::eGoldCoin4,
                               BallType::eGoldCoin5};
  int32_t maxScore = 0;
  int32_t oldGolds = 0;

  engine::Handle<engine::Text> text_data;
  engine::Handle<engine::CanvasGroup> light, coin_get, coin_num;
  engine::Handle<engine::Button> btn_collect;
  engine::Handle<engine::Text> player_coin;
  engine::Handle<engine::RectTransform> map_board_coin;

 protected:
  // Fields: the layout objects above by their paths, "intervalTime", "goldMoveTime".
  void Deserialize(const engine::Fields& fields) override;

 private:
  void CountUp();
  void FlyOne(engine::Vec3 from);
  std::vector<engine::Vec3> PathFrom(engine::Vec3 start) const;

  bool initialised_ = false;
};

}  // namespace qb
