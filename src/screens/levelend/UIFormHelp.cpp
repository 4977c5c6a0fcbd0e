/*
 * Shows the help pages one at a time from the RDHelpData table. Init copies the pages into data,
 * shows the first and binds the buttons; Next and Prev move curIdx and leave the drawing to
 * ShowPage.
 */
#include "screens/levelend/UIFormHelp.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scene/MarrowGraphic_Extend.h"
#include "scene/TextLabelExtend.h"
#include "services/tables/RunDataManager.h"

namespace qb {

void UIFormHelp::Deserialize(const engine::Fields& fields) {
  guide_ani = fields.ComponentRef<MarrowGraphic_Extend>("guide_ani");
  btn_prev = fields.ComponentRef<engine::Button>("btn_prev");
  btn_next = fields.ComponentRef<engine::Button>("btn_next");
  btn_close_normal = fields.ComponentRef<engine::Button>("btn_close_normal");
  title = fields.ComponentRef<engine::Text>("title");
  tb = fields.ComponentRef<engine::Text>("tb");
}

void UIFormHelp::ClearUIComponents() {
  guide_ani.Reset();
  btn_prev.Reset();
  btn_next.Reset();
  btn_close_normal.Reset();
  title.Reset();
  tb.Reset();
}

void UIFormHelp::Init() {
  RunDataManager* tables = RunDataManager::GetInstance();
  // Has to come before the lookup below, which reads from the loaded tables.
  tables->Load();
  if (std::shared_ptr<RDHelpData> help = tables->GetRunDataAsset<RDHelpData>()) data = help->propDatas;
  // The first page sets only the texts and starts no animation; turning a page does.
  ShowPage(false);
  if (btn_next) btn_next->onClick().Set([this] { Next(); });
  if (btn_prev) btn_prev->onClick().Set([this] { Prev(); });
  if (btn_close_normal) btn_close_normal->onClick().Set([this] { Close(true); });
}

void UIFormHelp::Next() {
  if (data.empty()) return;
  // The page count doubles as the last key, so keys must run from 1 without gaps. With 4 pages, 4
  // goes to 1 and 2 goes to 3.
  curIdx = curIdx >= static_cast<int32_t>(data.size()) ? 1 : curIdx + 1;
  ShowPage(true);
}

void UIFormHelp::Prev() {
  if (data.empty()) return;
  // The mirror of Next: with 4 pages, 1 goes to 4 and 3 goes to 2.
  curIdx = curIdx <= 1 ? static_cast<int32_t>(data.size()) : curIdx - 1;
  ShowPage(true);
}

void UIFormHelp::ShowPage(bool playGuide) {
  auto page = data.find(curIdx);
  // An unknown page leaves the previous texts standing, although curIdx has already moved.
  if (page == data.end()) return;
  TextLabelExtend::SetTextEx(title.Get(), page->second.title);
  TextLabelExtend::SetTextEx(tb.Get(), page->second.icon_tb);
  if (playGuide && guide_ani) guide_ani->SetAnimation(0, page->second.guideAnimationName, true);
}

}  // namespace qb
