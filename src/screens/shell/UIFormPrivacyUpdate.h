#pragma once
#include <string>
#include <string_view>

#include "corelib/window/UI_WindowBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace qb {

// The privacy prompt of the loading cover: asks the player to accept the privacy policy and the
// terms of use, and opens either page in the browser. Only accepting sets the record's one-time
// flag (saved) and closes the prompt; a player who only read the pages sees it again at the
// next start.
class UIFormPrivacyUpdate : public UI_WindowBase {
 public:
  static constexpr std::string_view kPrivacyPolicyPath = "/index.php/privacy-policy/";
  static constexpr std::string_view kTermsOfUsePath = "/index.php/terms-of-use/";
  // The makers' site (scheme and host): the setting "makersSite", else this.
  static constexpr const char* kDefaultMakersSite = "https://quorbel.example";

  // The address of a page of the makers' site.
  static std::string PageAddress(std::string_view path);

  std::string GetWindowName() const override { return "UIFormPrivacyUpdate"; }
  void ClearUIComponents() override;

  engine::Handle<engine::Button> btn_accepct;
  engine::Handle<engine::Button> btn_privacy;
  engine::Handle<engine::Button> btn_terms;

 protected:
  // Reads the buttons and binds them.
  void Deserialize(const engine::Fields& fields) override;

 private:
  void Accept();
};

}  // namespace qb
