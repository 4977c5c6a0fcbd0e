/*
 * Connects the settings controls to the player record, the sign-in SDK and the other pages. Init
 * first loads the stored values into the controls without raising change events, then subscribes,
 * so opening the window writes nothing back. Sign-in runs in a loop: ClickSave only starts a login
 * or logout, and the events registered in Init later bring the outcome back to InitFB for the
 * labels and FBTips for the banner.
 */
#include "screens/settings/UIFormOption.h"

#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "corelib/window/UI_Manager.h"
#include "corelib/window/UI_ManagerEx.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/io/Browser.h"
#include "engine/io/Settings.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/common/ResultTip.h"
#include "screens/common/SignInEvents.h"
#include "screens/common/WindowExit.h"
#include "screens/settings/UIFormCDKey.h"
#include "screens/shell/UIFormPrivacyUpdate.h"
#include "services/analytics/CollectData.h"
#include "services/cloud/GoogleArhiveSystem.h"
#include "services/record/UserManager.h"
#include "services/refresh/UI_Base_EventName.h"
#include "services/sdk/VantSdk.h"

namespace qb {

namespace {

// May be null, and is looked up again on each use. Without a record both channels and both toggles
// read as off, and changes are dropped.
UserManager* Record() { return UserManager::GetInstance(); }

}  // namespace

void UIFormOption::ShowLog(std::string_view content) { engine::Log::Info("[ UIFormOption:]{}", content); }

void UIFormOption::ClearUIComponents() {
  all.Reset();
  icon_music.Reset();
  icon_sound.Reset();
  music_slider.Reset();
  sound_slider.Reset();
  btn_shake.Reset();
  btn_notice.Reset();
  btn_save.Reset();
  tb_login.Reset();
  tb_logout.Reset();
  btn_fb_follow.Reset();
  btn_privacy.Reset();
  btn_terms.Reset();
  btn_close.Reset();
  btn_support.Reset();
  btn_cdkey.Reset();
  tips_login.Reset();
  panel.Reset();
  tb_failed.Reset();
  tb_succeed.Reset();
  tb_pull_failed.Reset();
}

void UIFormOption::Deserialize(const engine::Fields& fields) {
  fields.Read("iconAtlas", iconAtlas);
  fields.Read("musicSpriteOff", musicSpriteOff);
  fields.Read("musicSpriteOn", musicSpriteOn);
  fields.Read("soundSpriteOff", soundSpriteOff);
  fields.Read("soundSpriteOn", soundSpriteOn);
  all = fields.ComponentRef<engine::CanvasGroup>("all");
  icon_music = fields.ComponentRef<engine::Image>("icon_music");
  icon_sound = fields.ComponentRef<engine::Image>("icon_sound");
  music_slider = fields.ComponentRef<engine::Slider>("music_slider");
  sound_slider = fields.ComponentRef<engine::Slider>("sound_slider");
  btn_shake = fields.ComponentRef<engine::Toggle>("btn_shake");
  btn_notice = fields.ComponentRef<engine::Toggle>("btn_notice");
  btn_save = fields.ComponentRef<engine::Button>("btn_save");
  tb_login = fields.ComponentRef<engine::Text>("tb_login");
  tb_logout = fields.ComponentRef<engine::Text>("tb_logout");
  btn_fb_follow = fields.ComponentRef<engine::Button>("btn_fb_follow");
  btn_privacy = fields.ComponentRef<engine::Button>("btn_privacy");
  btn_terms = fields.ComponentRef<engine::Button>("btn_terms");
  btn_close = fields.ComponentRef<engine::Button>("btn_close");
  btn_support = fields.ComponentRef<engine::Button>("btn_support");
  btn_cdkey = fields.ComponentRef<engine::Button>("btn_cdkey");
  tips_login = fields.ComponentRef<UI_Base>("tips_login");
  panel = fields.ComponentRef<UI_Base>("panel");
  tb_failed = fields.ComponentRef<engine::Text>("tb_failed");
  tb_succeed = fields.ComponentRef<engine::Text>("tb_succeed");
  tb_pull_failed = fields.ComponentRef<engine::Text>("tb_pull_failed");
}

void UIFormOption::Init() {
  // Controls and labels are filled before the click handlers below are attached.
  InitButtonFunc();
  InitFB();
  // The flag tells this report, sent when the window is set up, from the one ClickFollow sends
  // with false on a tap.
  CollectData::TrackButtonFB(true);
  if (btn_privacy)
    btn_privacy->onClick().Add([] { engine::Browser::OpenURL(UIFormPrivacyUpdate::PageAddress(UIFormPrivacyUpdate::kPrivacyPolicyPath)); });
  if (btn_terms)
    btn_terms->onClick().Add([] { engine::Browser::OpenURL(UIFormPrivacyUpdate::PageAddress(UIFormPrivacyUpdate::kTermsOfUsePath)); });
  if (btn_close) btn_close->onClick().Add([this] { WindowExit::Close(this, panel.Get()); });
  if (btn_cdkey) btn_cdkey->onClick().Add([this] { OpenGiftCode(); });
  if (btn_save) {
    // The click goes through UI_EventExtend's single OnClick slot, so this assignment replaces an
    // earlier handler; a button without that component gets no click action.
    if (auto* extend = btn_save->gameObject()->GetComponent<UI_EventExtend>())
      extend->OnClick = [this](const engine::PointerEventData&) { ClickSave(); };
    // The labels are repainted only after a success, while each result gets its banner.
    SignInEvents::Listen(btn_save->gameObject(), [this](SignInEvents::Result result) {
      if (result == SignInEvents::kSucceeded) InitFB();
      FBTips(result);
    });
    // ClickSave changes no label on logout; this refresh event is what switches them back to the
    // signed-out look.
    if (UI_Manager* manager = UI_Manager::GetInstance())
      manager->RegisterRefreshEvent(btn_save->gameObject(), [this](const std::string&) { InitFB(); }, UI_Base_EventName::RefreshFBLogout);
  }
  if (btn_fb_follow)
    if (auto* extend = btn_fb_follow->gameObject()->GetComponent<UI_EventExtend>())
      extend->OnClick = [this](const engine::PointerEventData&) { ClickFollow(); };
}

void UIFormOption::InitButtonFunc() {
  // The lambdas capture nothing because Channel stores plain function pointers. The sprite names
  // and the on flag are pointers into this window, so they must stay members.
  InitVolume({music_slider.Get(), icon_music.Get(), &musicSpriteOff, &musicSpriteOn,
              [] { return Record() && Record()->IsMusicCanPlay(); }, [] { return Record() ? Record()->MusicVolume() : 1.0f; },
              [](float v) { if (Record()) Record()->MusicVolume(v); }, &musicOn_});
  InitVolume({sound_slider.Get(), icon_sound.Get(), &soundSpriteOff, &soundSpriteOn,
              [] { return Record() && Record()->IsSoundCanPlay(); }, [] { return Record() ? Record()->SoundVolume() : 1.0f; },
              [](float v) { if (Record()) Record()->SoundVolume(v); }, &soundOn_});
  if (btn_shake) {
    // Set without notifying, and before the handler is added, so that loading the stored value
    // does not save it again.
    btn_shake->SetIsOnWithoutNotify(Record() && Record()->IsShake());
    btn_shake->onValueChanged().Add([](bool on) { if (Record()) Record()->IsShake(on); });
  }
  if (btn_notice) {
    btn_notice->SetIsOnWithoutNotify(Record() && Record()->IsNotice());
    btn_notice->onValueChanged().Add([](bool on) { if (Record()) Record()->IsNotice(on); });
  }
}

void UIFormOption::InitVolume(const Channel& channel) {
  if (!channel.slider) return;
  // A stored volume of 0.8 puts the slider at 0.4, and 1.0 at the middle. A channel that is off
  // starts at 0 whatever volume is stored.
  float start = channel.isOn() ? channel.volume() * 0.5f : 0.0f;
  channel.slider->SetValueWithoutNotify(start);
  *channel.on = channel.slider->value() > 0;
  // Only the off look is applied here; a channel that starts on keeps the sprite the icon already
  // has.
  if (!*channel.on) SetIcon(channel.icon, *channel.offSprite);
  // The channel is captured by value, since the caller's is a temporary that ends with the
  // InitVolume call.
  channel.slider->onValueChanged().Add([this, channel](float value) { ChangeVolume(channel, value); });
}

void UIFormOption::ChangeVolume(const Channel& channel, float value) {
  // Undoes the halving in InitVolume: a slider at 0.4 stores 0.8, and at 0 stores 0. Storing comes
  // before the early return below, so each step of a drag is kept even when the icon stays the
  // same.
  channel.store(2 * value);
  bool on = value > 0;
  // The icon changes only when the value crosses zero: going from 0.3 to 0.2 stops here, going
  // from 0.2 to 0 goes on to the off sprite.
  if (on == *channel.on) return;
  *channel.on = on;
  SetIcon(channel.icon, on ? *channel.onSprite : *channel.offSprite);
}

void UIFormOption::SetIcon(engine::Image* icon, const std::string& sprite) const {
  // An empty sprite name, or one the atlas does not have, leaves the current picture in place.
  if (!icon || sprite.empty()) return;
  if (auto found = engine::SpriteAtlas::Find(iconAtlas, sprite)) icon->SetSprite(found);
}

// Reads the SDK's present state and shows one of the two labels, so it can be called repeatedly
// but must run after each change of sign-in state.
void UIFormOption::InitFB() {
  bool signedIn = VantSdk::Instance().IsGoogleLogin();
  if (tb_login) tb_login->gameObject()->SetActive(!signedIn);
  if (tb_logout) tb_logout->gameObject()->SetActive(signedIn);
}

void UIFormOption::FBTips(int state) {
  if (all) all->SetInteractable(false);
  // The callback keeps the handle and not the window, because the banner may outlast the window.
  // The texts start with the failed one, unlike the gift-code window's list, so the two orders
  // cannot be exchanged.
  engine::Handle<engine::CanvasGroup> content = all;
  // In the order of SignInEvents::Result.
  ResultTip::Show(tips_login.Get(), {tb_failed.Get(), tb_succeed.Get(), tb_pull_failed.Get()}, state, [content] {
    if (content) content->SetInteractable(true);
  });
}

void UIFormOption::ClickSave() {
  VantSdk& sdk = VantSdk::Instance();
  // One button serves both directions, chosen by the SDK's state at the moment of the tap and not
  // by the label on show.
  if (sdk.IsGoogleLogin()) {
    sdk.LogoutGoogle();
    return;
  }
  // Nothing is shown here; the listener added in Init shows the banner when a result arrives.
  if (GoogleArhiveSystem* cloud = GoogleArhiveSystem::GetInstance()) cloud->LoginGoogle(true);
}

void UIFormOption::ClickFollow() {
  CollectData::TrackButtonFB(false);
  VantSdk::Instance().OpenFacebook(engine::Settings::Get(kSocialPageIdSetting, kDefaultSocialPageId), kSocialPageName);
}

// Opens the gift-code window without closing this one.
void UIFormOption::OpenGiftCode() {
  if (UI_Manager* manager = UI_Manager::GetInstance()) UI_ManagerEx::PopUpForm<UIFormCDKey>(manager);
}

}  // namespace qb
