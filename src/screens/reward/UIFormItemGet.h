#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "services/seams/IUIFormItemGet.h"

namespace engine {
class Button;
class Prefab;
class RectTransform;
class Transform;
}  // namespace engine

namespace qb {

class ItemGet;
class MarrowGraphic_Extend;
class UI_Base;
class UI_EventExtend;

// The one pop-up that hands out rewards. Opening it with a list of (item, count) pairs grants
// them and saves at once, before the player sees anything, so that closing the game before the
// claim loses nothing; the window then shows the items, alone or in an animated gift box, and
// the claim button flies coins to the coin counter and boosters and card bags to the booster
// bar and tells the screens behind to refresh.
class UIFormItemGet : public UI_WindowBase, public IUIFormItemGet {
 public:
  // Delay after opening before the items show.
  static constexpr float kShowDelay = 0.03f;
  static constexpr int kCoinsPerFlight = 8;
  static constexpr int kPathPoints = 100;
  // One scene unit of the flights is this many canvas units.
  static constexpr float kCanvasUnit = 100;
  static constexpr float kDefaultCurveHeight = 0.6f;
  // Lowering of the booster-bar target when the player owns the ad removal (no banner).
  static constexpr float kNoAdsBarDrop = 113;

  // Grants the pairs (each coin gain reported under the source's name, saved once after the
  // last pair) and shows them; the round-robin ranking picks the box's look.
  void InitWithItem(const Items& list, CoinsSource coinsSource, bool isTask, bool isShop,
                    int32_t roundRobinRanking) override;
  // As above; alreadyGranted shows pairs that their opener has granted and saved itself.
  void InitWithItem(const Items& list, CoinsSource coinsSource, bool isTask, bool isShop, int32_t roundRobinRanking,
                    bool alreadyGranted);
  void InitWithItem(std::pair<ItemType, int32_t> tuple, CoinsSource coinsSource, bool isTask, bool isShop,
                    int32_t roundRobinRanking);
  // The trophy form: trophy 1, 2 or 3 of the daily challenge flies to its place on the
  // calendar, and callback runs when it arrives; grants nothing and leaves closing to the caller.
  void InitWithItem(int challengePro, std::function<void()> callback);
  // Called once, after the first accepted click of the claim button.
  void RegisterClaimCallback(std::function<void()> action) { claimCallback = std::move(action); }

  // Opens the window with the pairs and continues with then once it is gone; without a window
  // it grants the pairs itself and continues at once, so nothing is lost.
  static UIFormItemGet* ShowReward(const Items& list, CoinsSource coinsSource, bool isTask, bool isShop,
                                   int32_t roundRobinRanking, std::function<void()> then = nullptr);

  // The coin target: an override set here serves exactly one read, then the default target
  // (the shop's counter when opened from the shop) is read again.
  engine::RectTransform* Coin_Location();
  void Coin_Location(engine::RectTransform* target);
  // The curve height of the next coin flight; an override serves one flight.
  float Cdy();
  void Cdy(float height) { posy = height; }

  std::string GetWindowName() const override { return "UIFormItemGet"; }
  void Init() override;
  void ClearUIComponents() override;
  static void ShowLog(std::string_view content);

  std::shared_ptr<const engine::Prefab> itemGet;
  float intervalTime = 0.175f;
  float goldMoveTime = 0.7f;
  float goldScaleTime = 0.5f;
  float propMoveTime = 0.7f;
  float conShowScale = 0.5f;
  bool isTouchEnable = false;
  Items list;
  std::vector<engine::Handle<ItemGet>> slotNode;
  int itemTypeCount = 0;
  bool isShop = false;
  std::function<void()> claimCallback;
  CoinsSource myCoinSource = CoinsSource::eNull;
  engine::Handle<engine::RectTransform> coin_location;
  float posy = kDefaultCurveHeight;
  std::vector<engine::Vec3> points;

  engine::Handle<engine::RectTransform> root;
  engine::Handle<UI_Base> black;
  engine::Handle<UI_Base> reward;
  engine::Handle<MarrowGraphic_Extend> gift_box;
  engine::Handle<engine::Button> btn_claim;
  engine::Handle<engine::RectTransform> challenge_flybegin_local;
  engine::Handle<engine::RectTransform> item_fly_location;
  engine::Handle<engine::RectTransform> coin_fly_location;
  engine::Handle<engine::RectTransform> coin_fly_location_shop;
  engine::Handle<engine::RectTransform> challenge_collect_01_location;
  engine::Handle<engine::RectTransform> challenge_collect_02_location;
  engine::Handle<engine::RectTransform> challenge_collect_03_location;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  void SetBoxSkin(CoinsSource coinsSource, bool isTask, int32_t roundRobinRanking);
  void PlayBox(bool isTask);
  void AcceptTouches();
  void ShowItems(bool isTask);
  ItemGet* NewItem(engine::Transform* parent) const;
  void OnClaim();
  void FloatAway(const ItemGet& shown, std::pair<ItemType, int32_t> pair);
  void CoinFlight(const ItemGet& from, engine::RectTransform* target);
  void PropFlight(const ItemGet& from, ItemType type, bool refresh);
  void RemoveShownItems();
  // Where an object stands in the space of the flights' parent.
  engine::Vec3 InRoot(const engine::Component& object) const;
  // The parent of every flying object.
  engine::Transform* FlightParent() const;
  // The 100-point flight path from o to t through the two control points lifted by down and up
  // scene units.
  std::vector<engine::Vec3> FlightPath(engine::Vec3 o, engine::Vec3 t, float down, float up);
  void RunOutOf(UI_Base* element);
  void CloseWindow();

  bool claimed_ = false;
};

}  // namespace qb
