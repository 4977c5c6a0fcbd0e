/*
 * Hosts the challenge calendar as a page of the main menu and decides, on entering, between the
 * locked view, the unlock show and the plain calendar. Init registers the page with the window
 * manager, opens the calendar with the page as its host and starts the completion. EnterForm then
 * picks the view from ChallengeSystem; its first-visit branch saves the new state, blocks the
 * pager's touches and hands over to PlayUnlock. That timeline gives the touches back at its end
 * and starts the tutorial, whose layout can start play through TeachClick.
 */
#include "events/challenge/UIFormDailyChallenge.h"

#include "corelib/tutor/UI_TutorManager.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "events/challenge/ChallengeSystem.h"
#include "foundation/TimeUtil.h"
#include "screens/hud/ScreenObjects.h"
#include "screens/mainmenu/MainScrollerController.h"
#include "services/record/UserManager.h"

namespace qb {

namespace {
// The pop of a board: over-shoot, under-shoot, rest.
std::shared_ptr<engine::Sequence> Pop(engine::Transform* board) {
  auto pop = engine::Tweens::NewSequence();
  pop->Append(engine::Tweens::Scale(board, 1.1f, 0.2f)->SetEase(engine::Ease::InOutSine))
      .Append(engine::Tweens::Scale(board, 0.95f, 0.1f)->SetEase(engine::Ease::InOutSine))
      .Append(engine::Tweens::Scale(board, 1, 0.1f)->SetEase(engine::Ease::InOutSine));
  return pop;
}
}  // namespace

void UIFormDailyChallenge::Deserialize(const engine::Fields& fields) {
  calendar = fields.ComponentRef<ChallengeCalendar>("calendar");
  lockBg = fields.ObjectRef("lockBg");
  baseRoot = fields.ObjectRef("baseRoot");
  teach_lv20 = fields.ObjectRef("teach_lv20");
  comingsoon = fields.ComponentRef<engine::Graphic>("comingsoon");
  challenge_lock_img = fields.ComponentRef<engine::RectTransform>("challenge_lock_img");
  boardTop = fields.ComponentRef<engine::RectTransform>("boardTop");
  boardData = fields.ComponentRef<engine::RectTransform>("boardData");
  fields.Read("flyActionDelay", flyActionDelay);
}

void UIFormDailyChallenge::Init(int, MainScrollerController* pager) {
  gameObject()->SetName(kWindowName);
  if (UI_Manager* manager = UI_Manager::Existing()) manager->AddWindowByLayerName(kLayer, gameObject());
  mainScrollerController = pager;
  if (!calendar) return;
  calendar->Open(*this);
  for (UI_Base* coin : {calendar->coin_big.Get(), calendar->coin_light.Get()})
    if (coin) coin->RunEnterAction(false);
  calendar->BeginCompletion();
}

void UIFormDailyChallenge::SetInputEnabled(bool enabled) {
  if (mainScrollerController) mainScrollerController->SetTouchEnable(enabled);
}

void UIFormDailyChallenge::ShowTrophyButton(engine::Button& button) {
  button.gameObject()->SetActive(ChallengeSystem::GetInstance()->IsOpen());
}

void UIFormDailyChallenge::EnterForm() {
  isFirstEnter = true;
  ChallengeSystem& model = *ChallengeSystem::GetInstance();
  UserManager* user = UserManager::GetInstance();
  if (!model.IsOpen()) {
    SetActive(lockBg, true);
    SetActive(baseRoot, false);
  } else if (user && model.IsShowTeach(user->GetTopLevelId())) {
    SetActive(baseRoot, false);
    model.IsTeach = true;
    // The same day mark that UIFormChallengeOpen writes. It is saved with the teach flag before
    // the animation starts, so leaving halfway does not lose them.
    model.OpenFormShowDays = static_cast<int32_t>(TimeUtil::LocalDayNumber());
    model.SaveData();
    SetActive(lockBg, false);
    // The pager is held until the last callback of PlayUnlock, so a new early exit from that
    // sequence must also turn input back on.
    SetInputEnabled(false);
    SetActive(teach_lv20, true);
    PlayUnlock();
  } else {
    // The calendar may have been hidden by a visit before the challenge opened in this menu.
    SetActive(lockBg, false);
    SetActive(baseRoot, true);
  }
  isEnterScreen = true;
  if (calendar) calendar->SwitchPlayBtn();
}

void UIFormDailyChallenge::PlayUnlock() {
  auto* page = GetComponent<engine::RectTransform>();
  engine::Vec2 size = page ? page->rect().size() : engine::Vec2{720, 1280};
  // The lock shows on its own for a moment, then slides away while the calendar waits unseen.
  SetActive(lockBg, true);
  // With both boards present the steps are 0.4 s of lock, 0.5 s of sliding, two pops of 0.4 s and
  // a pause of 0.8 s, 2.5 s in all. The slides are tweens of their own and do not lengthen the
  // sequence; the longest, 0.5 s, just fits the interval that follows.
  auto unlock = engine::Tweens::NewSequence();
  unlock->AppendInterval(0.4f).AppendCallback([this, size] {
    if (comingsoon) {
      engine::Tweens::Move(comingsoon->transform(), engine::Axis::X, size.x, 0.3f, engine::Space::Local)
          ->SetEase(engine::Ease::InOutSine)
          .SetTarget(comingsoon.Get());
      engine::Tweens::Fade(comingsoon.Get(), 0, 0.2f)->SetEase(engine::Ease::InOutSine).SetTarget(comingsoon.Get());
    }
    if (challenge_lock_img)
      engine::Tweens::Move(challenge_lock_img->transform(), engine::Axis::Y, -size.y, 0.5f, engine::Space::Local)
          ->SetEase(engine::Ease::InOutSine)
          .SetTarget(challenge_lock_img.Get());
    // The boards are shrunk before baseRoot is shown, otherwise they could appear at full size
    // ahead of their pop.
    for (engine::RectTransform* board : {boardTop.Get(), boardData.Get()})
      if (board) board->transform()->SetLocalScale({0, 0, 0});
    SetActive(baseRoot, true);
  });
  unlock->AppendInterval(0.5f).AppendCallback([this] {
    SetActive(boardTop.Get(), true);
    SetActive(boardData.Get(), true);
  });
  // Appending makes the top board finish its pop before the data board begins; a missing board
  // just shortens the sequence by 0.4 s.
  if (boardTop) unlock->Append(Pop(boardTop->transform()));
  if (boardData) unlock->Append(Pop(boardData->transform()));
  unlock->AppendInterval(0.8f).AppendCallback([this] {
    SetActive(lockBg, false);
    SetInputEnabled(true);
    // The end callback holds its own handle to the overlay instead of this page, so it does not
    // need the page to be alive.
    engine::Handle<engine::GameObject> overlay = teach_lv20;
    UI_TutorManager::GetInstance()->RunTutorWithName(kTeach, [overlay] { SetActive(overlay, false); });
  });
  unlock->SetTarget(this);
}

void UIFormDailyChallenge::TeachClick() {
  if (calendar) calendar->Play();
}

}  // namespace qb
