/*
 * Draws one card in three settings: an album slot (SetData), a card being revealed (SetDataGet,
 * then SetAnimation) and a collected card given by the caller (SetDataCardBag). Each of the three
 * setters first calls RestSceneObject, because a view may have shown another card before, and then
 * combines ShowFrame, ShowCollected and ShowCover. SetDataGet has to come before SetAnimation,
 * which relies on the cover, name and isNew it leaves behind. The first two settings ask
 * CardSystem about the card; cardId is kept so that RefreshItem can ask again.
 */
#include "events/cards/CardRowItem.h"

#include <string>

#include "corelib/asset/AssetRefManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/cards/CardSystem.h"
#include "screens/hud/ScreenObjects.h"

namespace qb {

namespace {
// A description's two-character "\n" sequences become line breaks.
std::string Lines(std::string text) {
  // One character replaces two, so the search goes on right behind the new line break: a match at
  // 1 continues from 2.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

// The alpha goes to 0 before the object is switched on, so it does not flash at full strength
// first.
void FadeIn(engine::Graphic* graphic, float seconds) {
  engine::Color c = graphic->color();
  c.a = 0;
  graphic->SetColor(c);
  graphic->gameObject()->SetActive(true);
  engine::Tweens::Fade(graphic, 1, seconds)->SetEase(engine::Ease::InOutSine).SetTarget(graphic);
}
}  // namespace

void CardRowItem::Deserialize(const engine::Fields& fields) {
  card_dikuang = fields.ComponentRef<engine::Image>("card_dikuang");
  card_bg_none = fields.ComponentRef<engine::Image>("card_bg_none");
  card_bg_collected = fields.ComponentRef<engine::Image>("card_bg_collected");
  card_img = fields.ComponentRef<engine::Image>("card_img");
  newdot = fields.ComponentRef<engine::Image>("newdot");
  card_sketch = fields.ComponentRef<engine::Text>("card_sketch");
  card_sketch_gold = fields.ComponentRef<engine::Text>("card_sketch_gold");
  card_name = fields.ComponentRef<engine::Text>("card_name");
  card_name_gold = fields.ComponentRef<engine::Text>("card_name_gold");
  btn_card_open = fields.ComponentRef<engine::Button>("btn_card_open");
}

// The pointer leads into config's own lists, so it holds only while config lives unchanged.
const CardData* CardRowItem::Card(const CardGroupConfig& config, int32_t groupId, int32_t cardIndex) {
  if (groupId < 0 || static_cast<size_t>(groupId) >= config._datas.size()) return nullptr;
  const auto& cards = config._datas[static_cast<size_t>(groupId)]._cardList;
  if (cardIndex < 0 || static_cast<size_t>(cardIndex) >= cards.size()) return nullptr;
  return &cards[static_cast<size_t>(cardIndex)];
}

// Clearing the click handler keeps a reused view from opening its earlier card. The two sketch
// texts are not touched here: ShowCover and SetData switch them.
void CardRowItem::RestSceneObject() {
  SetActive(card_bg_collected.Get(), false);
  SetActive(card_img.Get(), false);
  SetActive(card_name.Get(), false);
  SetActive(card_name_gold.Get(), false);
  SetActive(newdot.Get(), false);
  SetActive(card_bg_none.Get(), false);
  if (btn_card_open) btn_card_open->onClick().Clear();
}

void CardRowItem::SetImageRef(engine::Image* image, const engine::AssetReference& ref) { LoadImageRef(*this, image, ref); }

void CardRowItem::LoadImageRef(engine::Component& owner, engine::Image* image, const engine::AssetReference& ref) {
  if (!image || !ref.IsSet()) return;
  // The load can outlast the image, so the callback holds a handle, which tests false once the
  // image is gone, instead of the raw pointer.
  engine::Handle<engine::Image> target(image);
  owner.StartRoutine(AssetRefManager::GetInstance()->LoadAssetAsync<engine::Sprite>(ref, [target](std::shared_ptr<engine::Sprite> sprite) {
    if (target && sprite) target->SetSprite(std::move(sprite));
  }));
}

void CardRowItem::ShowFrame(const CardGroupConfig& config, const CardData& card) {
  bool gold = card._cardType == CardType::eGold;
  SetImageRef(card_dikuang.Get(), gold ? config._goldCardFrameRef : config._silverCardFrameRef);
  SetImageRef(card_img.Get(), card._iconRef);
}

// Fills in the name but leaves it hidden. SetData and SetDataCardBag show it right after, while
// the reveal fades it in later.
void CardRowItem::ShowCollected(const CardGroupConfig& config, const CardGroupData& group, const CardData& card) {
  bool gold = card._cardType == CardType::eGold;
  engine::Text* label = gold ? card_name_gold.Get() : card_name.Get();
  if (label) label->SetText(card._name);
  SetActive(card_img.Get(), true);
  SetActive(card_bg_collected.Get(), true);
  SetImageRef(card_bg_collected.Get(), gold ? config._goldCardBgRef : group._cardBgRef);
}

void CardRowItem::ShowCover(const CardGroupConfig& config, const CardData& card) {
  bool gold = card._cardType == CardType::eGold;
  SetActive(card_bg_none.Get(), true);
  SetImageRef(card_bg_none.Get(), gold ? config._goldCardNotCollectedBgRef : config._silverCardNotCollectedBgRef);
  // Both texts get the words and full alpha back, since SetAnimation fades them to 0 and a reused
  // view would show no description. Only the one matching the card type is switched on below.
  for (engine::Text* sketch : {card_sketch.Get(), card_sketch_gold.Get()}) {
    if (!sketch) continue;
    sketch->SetText(Lines(card._desc));
    engine::Color c = sketch->color();
    c.a = 1;
    sketch->SetColor(c);
  }
  SetActive(card_sketch.Get(), !gold);
  SetActive(card_sketch_gold.Get(), gold);
}

void CardRowItem::SetData(int32_t groupId, int32_t cardIndex, ClickAction clickAction) {
  RestSceneObject();
  auto config = CardSystem::GetInstance()->Config();
  const CardData* card = config ? Card(*config, groupId, cardIndex) : nullptr;
  // Set even when the configuration lacks the card, so RefreshItem does not ask about the card
  // shown before.
  cardId = CardSystem::CardKey(groupId, cardIndex);
  if (!card) return;
  CardSystem* cards = CardSystem::GetInstance();
  if (cards->HasCards(cardId)) {
    SetActive(card_sketch.Get(), false);
    SetActive(card_sketch_gold.Get(), false);
    ShowCollected(*config, config->_datas[static_cast<size_t>(groupId)], *card);
    SetActive(card->_cardType == CardType::eGold ? card_name_gold.Get() : card_name.Get(), true);
    SetActive(newdot.Get(), cards->IsNewCard(cardId));
  } else {
    // An uncollected card gets its cover and no new mark; the frame and the click below are common
    // to both cases.
    ShowCover(*config, *card);
  }
  ShowFrame(*config, *card);
  if (btn_card_open && clickAction) {
    engine::Handle<CardRowItem> self(this);
    // The button's position is read at the click, not here, because the list may have scrolled
    // since. The handle guards against a view that is gone by then.
    btn_card_open->onClick().Set([self, groupId, cardIndex, clickAction] {
      if (!self || !self->btn_card_open) return;
      engine::Vec3 at = self->btn_card_open->transform()->position();
      clickAction(groupId, cardIndex, at.x, at.y);
    });
  }
}

void CardRowItem::RefreshItem() { SetActive(newdot.Get(), CardSystem::GetInstance()->IsNewCard(cardId)); }

void CardRowItem::SetDataGet(const NewCardData& data) {
  RestSceneObject();
  CardSystem* cards = CardSystem::GetInstance();
  cardId = CardSystem::CardKey(data._cardGroupId, data._cardId);
  isNew = !cards->HasCards(cardId) && !cards->IsNewCard(cardId);
  auto config = cards->Config();
  const CardData* card = config ? Card(*config, data._cardGroupId, data._cardId) : nullptr;
  if (!card) return;
  // Both layers are switched on together: the collected art must already lie under the cover when
  // it dissolves.
  ShowCover(*config, *card);
  ShowCollected(*config, config->_datas[static_cast<size_t>(data._cardGroupId)], *card);
  // Remembers which of the two name texts this card uses, so SetAnimation can fade it in without
  // looking the card up again.
  name = card->_cardType == CardType::eGold ? card_name_gold : card_name;
  ShowFrame(*config, *card);
  // A cover dissolved earlier may still stand at 0; it has to start whole.
  if (std::shared_ptr<engine::Material> cover = CoverMaterial()) cover->SetFloat(engine::Dissolve::kProperty, 1);
}

std::shared_ptr<engine::Material> CardRowItem::CoverMaterial() const {
  return card_bg_none ? card_bg_none->material() : nullptr;
}

// A view without a cover material counts as whole.
float CardRowItem::CoverValue() const {
  std::shared_ptr<engine::Material> cover = CoverMaterial();
  return cover ? engine::Dissolve::Level(*cover) : 1;
}

// The cover dissolves from 0 to 1.5 s, the callback comes at 1.5 s and the dissolve value returns
// to 1 at 2.08 s (1.5 + 0.58). The text and mark fades run beside this sequence, not inside it.
void CardRowItem::SetAnimation(std::function<void(bool)> callback) {
  engine::Handle<CardRowItem> self(this);
  // Shared by both branches below, so callback comes after the same 1.5 s when there is no
  // material to dissolve.
  auto uncovered = [self, callback] {
    if (!self) return;
    SetActive(self->card_bg_none.Get(), false);
    if (callback) callback(self->isNew);
  };
  if (std::shared_ptr<engine::Material> cover = CoverMaterial()) {
    auto reveal = engine::Tweens::NewSequence();
    reveal->Append(engine::Tweens::MaterialFloat(cover, std::string(engine::Dissolve::kProperty), 0, kRevealSeconds)
                       ->SetEase(engine::Ease::InOutSine));
    reveal->AppendCallback(uncovered);
    reveal->AppendInterval(kCoverResetDelay);
    // By now the cover object is switched off, so making the material whole again does not show
    // it. The lambda owns a share of the material and needs nothing from the view.
    reveal->AppendCallback([cover] { cover->SetFloat(engine::Dissolve::kProperty, 1); });
    reveal->SetTarget(this);
  } else {
    engine::Tweens::DelayedCall(kRevealSeconds, uncovered)->SetTarget(this);
  }
  // The cover's words go with it.
  for (engine::Text* sketch : {card_sketch.Get(), card_sketch_gold.Get()})
    if (sketch) engine::Tweens::Fade(sketch, 0, kRevealSeconds)->SetEase(engine::Ease::InOutSine).SetTarget(sketch);
  if (name) FadeIn(name.Get(), kRevealSeconds);
  // Uses the isNew that SetDataGet stored, not the model's present state, which may have changed
  // since.
  if (isNew && newdot) FadeIn(newdot.Get(), kRevealSeconds);
}

// Takes everything from its arguments: CardSystem is not asked, cardId stays as it was and no
// click is attached.
void CardRowItem::SetDataCardBag(const CardGroupConfig& config, const CardGroupData& group, const CardData& card) {
  RestSceneObject();
  ShowCollected(config, group, card);
  SetActive(card._cardType == CardType::eGold ? card_name_gold.Get() : card_name.Get(), true);
  ShowFrame(config, card);
}

}  // namespace qb
