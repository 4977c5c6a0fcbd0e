#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Prefab;
class RectTransform;
class Text;
}  // namespace engine

namespace qb {

class CardRowItem;
class CardScrollViewController;
class Token_bar;
class UI_Base;

// A group's album: its nine cards in three rows of three with the group's progress and award.
// A card zooms in over a dimmer (its new mark goes); "get more" closes the album and has the
// home page start the top level. Closing clears the group's new marks and saves.
class UIFormCard : public UI_WindowBase {
 public:
  static constexpr float kZoomScale = 1.8f;
  static constexpr float kZoomSeconds = 0.2f;

  void SetIndex(int32_t cardGroupId);
  // The zoom on card cardIndex of the group, from the card's world position.
  void ClickButton(int32_t cardGroupId, int32_t cardIndex, float x, float y);

  std::string GetWindowName() const override { return "UIFormCard"; }
  void ClearUIComponents() override;
  static void ShowLog(std::string_view content);

  engine::Handle<CardScrollViewController> cardScrollViewController;
  std::shared_ptr<const engine::Prefab> cardRowItem;
  engine::Handle<engine::Text> title;
  engine::Handle<Token_bar> token_bar;
  engine::Handle<UI_Base> black_card, btn_get_more_element;
  engine::Handle<engine::RectTransform> card_location;
  engine::Handle<engine::Button> black_card_close, btn_get_more, btn_close;
  engine::Handle<CardRowItem> item;
  engine::Vec3 oldPosition;
  bool clickMore = false;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void Unzoom();
  void CloseAlbum();
};

}  // namespace qb
