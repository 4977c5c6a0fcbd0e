#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"
#include "play/hud/IGameHud.h"

namespace engine {
class Button;
}

namespace qb {

class Item_di;
class New_elements;
class Pop_all_bubbles;
class Up_board;
class Up_board_challenge;

// The play scene's heads-up display: the top board (level, goal count, score bar, pause; in a
// daily challenge the date and the coin bar), the booster bar, the win's tap-to-skip button and
// the banners at a level's entry. It is placed in the play scene, not opened as a pop-up; the
// level controller drives it through IGameHud.
class UIFormGame : public UI_WindowBase, public IGameHud {
 public:
  static constexpr const char* kTemplate = "UI/Windows/UIFormGame";
  static constexpr const char* kMusic = "music/battleui_bgm1";
  static constexpr int kBannerPosition = 4;
  static constexpr float kSkipDelaySeconds = 0.5f;
  static constexpr float kSkipFadeSeconds = 0.2f;
  // Not opened as a pop-up, it records itself as an open window of this layer when it starts,
  // so that tutorials find its controls.
  static constexpr const char* kLayer = "Common";

  std::string GetWindowName() const override { return "UIFormGame"; }
  void ClearUIComponents() override;

  void InitWith(IHudLevel* level, LevelType levelType, const LevelMeta& levelMeta) override;
  void Clear() override;
  bool IsFirstTry() const override;
  engine::Vec2 GetBallTopPosition() const override;
  float GetBallFallPosition() const override;
  engine::Vec2 GetBatteryPosition() const override;
  void SetRemainingbubbleText(int32_t count) override;
  void SetPlayOnRemainingbubbleText(int32_t count, Callback callback) override;
  void SetScoreText(int32_t score, bool immediately) override;
  void SetRemainderBubbles(int32_t count) override;
  void ShowPopAllBubbles(Callback callBack) override;
  void ShowNewElement(const RDTeachData::TeachData& teachData, Callback callback) override;
  void RunEnterAction() override;
  void SwapTeach(bool isShow) override;
  void SetTeach(bool enable) override;
  void ShowTeachTb(bool isShow, TeachType teachType) override;
  void SetUITouchEnable(bool enable) override;
  void HideTitle() override;
  void ShowTitle() override;
  void ClearPropTips() override;
  void SetFireEnergyBar(float cur, float max) override;
  void SetBombEnergyBar(bool) override {}
  void ShowTapToSkip(Callback callback) override;
  void HideTapToSkip() override;
  void BombCollect() override;
  engine::Vec2 GetBombCollectPosition() const override;
  bool CanUseFreePropBombBall() const override;
  bool CanUseFreePropFireBall() const override { return false; }
  void UseFreeFireBall() override {}
  void UseFreeBombBall() override {}

  bool IsPropTeach() const override;
  void ShowPropTeach() override;
  std::string GetPropTeachName() const override;
  void EndPropTeach() override;
  engine::Vec2 GetFireBallUIWorldPosition() const override { return {}; }
  engine::Vec2 GetBallNumPosition() const override;
  engine::Vec2 GetRocketCollectPosition() const override;
  void SetPropBarActive(bool active) override;

  IHudLevel* controlor = nullptr;
  LevelType type = LevelType::eNormal;
  engine::Handle<Up_board> up_board;
  engine::Handle<Item_di> item_di;
  engine::Handle<engine::Button> btn_skip;
  engine::Handle<engine::Button> btn_gold;
  engine::Handle<Pop_all_bubbles> pop_all_bubbles;
  engine::Handle<Up_board_challenge> up_board_challenge;
  engine::Handle<New_elements> new_elements;

 protected:
  void Deserialize(const engine::Fields& fields) override;
  // The play layer places the launcher and the falling line at the HUD's marks, so the HUD
  // stands before the scene's camera and its marks are world points.
  void Awake() override;
  void Start() override;

 private:
  bool IsChallenge() const { return type == LevelType::eChallenge; }
  engine::Vec2 AnchorPosition(const char* name) const;
};

}  // namespace qb
