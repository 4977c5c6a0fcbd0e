/*
 * Supplies a recycling scroller with the rows of the teaching table. Init loads the table,
 * measures the row prefab and registers the window as the scroller's delegate; the scroller then
 * asks back for the count, the size and each cell. Cells are reused while scrolling, so
 * GetCellView writes a row's content anew on each request.
 */
#include "screens/levelend/UIFormTeach.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/io/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/TextLabelExtend.h"
#include "screens/levelend/Teach.h"
#include "services/tables/RDTeachData.h"
#include "services/tables/RunDataManager.h"

namespace qb {

void UIFormTeach::Deserialize(const engine::Fields& fields) {
  scrollview = fields.ComponentRef<engine::RecyclingScroller>("scrollview");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  std::string path;
  if (fields.Read("teach", path)) teach = engine::Prefab::Load(path);
}

void UIFormTeach::ClearUIComponents() {
  scrollview.Reset();
  btn_close.Reset();
}

void UIFormTeach::Init() {
  RunDataManager* tables = RunDataManager::GetInstance();
  tables->Load();
  rdTeachData = tables->GetRunDataAsset<RDTeachData>();
  // A missing table gives an empty list, not a failure.
  cellViewNum = rdTeachData ? static_cast<int>(rdTeachData->teachDatas.size()) : 0;
  if (btn_close) btn_close->onClick().Set([this] { Close(true); });
  // Measured once from the prefab, as all rows share one height.
  if (teach) cellViewSize = engine::RecyclingScroller::TemplateSize(*teach, engine::RecyclingScroller::Direction::Vertical);
  if (!scrollview) return;
  // Count and size must be set by now, because reloading makes the scroller ask its delegate for
  // them.
  scrollview->SetDelegate(this);
  scrollview->ReloadData();
}

int UIFormTeach::GetNumberOfCells(engine::RecyclingScroller&) { return cellViewNum; }

float UIFormTeach::GetCellViewSize(engine::RecyclingScroller&, int) { return cellViewSize; }

engine::RecyclingCellView* UIFormTeach::GetCellView(engine::RecyclingScroller& scroller, int dataIndex) {
  auto* cell = dynamic_cast<Teach*>(scroller.GetCellView(teach));
  // A cell of another type comes back as null, and a bad index returns the cell without filling
  // it.
  if (!cell || !rdTeachData || dataIndex < 0 || dataIndex >= cellViewNum) return cell;
  const RDTeachData::TeachData& row = rdTeachData->teachDatas[static_cast<size_t>(dataIndex)];
  if (cell->teachIcon)
    if (auto sprite = row.icon.Get()) {
      cell->teachIcon->SetSprite(sprite);
      // Must follow SetSprite, since the native size is that of the current sprite.
      cell->teachIcon->SetNativeSize();
    }
  TextLabelExtend::SetTextEx(cell->teachTitle.Get(), row.teach_title);
  TextLabelExtend::SetTextEx(cell->teachDes.Get(), row.teach_des);
  // Text shrinks or grows to fit its box in every language except Chinese.
  if (cell->teachDes) cell->teachDes->SetResizeTextForBestFit(engine::Localization::CurrentLanguage() != kChinese);
  return cell;
}

}  // namespace qb
