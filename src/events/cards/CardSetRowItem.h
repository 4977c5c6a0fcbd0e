#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/io/AssetReference.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace qb {

class CardGroupConfig;
struct CardGroupData;

// One group tile of the collection page: locked, the levels left until the group opens; open,
// its picture, name, owned cards out of nine, the award, a new-card dot, the claim of a
// completed group and the album button.
class CardSetRowItem : public engine::Component {
 public:
  // Shows group g (hidden past the last group); with animate it pops in after g × 0.1 s.
  void SetData(int32_t cardGroupId, bool isRunEnterAction);
  // The state of an open tile again (marks, progress, claim), without sprites or listeners.
  void RefreshItem();
  void SetImageRef(engine::Image* image, const engine::AssetReference& ref);
  void RestSceneObject();

  engine::Handle<engine::Image> cb_bg, cb_img, cb_title, cb_reward_img;
  engine::Handle<engine::Text> cb_title_text, txt_num, reward_num, open_level_left;
  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::GameObject> completed, newdot;
  engine::Handle<engine::Button> open, btn_cardbag_open;
  bool isUnlock = false;
  int32_t cardGroupId = 0;
  std::string oldOpentext;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  // SetData's parts: the pop-in, the locked tile, the open tile, its claim and album buttons.
  void PopIn(int32_t cardGroupId, bool animate);
  void ShowLocked(const CardGroupConfig& config, const CardGroupData& group, int topLevel);
  void ShowOpen(const CardGroupData& group);
  void ListenForClaim(int32_t cardGroupId);
  void ListenForAlbum(int32_t cardGroupId);
};

}  // namespace qb
