#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "screens/levelend/DifficultyLook.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace qb {

class GameControl;
class UI_Base;

// The continue offer when the shots ran out: 5 more shots for coins (the price rising with each
// continue of the attempt, later ones also filling the free boosters' bars), 3 more for a
// rewarded video, or giving up. At most one continue per opening.
class UIFormPlayOn : public UI_WindowBase {
 public:
  static constexpr const char* kMainScene = "mainScene";
  static constexpr float kPollSeconds = 3;
  static constexpr int32_t kCoinShots = 5;
  static constexpr int32_t kVideoShots = 3;

  // min(500 + 500 × c, 1500) for c coin continues bought in this attempt.
  static int32_t Price(int32_t costRetries);
  // min(c, 2) once the free rocket is unlocked, else 0.
  static int32_t CoinStage(int32_t costRetries, bool freeRocketUnlocked);

  void InitWith(GameControl* controlor);
  void CloseButtonClick();
  void VideoButtonClick();
  void CoinButtonClick();
  // Pays `cost` in coins, or opens the shop (false) when they are too few.
  bool IsBuySuccess(int32_t cost);

  std::string GetWindowName() const override { return "UIFormPlayOn"; }
  void ClearUIComponents() override;
  // The coins, the price and the stage's look.
  void Init() override;

  GameControl* controlor = nullptr;
  int32_t price = 0;
  int32_t coinStage = 0;
  // Set by the first continue of this opening; every further one is refused.
  bool continued = false;
  DifficultyLook look;
  engine::Handle<UI_Base> all;
  engine::Handle<engine::Button> btn_close, btn_ad, btn_coin, btn_coin_board;
  std::array<engine::Handle<engine::GameObject>, 3> phase;
  engine::Handle<engine::GameObject> btn_ad_loading;
  engine::Handle<engine::Text> tb_loading, tb_count, tb_coin, player_coin;

 protected:
  void Deserialize(const engine::Fields& fields) override;

 private:
  bool IsChallenge() const;
  int32_t VideoType() const;
  std::string VideoKind() const;
  bool Gate() const;
  bool Offer() const;
  void InitButtonFunc();
  void OnVideoWatched();
  void ShowAdButton();
  void SchedulePoll();
  void Leave(std::function<void()> afterClose);
};

}  // namespace qb
