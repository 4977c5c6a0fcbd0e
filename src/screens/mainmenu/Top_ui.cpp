/*
 * Lays out and animates the tab bar. InitData creates the separators, computes the positions for
 * tabs left of, at and right of the selection, and wires the clicks and red dots. A click only
 * calls clickAction; the bar itself changes when the pager calls ChangeUITo, which picks positions
 * from those tables and then clears the chosen tab's dot. InitData must therefore run before
 * ChangeUITo.
 */
#include "screens/mainmenu/Top_ui.h"

#include <string>

#include "corelib/sound/SoundManager.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/mainmenu/MainMenuEvents.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

namespace {
// Tab indices equal page indices, because a click passes its tab index straight to the pager.
constexpr int kRankTab = 1, kCardTab = 3, kChallengeTab = 4;

std::vector<engine::Handle<engine::RectTransform>> RectList(const engine::Fields& fields, const char* name) {
  std::vector<std::string> paths;
  fields.Read(name, paths);
  std::vector<engine::Handle<engine::RectTransform>> rects;
  // Icons and buttons are matched by index across their lists. A path without an object adds no
  // entry, so the entries after it move down by one.
  for (const std::string& path : paths)
    if (engine::GameObject* object = fields.ObjectAt(path)) rects.emplace_back(engine::RectTransform::Ensure(object));
  return rects;
}
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void PlaySound(const char* path) {
  if (SoundManager* sound = SoundManager::GetInstance()) sound->PlaySoundFromResources(path, false);
}
}  // namespace

void Top_ui::Deserialize(const engine::Fields& fields) {
  if (engine::GameObject* marker = fields.ObjectRef("selectedUnder")) selectedUnder = engine::RectTransform::Ensure(marker);
  iconSelected = RectList(fields, "iconSelected");
  iocnUnSelected = RectList(fields, "iocnUnSelected");
  buttons = RectList(fields, "buttons");
  std::string line;
  if (fields.Read("lineTemplate", line)) lineTemplate = engine::Prefab::Load(line);
  redPoint_rank = fields.ObjectRef("redPoint_rank");
  red_point_card = fields.ObjectRef("red_point_card");
  redPoint_challenge = fields.ObjectRef("redPoint_challenge");
}

void Top_ui::InitData() {
  InitLine();
  InitAllPosition();
  InitBtnCallback();
  InitRedPoint();
  RegisterRefresh();
}

void Top_ui::InitLine() {
  // Line i stands between tabs i and i + 1, so five tabs get four lines. They are appended without
  // clearing the list, so this step belongs to a single InitData.
  for (int i = 0; i + 1 < TabCount() && lineTemplate; ++i) {
    engine::GameObject* line = lineTemplate->Instantiate(transform());
    if (!line) continue;
    engine::RectTransform* rect = engine::RectTransform::Ensure(line);
    if (iconSelected.size() > static_cast<size_t>(i) && iconSelected[i])
      rect->SetAnchoredPosition(iconSelected[i]->anchoredPosition());
    lines.emplace_back(rect);
  }
}

void Top_ui::InitAllPosition() {
  int n = TabCount();
  // One tab would divide by zero below. The tables then stay empty and ChangeUITo returns early.
  if (n < 2) return;
  float w = engine::RectTransform::Ensure(gameObject())->rect().width;
  float u = selectedUnder ? selectedUnder->rect().width : 0;
  // The selected tab is as wide as the marker (u) and the others share the rest. With w = 1080, u
  // = 280 and five tabs, a = 200 and left = -540. Selecting tab 2 puts the tabs at -440, -240, 0,
  // 240 and 440.
  float a = (w - u) / static_cast<float>(n - 1);
  float left = -w / 2;
  bigIconPosx.clear();
  smallIconLeftPosx.clear();
  smallIconRightPosx.clear();
  linePosLeft.clear();
  linePosRight.clear();
  for (int i = 0; i < n; ++i) {
    smallIconLeftPosx.push_back(left + a * (i + 0.5f));
    smallIconRightPosx.push_back(left + u + a * (i - 0.5f));
    bigIconPosx.push_back(left + u / 2 + a * i);
  }
  for (int i = 0; i + 1 < n; ++i) {
    // A line left of the selection closes an unselected slot; one to the right is shifted by the
    // marker's width. In the same example, with tab 2 selected, the lines stand at -340, -140, 140
    // and 340, so the marker fits exactly between the middle two.
    linePosLeft.push_back(left + a * (i + 1));
    linePosRight.push_back(left + u + a * i);
  }
  for (const auto& button : buttons)
    if (button) button->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, a);
}

void Top_ui::InitBtnCallback() {
  for (int i = 0; i < TabCount(); ++i) {
    auto* button = buttons[i] ? buttons[i]->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    button->onClick().Set([this, i] {
      // clickAction is looked up at the time of the click, so it may be assigned after InitData.
      // The sound plays even if the pager refuses the turn.
      if (clickAction) clickAction(i, nullptr);
      PlaySound("sounds/gameplay/top_ui_click");
    });
  }
}

void Top_ui::InitRedPoint() {
  SetShown(redPoint_challenge, MainMenuEvents::RedPoint(kChallengeTab));
  // The flag mirrors the dot on screen, so that CheckRedPoint acts only when there is a dot to
  // hide.
  isShowCardRed = MainMenuEvents::RedPoint(kCardTab);
  SetShown(red_point_card, isShowCardRed);
  isShowRankRed = MainMenuEvents::RedPoint(kRankTab);
  SetShown(redPoint_rank, isShowRankRed);
}

void Top_ui::RegisterRefresh() {
  UI_Manager* manager = UI_Manager::Existing();
  if (!manager) return;
  manager->RegisterRefreshEvent(gameObject(), [this](const std::string&) {
    // A player already on the card tab gets no new dot.
    if (curType_ != kCardTab && MainMenuEvents::RedPoint(kCardTab)) {
      SetShown(red_point_card, true);
      isShowCardRed = true;
    }
  }, UI_Base_EventName::RefreshCard);
  if (!redPoint_rank) return;
  manager->RegisterRefreshEvent(redPoint_rank.Get(), [this](const std::string&) {
    // The ranking tab counts as selected while its big icon is active, which ChangeUITo keeps true
    // for one tab at a time.
    bool rankSelected = iconSelected.size() > kRankTab && iconSelected[kRankTab] &&
                        iconSelected[kRankTab]->gameObject()->activeSelf();
    if (!rankSelected) {
      SetShown(redPoint_rank, true);
      isShowRankRed = true;
    }
  }, UI_Base_EventName::RefreshRankRedPoint);
}

void Top_ui::MoveX(engine::RectTransform* rect, float x, bool firstInit) {
  if (!rect) return;
  if (firstInit) {
    engine::Vec2 at = rect->anchoredPosition();
    rect->SetAnchoredPosition({x, at.y});
    return;
  }
  // An earlier move may still be running after a quick second turn; two tweens on one rect would
  // pull it to different places.
  engine::Tweens::Kill(rect);
  engine::Tweens::MoveAnchored(rect, engine::Axis::X, x, ANIMATIONTIME);
}

void Top_ui::ChangeUITo(int type, bool firstInit) {
  // The size check also covers a bar whose InitAllPosition has not run or returned early, and it
  // keeps the table lookups below in range.
  if (type < 0 || type >= TabCount() || bigIconPosx.size() != static_cast<size_t>(TabCount())) return;
  curType_ = type;
  for (int i = 0; i < TabCount(); ++i) {
    bool selected = i == type;
    engine::RectTransform* big = i < static_cast<int>(iconSelected.size()) ? iconSelected[i].Get() : nullptr;
    engine::RectTransform* small = i < static_cast<int>(iocnUnSelected.size()) ? iocnUnSelected[i].Get() : nullptr;
    if (big) big->gameObject()->SetActive(selected);
    if (small) small->gameObject()->SetActive(!selected);
    // The selected tab's button is hidden, so that tab can't be clicked again.
    if (buttons[i]) buttons[i]->gameObject()->SetActive(!selected);
    // With tab 2 selected, tabs 0 and 1 read the left table, tab 2 the big-icon table, and tabs 3
    // and 4 the right one.
    float x = i < type ? smallIconLeftPosx[i] : i == type ? bigIconPosx[i] : smallIconRightPosx[i];
    MoveX(big, x, firstInit);
    MoveX(buttons[i].Get(), x, firstInit);
  }
  for (size_t i = 0; i < lines.size() && i < linePosLeft.size(); ++i)
    MoveX(lines[i].Get(), static_cast<int>(i) < type ? linePosLeft[i] : linePosRight[i], firstInit);
  if (selectedUnder) {
    selectedUnder->gameObject()->SetActive(true);
    if (firstInit) {
      MoveX(selectedUnder.Get(), bigIconPosx[type], true);
    } else {
      engine::Tweens::Kill(selectedUnder.Get());
      engine::Tweens::MoveAnchored(selectedUnder.Get(), engine::Axis::X, bigIconPosx[type], ANIMATIONTIME)
          ->SetEase(engine::Ease::InOutSine);
    }
  }
  CheckRedPoint(type);
  if (!firstInit) PlaySound("sounds/ui_show");
}

void Top_ui::CheckRedPoint(int index) {
  // The challenge dot has no flag, so its mark is cleared on every visit. The ranking mark is
  // cleared only if its dot was showing.
  if (index == kChallengeTab) {
    MainMenuEvents::ClearRedPoint(kChallengeTab);
    SetShown(redPoint_challenge, false);
  } else if (index == kCardTab && isShowCardRed) {
    SetShown(red_point_card, false);
    isShowCardRed = false;
  } else if (index == kRankTab && isShowRankRed) {
    SetShown(redPoint_rank, false);
    isShowRankRed = false;
    MainMenuEvents::ClearRedPoint(kRankTab);
  }
}

}  // namespace qb
