/*
 * Sends a typed gift code to the server and turns the answer into granted goods. The submit button
 * starts CommitBtnCallback, which locks the window, posts the code and passes the body to
 * PraseCDCodeInfo; goods found there reach Grant only after the success banner has finished. Every
 * way out of that chain ends in ShowNetTips, which removes the loading window and gives input
 * back, so a new exit has to end there too or the window stays locked.
 */
#include "screens/settings/UIFormCDKey.h"

#include <nlohmann/json.hpp>

#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/io/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screens/common/ResultTip.h"
#include "screens/common/WindowExit.h"
#include "screens/shell/UIFormLoading.h"
#include "services/net/ServerAddress.h"
#include "services/record/UserManager.h"
#include "services/seams/IServiceWindows.h"
#include "services/sdk/VantSdk.h"

namespace qb {

namespace {

// Highest id ReadReply accepts. Goods of an item kind numbered above GoldCardBag are dropped until
// this bound moves with it.
constexpr int32_t kLastItemType = static_cast<int32_t>(ItemType::GoldCardBag);

// A missing key or a value of another JSON type, such as "5" in quotes or 2.5, gives the fallback
// instead of an exception.
int32_t IntOr(const nlohmann::json& object, const char* key, int32_t fallback) {
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int32_t>() : fallback;
}

}  // namespace

void UIFormCDKey::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormCDKey:]{}", content); }

std::optional<UIFormCDKey::CDKeyData> UIFormCDKey::ReadReply(std::string_view text) {
  // The false turns parse exceptions off: malformed text gives a discarded value, which fails the
  // object check below.
  nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
  if (!reply.is_object()) return std::nullopt;
  CDKeyData record;
  record.status = IntOr(reply, "status", -1);
  if (auto msg = reply.find("msg"); msg != reply.end() && msg->is_string()) record.msg = msg->get<std::string>();
  auto data = reply.find("data");
  // A reply without a goods array still counts as read, with its status and message but no goods;
  // PraseCDCodeInfo then shows it as failed.
  if (data == reply.end() || !data->is_array()) return record;
  for (const nlohmann::json& entry : *data) {
    if (!entry.is_object()) continue;
    int32_t id = IntOr(entry, "goods_id", -1);
    int32_t count = IntOr(entry, "goods_num", 0);
    // A missing goods_id reads as -1 and a missing goods_num as 0, so incomplete entries fail here
    // as well. One bad entry does not cost the player the others.
    if (id < 0 || id > kLastItemType || count < 1) {
      ShowLog("dropped goods " + entry.dump());
      continue;
    }
    // An unknown type becomes 0 instead of dropping the entry, since Grant uses only the id and
    // the count.
    int32_t type = IntOr(entry, "goods_type", 0);
    record.data.push_back({static_cast<ItemType>(type >= 0 && type <= kLastItemType ? type : 0), static_cast<ItemType>(id), count});
  }
  return record;
}

void UIFormCDKey::ClearUIComponents() {
  root.Reset();
  btn_close.Reset();
  btn_submit.Reset();
  inputfield.Reset();
  tips_cdkey.Reset();
  panel.Reset();
  tb_succeed.Reset();
  tb_failed.Reset();
  tb_pull_failed.Reset();
}

void UIFormCDKey::Deserialize(const engine::Fields& fields) {
  root = fields.ComponentRef<engine::CanvasGroup>("root");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  btn_submit = fields.ComponentRef<engine::Button>("btn_submit");
  inputfield = fields.ComponentRef<engine::InputField>("inputfield");
  tips_cdkey = fields.ComponentRef<UI_Base>("tips_cdkey");
  panel = fields.ComponentRef<UI_Base>("panel");
  tb_succeed = fields.ComponentRef<engine::Text>("tb_succeed");
  tb_failed = fields.ComponentRef<engine::Text>("tb_failed");
  tb_pull_failed = fields.ComponentRef<engine::Text>("tb_pull_failed");
}

void UIFormCDKey::Init() {
  if (btn_submit) btn_submit->onClick().Add([this] { StartRoutine(CommitBtnCallback()); });
  if (btn_close) btn_close->onClick().Add([this] { WindowExit::Close(this, panel.Get()); });
}

engine::Routine UIFormCDKey::CommitBtnCallback() {
  // Locked before the first suspension, so a second tap cannot send the same code again while the
  // request runs.
  if (root) root->SetInteractable(false);
  if (UI_Manager* manager = UI_Manager::GetInstance()) UI_ManagerEx::PopUpForm<UIFormLoading>(manager);
  std::string code = inputfield ? inputfield->text() : std::string();
  if (code.empty()) {
    ShowNetTips(kFailed);
    co_return;
  }
  std::optional<std::string> address = ServerAddress::GameServer(kRedeemPath);
  if (!address) {
    ShowLog("no game server to redeem at");
    ShowNetTips(kPullFailed);
    co_return;
  }
  VantSdk& sdk = VantSdk::Instance();
  // The signed-in account's id comes first; the SDK's UUID stands in when there is no record or
  // the id is empty.
  std::string uid = UserManager::GetInstance() ? UserManager::GetInstance()->GoogleId() : std::string();
  if (uid.empty()) uid = sdk.GetConfig(VantSdk::CONFIG_KEY_UUID);
  auto request = engine::Http::PostForm(*address, {{"appid", sdk.GetConfig(VantSdk::CONFIG_KEY_APP_ID)}, {"uid", uid}, {"redcode", code}},
                                        kTimeout);
  // The routine sleeps here until the request is done. The reply below refers into the request, so
  // the request must stay alive until the body has been parsed.
  co_await engine::Wait::Done(request);
  const engine::HttpResult& reply = request->Result();
  if (!reply.Succeeded()) {
    ShowLog("redeem failed: " + reply.error);
    ShowNetTips(kPullFailed);
    co_return;
  }
  PraseCDCodeInfo(reply.body);
}

void UIFormCDKey::PraseCDCodeInfo(std::string_view text) {
  std::optional<CDKeyData> record = ReadReply(text);
  if (!record || record->data.empty()) {
    // Only the first 200 characters are logged, so a whole error page does not fill the log.
    if (!record) ShowLog("the reply is not a gift-code answer: " + std::string(text.substr(0, 200)));
    ShowNetTips(kFailed);
    return;
  }
  // The goods are copied into the callback because the record is gone by the time the banner ends.
  ShowNetTips(kSucceeded, [this, goods = record->data] { Grant(goods); });
}

void UIFormCDKey::Grant(const std::vector<ItemData>& goods) {
  IUIFormItemGet::Items items;
  for (const ItemData& item : goods) items.emplace_back(item.goods_id, item.goods_num);
  IServiceWindows* windows = IServiceWindows::Get();
  // Without a reward window the items go straight to the player, so a code the server has already
  // accepted is not lost.
  if (IUIFormItemGet* reward = windows ? windows->PopUpItemGet() : nullptr)
    reward->InitWithItem(items, IUIFormItemGet::CoinsSource::eCdKey, false, false, -1);
  else
    IUIFormItemGet::GrantItems(items, IUIFormItemGet::CoinsSource::eCdKey);
  WindowExit::Close(this, panel.Get());
}

void UIFormCDKey::ShowNetTips(int state, std::function<void()> then) {
  if (UI_Manager* manager = UI_Manager::GetInstance()) UI_ManagerEx::RemovePopUpForm<UIFormLoading>(manager);
  // The callback holds the handle and tests it, since the group may be gone when the banner ends.
  engine::Handle<engine::CanvasGroup> content = root;
  // In the order of TipState.
  ResultTip::Show(tips_cdkey.Get(), {tb_succeed.Get(), tb_failed.Get(), tb_pull_failed.Get()}, state,
                  [content, then = std::move(then)] {
                    // The follow-up runs before input returns: after a success, Grant has already
                    // asked the window to close.
                    if (then) then();
                    if (content) content->SetInteractable(true);
                  });
}

}  // namespace qb
