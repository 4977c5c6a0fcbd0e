#pragma once
#include <string>
#include <vector>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "foundation/DateTime.h"
#include "screens/trophy/List_trophy_single.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace qb {

// The trophy wall: month by month from the daily challenge's opening up to this month, the
// trophy each month earned, in lines of up to three months under a title for each year. The
// opener hands in the month progress; the wall is built once when the window starts.
class UIFormTrophyAll : public UI_WindowBase {
 public:
  // One row of the wall: a year title (months empty), or a line of months.
  struct Row {
    int year = 0;
    std::vector<DateTime> months;
  };
  // The daily challenge's first month.
  static DateTime OpenDate() { return DateTime(2023, 7, 1); }
  // The rows from the opening month to today's: a title at each new year, lines that never
  // cross the end of a year, hold at most three months and show no month not yet begun.
  static std::vector<Row> Rows(const DateTime& open, const DateTime& today);

  std::string GetWindowName() const override { return "UIFormTrophyAll"; }
  void ClearUIComponents() override;
  // Call before the window starts; without it every month shows no trophy.
  void SetMonthProgress(List_trophy_single::MonthProgress progress, DateTime today);
  void Init() override { InitWith(); }
  void InitWith();

  engine::Handle<engine::GameObject> all;
  engine::Handle<engine::Image> board;
  engine::Handle<engine::ScrollRect> ScrollView;
  engine::Handle<engine::Text> text_title;
  engine::Handle<engine::Button> btn_close;
  std::string list_title, list_trophy_line, list_trophy_single;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  List_trophy_single::MonthProgress progress_;
  DateTime today_ = DateTime::Today();
};

}  // namespace qb
