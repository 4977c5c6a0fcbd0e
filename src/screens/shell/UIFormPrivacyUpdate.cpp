/*
 * Binds the prompt's three buttons as the layout is read: two open web pages built by PageAddress,
 * and the third records the acceptance and closes the window.
 */
#include "screens/shell/UIFormPrivacyUpdate.h"

#include "engine/core/Prefab.h"
#include "engine/io/Browser.h"
#include "engine/io/Settings.h"
#include "engine/ui/Button.h"
#include "services/record/FormType.h"
#include "services/record/UserManager.h"

namespace qb {

std::string UIFormPrivacyUpdate::PageAddress(std::string_view path) {
  // Trailing slashes are dropped because the page paths begin with one: a setting that ends in
  // "//" loses both, and the joined address has a single slash there.
  std::string site = engine::Settings::Get("makersSite", kDefaultMakersSite);
  while (!site.empty() && site.back() == '/') site.pop_back();
  return site + std::string(path);
}

void UIFormPrivacyUpdate::ClearUIComponents() {
  btn_accepct.Reset();
  btn_privacy.Reset();
  btn_terms.Reset();
}

void UIFormPrivacyUpdate::Deserialize(const engine::Fields& fields) {
  btn_accepct = fields.ComponentRef<engine::Button>("btn_accepct");
  btn_privacy = fields.ComponentRef<engine::Button>("btn_privacy");
  btn_terms = fields.ComponentRef<engine::Button>("btn_terms");
  if (btn_accepct) btn_accepct->onClick().Add([this] { Accept(); });
  // The address is built at the tap, so it uses the setting's value at that moment.
  if (btn_privacy) btn_privacy->onClick().Add([] { engine::Browser::OpenURL(PageAddress(kPrivacyPolicyPath)); });
  if (btn_terms) btn_terms->onClick().Add([] { engine::Browser::OpenURL(PageAddress(kTermsOfUsePath)); });
}

void UIFormPrivacyUpdate::Accept() {
  // Without a record nothing is stored, but the prompt still closes.
  if (UserManager* record = UserManager::GetInstance()) record->SetFirstPopForm(FormType::fUserTips, true);
  Close(true);
}

}  // namespace qb
