/*
 * Lays out the trophy wall by first planning its rows as plain data and then instantiating a
 * template for each. Rows does the calendar work without touching the UI; InitWith loads the three
 * templates, fetches the challenge table and appends titles and lines to the scroll content in
 * order. SetMonthProgress has to run before InitWith, which passes the stored function down to
 * every line. InitWith does not clear earlier rows, so a second call would add the wall again.
 */
#include "screens/trophy/UIFormTrophyAll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/common/WindowExit.h"
#include "screens/trophy/List_title.h"
#include "screens/trophy/List_trophy_line.h"
#include "services/tables/RDChallengeData.h"
#include "services/tables/RunDataManager.h"

namespace qb {

std::vector<UIFormTrophyAll::Row> UIFormTrophyAll::Rows(const DateTime& open, const DateTime& today) {
  std::vector<Row> rows;
  // Both ends are moved to the first of their month, so the comparison goes by month and the
  // current month is included whatever today's day is. An opening month after today's gives no
  // rows.
  const DateTime first(open.Year(), open.Month(), 1);
  const DateTime last(today.Year(), today.Month(), 1);
  for (DateTime month = first; month <= last; month = month.AddMonths(1)) {
    // From July 2023 to February 2024 this yields title 2023, July to September, October to
    // December, title 2024, January and February.
    if (rows.empty() || month.Month() == 1) rows.push_back({month.Year(), {}});
    // An empty last row is the title just added and has to stay empty, since empty months mark a
    // title; a row of three is full. Either way a new line begins.
    if (rows.back().months.empty() || rows.back().months.size() == 3) rows.push_back({month.Year(), {}});
    rows.back().months.push_back(month);
  }
  return rows;
}

void UIFormTrophyAll::ClearUIComponents() {
  all.Reset();
  board.Reset();
  ScrollView.Reset();
  text_title.Reset();
  btn_close.Reset();
}

void UIFormTrophyAll::Deserialize(const engine::Fields& fields) {
  all = fields.ObjectRef("all");
  board = fields.ComponentRef<engine::Image>("board");
  ScrollView = fields.ComponentRef<engine::ScrollRect>("ScrollView");
  text_title = fields.ComponentRef<engine::Text>("text_title");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  fields.Read("list_title", list_title);
  fields.Read("list_trophy_line", list_trophy_line);
  fields.Read("list_trophy_single", list_trophy_single);
}

void UIFormTrophyAll::SetMonthProgress(List_trophy_single::MonthProgress progress, DateTime today) {
  progress_ = std::move(progress);
  today_ = today;
}

void UIFormTrophyAll::InitWith() {
  // Connected before the template check, so the window can still be closed when the wall cannot be
  // built.
  if (btn_close) btn_close->onClick().Add([this] { WindowExit::Close(this, nullptr); });
  auto title = engine::Prefab::Load(list_title);
  auto line = engine::Prefab::Load(list_trophy_line);
  auto single = engine::Prefab::Load(list_trophy_single);
  engine::Transform* content = ScrollView && ScrollView->content() ? ScrollView->content()->gameObject()->transform() : nullptr;
  if (!title || !line || !single || !content) {
    engine::Log::Error("UIFormTrophyAll: a template or the scroll view's content is missing");
    return;
  }
  // Held here for the whole loop, because the rows receive only a raw pointer.
  std::shared_ptr<RDChallengeData> table;
  if (RunDataManager* data = RunDataManager::GetInstance()) table = data->GetRunDataAsset<RDChallengeData>();
  for (const Row& row : Rows(OpenDate(), today_)) {
    if (row.months.empty()) {
      // Only the year matters to the title; month and day are fillers.
      if (auto* widget = title->Instantiate(content)->GetComponent<List_title>()) widget->InitWith(DateTime(row.year, 1, 1));
    } else if (auto* widget = line->Instantiate(content)->GetComponent<List_trophy_line>()) {
      widget->InitWith(row.months, *single, table.get(), progress_);
    }
  }
}

}  // namespace qb
