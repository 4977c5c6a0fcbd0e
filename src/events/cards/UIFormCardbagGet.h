#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine

namespace qb {

class CardRowItem;
class ItemGet;
class UI_Base;
class UI_EventExtend;

// A completed card group's celebration: the group's award is granted and saved the moment the
// window opens, then its nine cards pop in one after another, fly to their places and the claim
// shows.
class UIFormCardbagGet : public UI_WindowBase {
 public:
  static constexpr float kPopInterval = 0.1f;
  static constexpr float kMoveAt = 1.7f;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kClaimAt = 2.5f;

  void InitData(int32_t cardGroupId);

  std::string GetWindowName() const override { return "UIFormCardbagGet"; }
  void Init() override;
  void ClearUIComponents() override;
  static void ShowLog(std::string_view content);

  std::vector<engine::Handle<engine::Transform>> card_start, card_end;
  std::shared_ptr<const engine::Prefab> cardRowItem;
  engine::Handle<ItemGet> itemget;
  engine::Handle<UI_Base> claim_action;
  engine::Handle<UI_EventExtend> btn_claim;
  // The card views in the order made (the group's last card first).
  std::vector<engine::Handle<CardRowItem>> views;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void MoveToPlaces();
};

}  // namespace qb
