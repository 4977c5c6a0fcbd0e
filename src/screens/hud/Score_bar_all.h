#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/hud/FillingBar.h"

namespace engine {
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace qb {

class IHudLevel;

// The score bar of a normal level: it fills towards the level's three star scores, and each
// star it passes flies off the bar as an effect and lights its mark. The bar is full at 1.2
// times the third star score; a higher score only changes the number.
class Score_bar_all : public engine::Component {
 public:
  void InitWith(const std::array<uint32_t, 3>& scores);
  void SetScore(int32_t score, bool immediately);
  void Clear();
  // The level whose play layer shows the flying stars; none shows them at once.
  void SetLevel(IHudLevel* level) { level_ = level; }

  bool IsStarReached(int index) const { return isStarVisible[static_cast<size_t>(index)]; }
  const FillingBar& bar() const { return bar_; }

  int32_t score1 = 0, score2 = 0, score3 = 0;
  std::array<bool, 3> isStarVisible{};
  std::array<engine::Handle<engine::Transform>, 3> stars;  // each mark's child "star"
  engine::Handle<engine::Slider> SrcType;
  engine::Handle<engine::RectTransform> scorebararea;
  std::array<engine::Handle<engine::RectTransform>, 3> star_di;
  engine::Handle<engine::Text> game_score;

  static constexpr float kMarkShift = 25.4f;
  static constexpr const char* kEffectName = "starchild";

 protected:
  void Deserialize(const engine::Fields& fields) override;
  void Update() override;

 private:
  void StarTest(float value);
  void PlayFlyStarEffect(int index, engine::RectTransform* mark, std::function<void()> callBack);
  void FlyStar(engine::GameObject* effect, engine::Handle<engine::RectTransform> mark, std::function<void()> callBack);
  void PlaceMarks();
  int32_t StarScore(int index) const;

  FillingBar bar_;
  IHudLevel* level_ = nullptr;
};

}  // namespace qb
