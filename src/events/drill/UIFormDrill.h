#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "events/drill/DrillSystem.h"

namespace engine {
class AnimationCurve;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace qb {

class BrickLayout;
class BrickNode;
class DrillCollection;
class MarrowGraphic_Extend;
class Timer;
class UI_EventExtend;

// The drilling event's screen: the wall below the drill, the fuel on the drill and the start
// button, the depth and the next chest, the collection board, the depth cards and the season
// countdown. Start spends fuel on one drilling: the wall scrolls up row by row and breaks, and
// a drilling that ends on a chest opens it for a piece, which flies to the board, or an item,
// shown in the reward window. Everything a drilling pays is granted and saved by the model
// when it starts; the window only shows it.
class UIFormDrill : public UI_WindowBase {
 public:
  static constexpr int ClearBrokenLayoutMaxRow = 1;
  static constexpr int MaxCardPoint = 1000;
  static constexpr int HalfMaxCardPoint = 500;
  // The start button slides this far out of view during a drilling.
  static constexpr float kButtonSlide = 380;

  // The break delay of each of the seven columns for a drilling of that many rows.
  static std::vector<float> BreakDelays(int32_t drill);
  // The seconds a drilling of that many rows travels for, linear up to three rows and eased
  // by the curve ancu from four.
  static float TravelSeconds(int32_t drill);
  static constexpr float kIconStepSeconds = 0.3f;

  std::string GetWindowName() const override { return "UIFormDrill"; }
  void Init() override;
  void ClearUIComponents() override;
  static void ShowLog(std::string_view content);

  // Layout objects.
  engine::Handle<engine::CanvasGroup> root;
  engine::Handle<engine::Image> bg_scroll;
  engine::Handle<MarrowGraphic_Extend> marrow_drill;
  engine::Handle<engine::Slider> drill_bar;
  engine::Handle<engine::Text> drill_text;
  engine::Handle<BrickLayout> _layout;
  engine::Handle<engine::Text> Text_depth, Text_nextReward, text_coin;
  engine::Handle<Timer> Text_time;
  engine::Handle<engine::RectTransform> coin_location;
  engine::Handle<engine::Slider> card_collect;
  engine::Handle<engine::Image> sliver_card, gold_card;
  engine::Handle<engine::Button> btn_sliver_card, btn_gold_card;
  engine::Handle<engine::RectTransform> collects_locate, fly_locate, btn_marrow_locate;
  engine::Handle<engine::Button> btn_left, btn_right, btn_start, btn_close, btn_tips;
  engine::Handle<engine::Text> btn_marrow_text, btn_marrow_DIGIT;
  std::shared_ptr<const engine::AnimationCurve> ancu;

  // State.
  int32_t _curIndex = 0;
  int32_t _maxIndex = static_cast<int32_t>(DrillSystem::_collectedGroupOrder.size());
  int32_t _brickColMax = DrillSystem::BRICK_COL_MAX;
  int32_t _brickRowMax = DrillSystem::BRICK_ROW_MAX;
  int32_t _brickRow2fuelRate = 3;
  int32_t _fuelCount = 0;
  int32_t _addTotalDrillRow = 0;
  int32_t _curRow = 0;
  int32_t _nextChestRow = 0;
  int32_t _nextPushedRow = 0;
  std::vector<std::vector<int32_t>> _brickTypeLayout;
  float _layoutStartPositionY = 0;
  float _layoutMoveDeltaY = 0;
  float _fuelStart = 0;
  float _fuelChangeDelta = 0;
  int32_t _autoDrillRowEnd = 0;
  int32_t _cardPoint = 0;
  bool _isGiftRewardGold = false;
  int32_t _collectedId = -1;
  std::vector<float> _delayTimeVec;
  bool _btnCancel = false;
  bool _sliverCard = false, _goldCard = false;
  engine::Handle<BrickNode> _chestBrick;
  engine::Handle<MarrowGraphic_Extend> btn_marrow;
  engine::Handle<DrillCollection> _collectBoard, _reserveCollectBoard;
  std::vector<engine::Vec3> config;
  float offset = 0;
  // What the running drilling's start decided (the chest's outcome, already granted).
  DrillSystem::DrillPlan plan;

 protected:
  void Deserialize(const engine::Fields& fields) override;
  void OnDestroy() override;

 private:
  void InitData();
  void InitBackground();
  void InitCollection();
  void InitUI();
  void InitCard();
  void InitGold();
  void InitDrill();
  void InitDrillBtn();
  void SetFuelCount(int32_t count);
  void SetCurrentRow(int32_t row);
  void SetNextChestRow();
  int32_t GetNextChestRow(size_t startIndex) const;
  void ShiftCollection(bool left, bool isSetTouchEnable);
  void ShowStage(int32_t stage, bool left, bool isSetTouchEnable);
  void OnStartClick();
  void StartAutoDrill(int32_t drill);
  void DrillMove(int32_t drill);
  void MoveAction(float y);
  void EndMove();
  void GiftReward(engine::Vec3 from);
  void PieceArrived(engine::Handle<engine::Image> treasure, engine::Vec3 at, int32_t index, int32_t group,
                    const RDDrillData::Collection& piece);
  // The piece's flight is over: the button comes back, or a completed group plays its reward.
  void PieceShown(int32_t group);
  void Later(float seconds, std::function<void()> call);
  MarrowGraphic_Extend* ChestLight(engine::Vec3 at, int siblingIndex, const char* animation);
  void GiftItemReward();
  void GetRewardToItemGet(int32_t index);
  void TakeDepthCard(bool gold);
  void UpdateCardMarks();
  void ShowUIExceptLBExit();
  void ShowUIExceptLBEnter();
  void SetTouchEnable(bool enable);
  void StartAnimation();
  void StopAnimation();
  void SetScrollOffset(float value);
  const RDDrillData::GroupData* GroupAt(int32_t stage) const;
  engine::Transform* Window() const;

  int32_t oldGolds_ = 0;
};

}  // namespace qb
