#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/io/AssetReference.h"
#include "services/data/NewCardData.h"

namespace engine {
class Button;
class Image;
class Material;
class Text;
}  // namespace engine

namespace qb {

struct CardData;
struct CardGroupData;
class CardGroupConfig;

// The view of one card: its frame, picture, name and background once collected, or the cover
// with its description while not; the reveal dissolves the cover off the collected art. Used by
// the album, the card reveal and the group-complete window.
class CardRowItem : public engine::Component {
 public:
  // A click on an album card: group id, card index and the button's world x and y.
  using ClickAction = std::function<void(int32_t, int32_t, float, float)>;

  static constexpr float kRevealSeconds = 1.5f;
  static constexpr float kCoverResetDelay = 0.58f;

  // An album slot: the card as the player owns it or not; clickAction may be empty.
  void SetData(int32_t groupId, int32_t cardIndex, ClickAction clickAction);
  // Shows the new mark while the model marks the card new.
  void RefreshItem();
  // The reveal's start: the cover over the collected art, the name hidden. Remembers whether the
  // card is new (neither owned nor marked new before it is added).
  void SetDataGet(const NewCardData& data);
  // The reveal: the cover dissolves in 1.5 s (then callback gets IsNew()), the name and, for a
  // new card, its mark fade in.
  void SetAnimation(std::function<void(bool)> callback);
  // A collected card of the group-complete window.
  void SetDataCardBag(const CardGroupConfig& config, const CardGroupData& group, const CardData& card);
  bool IsNew() const { return isNew; }
  // Loads the sprite of the reference (once per reference at a time) and puts it on the image
  // when it loads; nothing for a missing image or reference.
  void SetImageRef(engine::Image* image, const engine::AssetReference& ref);
  // The same, with the load run by owner (the group tiles share it).
  static void LoadImageRef(engine::Component& owner, engine::Image* image, const engine::AssetReference& ref);
  void RestSceneObject();
  // The cover's dissolve value ("_Float"): 1 whole, 0 gone.
  float CoverValue() const;

  engine::Handle<engine::Image> card_dikuang, card_bg_none, card_bg_collected, card_img, newdot;
  engine::Handle<engine::Text> card_sketch, card_sketch_gold, card_name, card_name_gold;
  engine::Handle<engine::Button> btn_card_open;
  int32_t cardId = 0;
  engine::Handle<engine::Text> name;
  bool isNew = false;

 protected:
  // Fields: the layout objects above by their paths.
  void Deserialize(const engine::Fields& fields) override;

 private:
  // The card's configuration, none when the group or card is missing.
  static const CardData* Card(const CardGroupConfig& config, int32_t groupId, int32_t cardIndex);
  void ShowFrame(const CardGroupConfig& config, const CardData& card);
  void ShowCollected(const CardGroupConfig& config, const CardGroupData& group, const CardData& card);
  void ShowCover(const CardGroupConfig& config, const CardData& card);
  std::shared_ptr<engine::Material> CoverMaterial() const;
};

}  // namespace qb
