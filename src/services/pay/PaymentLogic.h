#pragma once
#include "foundation/Singleton.h"
#include "services/sdk/SdkEvent.h"
#include "services/sdk/VantSdk.h"

namespace qb {

// In-app purchases of the shop's packs through the platform SDK. On the SDK's success the pack's
// contents are granted (the packs are the game's own economy; no receipt is checked): the
// purchase counters and ad removal are stored and saved first, then the reward window adds
// the items.
class PaymentLogic : public Singleton<PaymentLogic> {
 public:
  // Subscribes the payment handler (once) and takes the successes that came before it.
  void Init();
  // Starts the purchase of the pack with that billing id.
  void Pay(int billingId, bool isShop);
  bool IsShop() const { return isShop; }

 protected:
  void OnDestroy() override;

 private:
  using PaymentResult = VantSdk::PaymentResult;
  static void HandlePayment(PaymentResult result, int payId);
  void OnPayment(PaymentResult result, int payId);
  // Grants the pack of the billing id; false when no pack has it.
  bool Grant(int payId);
  void Fail();

  bool isShop = false;
  SdkEvent<PaymentResult, int>::Token subscription_ = 0;
};

}  // namespace qb
