#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Prefab;
class RectTransform;
}  // namespace engine

namespace qb {

// The tab bar under the pager: the selected tab shows its big icon over a sliding marker, the
// others their small icons, with separators between; red dots on the ranking, card and
// challenge tabs.
class Top_ui : public engine::Component {
 public:
  static constexpr float ANIMATIONTIME = 0.3f;
  static constexpr float INITANIMATIONTIME = 0;

  void InitData();
  // Selects a tab: at once and silently with firstInit, else moved in ANIMATIONTIME.
  void ChangeUITo(int type, bool firstInit);
  void CheckRedPoint(int index);
  int curType() const { return curType_; }
  int TabCount() const { return static_cast<int>(buttons.size()); }

  engine::Handle<engine::RectTransform> selectedUnder;
  std::vector<engine::Handle<engine::RectTransform>> iconSelected, iocnUnSelected, buttons;
  std::shared_ptr<engine::Prefab> lineTemplate;
  engine::Handle<engine::GameObject> redPoint_rank, red_point_card, redPoint_challenge;
  // Turns the pager: the tab index and a completion.
  std::function<void(int, std::function<void()>)> clickAction;

  std::vector<float> bigIconPosx, smallIconLeftPosx, smallIconRightPosx, linePosLeft, linePosRight;
  std::vector<engine::Handle<engine::RectTransform>> lines;
  bool isShowCardRed = false, isShowRankRed = false;

 protected:
  // Fields: "selectedUnder" (path), "iconSelected", "iocnUnSelected", "buttons" (path lists),
  // "lineTemplate" (a template path), "redPoint_rank", "red_point_card", "redPoint_challenge".
  void Deserialize(const engine::Fields& fields) override;

 private:
  void InitLine();
  void InitAllPosition();
  void InitBtnCallback();
  void InitRedPoint();
  void RegisterRefresh();
  void MoveX(engine::RectTransform* rect, float x, bool firstInit);

  int curType_ = -1;
};

}  // namespace qb
