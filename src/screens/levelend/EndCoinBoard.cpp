/*
 * Keeps a coin label and its board in step with purchases. Init shows the balance and subscribes
 * to two events: a paid purchase brings the board in, and a coin refresh starts CountUp. That runs
 * one sequence of waiting, counting, settling on the exact amount and sending the board out.
 * oldCoins_ carries the last settled amount from one count to the next.
 */
#include "screens/levelend/EndCoinBoard.h"

#include <cmath>
#include <memory>
#include <string>

#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "screens/levelend/CoinWallet.h"
#include "services/refresh/UI_Base_EventName.h"

namespace qb {

namespace {
void RunAction(engine::GameObject* object, UI_Base::UIActionType type) {
  if (!object) return;
  if (auto* element = object->GetComponent<UI_Base>()) element->RunAction(type, false, nullptr, nullptr);
}
}  // namespace

void EndCoinBoard::Init(engine::Text* player_coin, engine::GameObject* btn_coin_board) {
  text_ = player_coin;
  board_ = btn_coin_board;
  oldCoins_ = CoinWallet::Coins();
  if (!player_coin) return;
  player_coin->SetText(std::to_string(oldCoins_));
  UI_Manager* manager = UI_Manager::GetInstance();
  if (!manager) return;
  // Both subscriptions are registered under the label's object, so without a label there are none.
  manager->RegisterRefreshEvent(player_coin->gameObject(), [this](const std::string&) { CountUp(); }, UI_Base_EventName::RefreshGolds);
  manager->RegisterRefreshEvent(
      player_coin->gameObject(),
      [this](const std::string&) {
        if (!board_) return;
        // The board has to be active before its enter action is run on it.
        board_->SetActive(true);
        RunAction(board_.Get(), UI_Base::UIActionType::eEnter);
      },
      UI_Base_EventName::RefreshPaySucces);
}

void EndCoinBoard::CountUp() {
  int32_t target = CoinWallet::Coins();
  // The getter and setter lambdas share this value on the heap, as it must outlive this call.
  auto shown = std::make_shared<float>(static_cast<float>(oldCoins_));
  engine::Handle<engine::Text> text = text_;
  engine::Handle<engine::GameObject> board = board_;
  auto sequence = engine::Tweens::NewSequence();
  sequence->AppendInterval(kCountDelay);
  sequence->Append(engine::Tweens::To([shown] { return *shown; },
                                      [shown, text](float v) {
                                        *shown = v;
                                        // Rounded down, so counting from 100 to 160 shows 130
                                        // while the value is 130.7.
                                        if (text) text->SetText(std::to_string(static_cast<int64_t>(std::floor(v))));
                                      },
                                      static_cast<float>(target), kCountSeconds));
  // Writes the integer target itself, since a float cannot hold every large whole number. Until
  // this runs, 2.7 seconds after the start, Shown() still gives the old amount.
  sequence->AppendCallback([this, text, target] {
    if (!text) return;
    text->SetText(std::to_string(target));
    oldCoins_ = target;
  });
  sequence->AppendInterval(kExitDelay);
  sequence->AppendCallback([board] { RunAction(board.Get(), UI_Base::UIActionType::eOut); });
  // Ties the sequence to the label's object.
  if (text_) sequence->SetTarget(text_->gameObject());
}

}  // namespace qb
