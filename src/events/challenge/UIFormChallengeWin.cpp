/*
 * Shows the coins won for a challenge day, grants them on collect and leaves for the main scene.
 * Init looks up the selected day's level and passes it to InitWith, which fixes the reward, notes
 * the old balance and subscribes CountUp to gold refreshes. Collect adds the coins, starts CoinFly
 * and broadcasts the refresh, so the flight and the count-up run side by side. FlyOne builds one
 * coin's tween sequence in the local space of map_board_coin, whose origin is the landing point.
 * The window's exit and the scene load are separate timers of the same length.
 */
#include "events/challenge/UIFormChallengeWin.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "board/pack/LevelManager.h"
#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/challenge/ChallengeCalendar.h"
#include "events/challenge/ChallengeSystem.h"
#include "foundation/Tools.h"
#include "scene/AssetManager.h"
#include "scene/CCParticle.h"
#include "scene/MarrowGraphic_Extend.h"
#include "screens/common/WindowExit.h"
#include "screens/cover/ShellScenes.h"
#include "screens/shell/CustomSceneManager.h"
#include "services/analytics/CollectData.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

namespace {
// One scene unit of the flights is this many canvas units.
constexpr float kCanvasUnit = 100;
constexpr int kPathPoints = 100;
constexpr float kCoinScale = 0.5f;
constexpr float kCoinShowTime = 0.5f;
}  // namespace

int32_t UIFormChallengeWin::RewardOf(const std::vector<int32_t>& counts) {
  int32_t sum = 0;
  // The position carries the value: counts {2, 0, 1} give 1*2 + 2*0 + 3*1 = 5 coins, and an empty
  // list gives 0.
  for (size_t k = 1; k <= counts.size(); ++k) sum += static_cast<int32_t>(k) * counts[k - 1];
  return sum;
}

std::string UIFormChallengeWin::DayText(const std::string& monthName, int day) { return fmt::format("{} {:02}", monthName, day); }

engine::Vec3 UIFormChallengeWin::Bezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t) {
  return Tools::Bezier({p0, p1, p2, p3}, t);
}

void UIFormChallengeWin::Deserialize(const engine::Fields& fields) {
  fields.Read("intervalTime", intervalTime);
  fields.Read("goldMoveTime", goldMoveTime);
  text_data = fields.ComponentRef<engine::Text>("text_data");
  light = fields.ComponentRef<engine::CanvasGroup>("light");
  coin_get = fields.ComponentRef<engine::CanvasGroup>("coin_get");
  coin_num = fields.ComponentRef<engine::CanvasGroup>("coin_num");
  btn_collect = fields.ComponentRef<engine::Button>("btn_collect");
  player_coin = fields.ComponentRef<engine::Text>("player_coin");
  map_board_coin = fields.ComponentRef<engine::RectTransform>("map_board_coin");
}

void UIFormChallengeWin::ClearUIComponents() {
  text_data.Reset();
  light.Reset();
  coin_get.Reset();
  coin_num.Reset();
  btn_collect.Reset();
  player_coin.Reset();
  map_board_coin.Reset();
}

void UIFormChallengeWin::Init() {
  // InitWith sets this flag, so an opener that calls it before Init keeps the level it handed in,
  // and a repeated Init does not register the refresh event again.
  if (initialised_) return;
  ChallengeSystem& model = *ChallengeSystem::GetInstance();
  std::shared_ptr<LevelMeta> meta;
  if (model.CurIndex < 1)
    engine::Log::Info("[ UIFormChallengeWin:] no challenge day is selected: the reward is 0");
  else if (!(meta = LevelManager::GetInstance().GetLevelMeta(model.GetCurLevelId(), LevelType::eChallenge)))
    engine::Log::Warning("[ UIFormChallengeWin:] no level {} in the challenge pack: the reward is 0", model.GetCurLevelId());
  InitWith(meta ? *meta : LevelMeta{});
}

void UIFormChallengeWin::InitWith(const LevelMeta& levelMeta) {
  initialised_ = true;
  maxScore = RewardOf(levelMeta.Count(goal));
  if (coin_num)
    if (auto* number = coin_num->gameObject()->GetComponentInChildren<engine::Text>(true)) number->SetText(std::to_string(maxScore));
  ChallengeSystem& model = *ChallengeSystem::GetInstance();
  if (text_data) text_data->SetText(DayText(ChallengeCalendar::MonthName(model.CData.get(), model.CurPage.Month()), model.CurIndex));
  UserManager* user = UserManager::GetInstance();
  // The balance before the grant is kept as the start of the count-up; without a UserManager both
  // ends are equal and the number stands still.
  oldGolds = user ? user->GetItemCount(ItemType::Golds) : 0;
  if (player_coin) player_coin->SetText(std::to_string(oldGolds));
  if (UI_Manager* manager = UI_Manager::Existing(); manager && player_coin)
    manager->RegisterRefreshEvent(player_coin->gameObject(), [this](const std::string&) { CountUp(); }, UI_Base_EventName::RefreshGolds);
  if (btn_collect) btn_collect->onClick().Set([this] { Collect(); });
}

void UIFormChallengeWin::CountUp() {
  UserManager* user = UserManager::GetInstance();
  int32_t now = user ? user->GetItemCount(ItemType::Golds) : oldGolds;
  // Each count-up runs from the count shown when it was asked for, so two of them end alike.
  auto shown = std::make_shared<float>(static_cast<float>(oldGolds));
  engine::Handle<engine::Text> label = player_coin;
  // The tween drives a float shared by getter and setter. Flooring keeps the label at whole coins,
  // and OnComplete writes the exact integer, which a float may not hold for large balances.
  engine::Tweens::To([shown] { return *shown; },
                     [shown, label](float value) {
                       *shown = value;
                       if (label) label->SetText(std::to_string(static_cast<int32_t>(std::floor(value))));
                     },
                     static_cast<float>(now), kCountUpTime)
      ->SetDelay(kCountUpDelay)
      .OnComplete([this, label, now] {
        if (label) label->SetText(std::to_string(now));
        oldGolds = now;
      })
      .SetTarget(this);
}

void UIFormChallengeWin::Collect() {
  // A second tap returns here, because the first clears touchEnable and nothing in this class sets
  // it back; this keeps the grant to one per window.
  if (!touchEnable) return;
  if (UserManager* user = UserManager::GetInstance()) user->AddItemCount(ItemType::Golds, maxScore, false, true, true);
  CollectData::TrackCoins("daily_challenge", maxScore);
  touchEnable = false;
  CoinFly(coin_get ? coin_get->gameObject() : gameObject(), [] {
    if (CustomSceneManager* scenes = CustomSceneManager::GetInstance())
      scenes->LoadScene(std::string(ShellScenes::kMainScene), true);
  });
  // The exit waits for the last of the eight coins: with the default times 0.175 * 7 + 0.5 + 0.7 =
  // 2.425 s. CoinFly times the scene change by the same sum, so a change here must be made there
  // too.
  float exit = intervalTime * (kCoins - 1) + kCoinShowTime + goldMoveTime;
  engine::Tweens::DelayedCall(exit, [this] { WindowExit::Close(this, GetComponent<UI_Base>()); })->SetTarget(this);
  // Sent after the grant, so that CountUp reads the new balance against the old one in oldGolds.
  UI_Base_EventName::Broadcast(UI_Base_EventName::RefreshGolds);
}

std::vector<engine::Vec3> UIFormChallengeWin::PathFrom(engine::Vec3 start) const {
  const engine::Vec3 target{0, 0, 0};
  // The control points first dip 120 units below the start, then rise 180 above it, while x goes
  // an eighth and then five sixths of the way to the target. From (80, -400) they are (70, -520)
  // and about (13.3, -220).
  const engine::Vec3 p1{start.x + (target.x - start.x) * 0.125f, start.y - 1.2f * kCanvasUnit, 0};
  const engine::Vec3 p2{start.x + (target.x - start.x) / 1.2f, start.y + 1.8f * kCanvasUnit, 0};
  std::vector<engine::Vec3> path;
  // Samples t from 0 to 0.98 and then adds the target itself, so the path has 100 points and ends
  // exactly at the origin.
  for (int j = 0; j < kPathPoints - 1; ++j)
    path.push_back(Bezier(start, p1, p2, target, static_cast<float>(j) / kPathPoints));
  path.push_back(target);
  return path;
}

void UIFormChallengeWin::CoinFly(engine::GameObject* source, std::function<void()> finished) {
  if (!map_board_coin || !source) {
    // With nothing to fly to or from, the callback runs at once; otherwise the player would be
    // left without the way to the main scene.
    if (finished) finished();
    return;
  }
  engine::Vec3 from = map_board_coin->transform()->InverseTransformPoint(source->transform()->position());
  for (int i = 0; i < kCoins; ++i)
    engine::Tweens::DelayedCall(intervalTime * static_cast<float>(i), [this, from] { FlyOne(from); })->SetTarget(this);
  // The last coin lands as the window leaves: the way on must not depend on which goes first.
  float landing = intervalTime * (kCoins - 1) + kCoinShowTime + goldMoveTime;
  // Unlike the launches, this call is given no target, so it is not tied to the window that closes
  // at about the same moment.
  if (finished) engine::Tweens::DelayedCall(landing, std::move(finished));
}

void UIFormChallengeWin::FlyOne(engine::Vec3 from) {
  for (engine::CanvasGroup* group : {coin_get.Get(), coin_num.Get()})
    if (group) engine::Tweens::Fade(group, 0, 0.5f)->SetTarget(group);
  if (light) engine::Tweens::Fade(light.Get(), 0, 0.1f)->SetTarget(light.Get());
  auto* coin = AssetManager::GetInstance().InstantiateRdModule<MarrowGraphic_Extend>("coin");
  engine::Transform* board = map_board_coin ? map_board_coin->transform() : nullptr;
  if (!coin || !board) return;
  engine::Transform* moving = coin->transform();
  moving->SetParent(board, false);
  engine::Vec2 spread = engine::Random::InsideUnitCircle() / 3.5f * kCanvasUnit;
  engine::Vec3 start{from.x + spread.x, from.y + spread.y, 0};
  moving->SetLocalPosition(start);
  moving->SetLocalScale({0, 0, 0});
  engine::SkeletonGraphic* graphic = coin->GetMarrowGraphic();
  if (graphic) {
    engine::Color color = graphic->color();
    color.a = 0;
    graphic->SetColor(color);
  }
  // Join runs the fade-in alongside the growth, so both fill the first 0.5 s; the flight follows
  // for goldMoveTime, 0.7 s by default.
  auto flight = engine::Tweens::NewSequence();
  flight->Append(engine::Tweens::Scale(moving, kCoinScale, kCoinShowTime));
  if (graphic) flight->Join(engine::Tweens::Fade(graphic, 1, kCoinShowTime));
  flight->Append(engine::Tweens::Path(moving, PathFrom(start), goldMoveTime, engine::PathType::Linear, engine::Space::Local)
                  ->SetEase(engine::Ease::InSine))
      .AppendCallback([board, object = engine::Handle<engine::GameObject>(coin->gameObject())] {
        if (CCParticle* burst = CCParticle::Create("coin_get")) {
          burst->transform()->SetParent(board, false);
          burst->transform()->SetLocalPosition({0, 0, 0});
          burst->transform()->SetLocalScale({1, 1, 1});
        }
        SoundManagerEx::PlaySound(SoundManager::GetInstance(), "sounds/gameplay/coin_get", 0);
        // The flight disposes of its coin, as nothing else here destroys it; the handle covers the
        // case that the coin has gone already.
        if (object) engine::Destroy(object.Get());
      });
  flight->SetTarget(coin->gameObject());
}

}  // namespace qb
