#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/DateTime.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace qb {

class RDChallengeData;
class UI_Base;

// One month of the trophy wall: its name and the trophy its completed days earned.
class List_trophy_single : public engine::Component {
 public:
  using MonthProgress = std::function<int32_t(const DateTime&)>;
  enum class Trophy { None = 0, Week = 1, TwoWeeks = 2, WholeMonth = 3 };

  // The trophy of p completed days in a month of that many days.
  static Trophy TrophyOf(int32_t completedDays, int daysInMonth);

  void InitWith(const DateTime& date, const RDChallengeData* table, const MonthProgress& progress);
  void Deserialize(const engine::Fields& fields) override;

  engine::Handle<engine::Text> text_title_month;
  engine::Handle<engine::Image> img_trophy_unlock, img_trophy_01, img_trophy_02, img_trophy_03;
  engine::Handle<UI_Base> img_trophy_shadow;
};

}  // namespace qb
