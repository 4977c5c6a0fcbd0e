#pragma once
// The shop, the offers and the developer panel over the shipped tables, the remote
// configuration's local defaults and a recording SDK, with the game's own windows installed for
// the services (a purchase opens the real reward window).
#include <algorithm>
#include <string>
#include <vector>

#include "SdkWindowFixture.h"
#include "screens/shell/ServiceWindows.h"
#include "services/pay/PaymentLogic.h"
#include "services/remote/RemoteConfig.h"
#include "services/sdk/VantSdkListener.h"
#include "services/tables/RunDataManager.h"

namespace e2etest {

// The player's count of an item set outright (a new record starts with some of each).
inline void SetItemCount(qb::ItemType type, int count) {
  qb::UserManager* record = qb::UserManager::GetInstance();
  record->AddItemCount(type, count - record->GetItemCount(type), false, false, false);
}

class ShopTest : public SdkWindowTest {
 protected:
  void SetUp() override {
    SdkWindowTest::SetUp();
    qb::RunDataManager::GetInstance()->Load();
    qb::RemoteConfig::GetInstance()->Load();
    qb::PaymentLogic::GetInstance()->Init();
    windows = std::make_unique<qb::ServiceWindows>();
    // Every remote key takes its local default unless a test answers it.
    sdk->answers["getRemoteConfigString"] = std::string();
  }
  void TearDown() override {
    windows.reset();
    qb::PaymentLogic::ResetForTests();
    qb::RemoteConfig::ResetForTests();
    qb::RunDataManager::ResetForTests();
    SdkWindowTest::TearDown();
  }
  // The remote record "pack_show" as the SDK answers it from now on (an empty text: the local
  // default); what was read before is forgotten.
  void PackShow(const std::string& json) {
    qb::RemoteConfig::ResetForTests();
    qb::RemoteConfig::GetInstance()->Load();
    sdk->answersByCall["getRemoteConfigString(pack_show)"] = json;
  }
  // The "push_pack" reports sent so far, in order.
  std::vector<std::string> PushPack() const {
    std::vector<std::string> reports;
    for (const std::string& line : sdk->CallLines())
      if (auto at = line.find("push_pack, "); at != std::string::npos) reports.push_back(line.substr(at + 11, line.size() - at - 12));
    return reports;
  }
  bool Paid(int payId) const { return Called("pay(" + std::to_string(payId) + ")"); }
  static void SdkAnswers(const std::string& message, int payId) { qb::VantSdkListener::Handle(message, std::to_string(payId)); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60) + 1); }

  std::unique_ptr<qb::ServiceWindows> windows;
};

}  // namespace e2etest
