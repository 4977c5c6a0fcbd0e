#pragma once
#include <array>
#include <cstdint>

#include "board/model/BallType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/hud/FillingBar.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

namespace qb {

class LevelMeta;

// The daily challenge's coin bar: it fills with the gold collected, a coin of kind k being
// worth k. The play layer hands it the gold value still on the board.
class Slider_challenge : public engine::Component {
 public:
  void InitWith(const LevelMeta& levelMeta);
  void SetScore(int32_t score, bool immediately);
  void Clear();
  const FillingBar& bar() const { return bar_; }

  static constexpr std::array<BallType, 5> goal{BallType::eGoldCoin1, BallType::eGoldCoin2, BallType::eGoldCoin3,
                                                BallType::eGoldCoin4, BallType::eGoldCoin5};
  engine::Handle<engine::Slider> SrcType;
  engine::Handle<engine::RectTransform> FillArea;

 protected:
  void Deserialize(const engine::Fields& fields) override;
  void Update() override;

 private:
  FillingBar bar_;
};

}  // namespace qb
