// The settings pop-up over the shipped layout: the sliders' mapping to the stored volumes and
// their icons, the toggles, the sign-in label and its result tip, the social page and the
// picture.
#include "screens/settings/UIFormOption.h"

#include "SdkWindowFixture.h"
#include "corelib/widgets/UI_EventExtend.h"
#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine_sdl/SceneFixture.h"
#include "services/cloud/GoogleArhiveSystem.h"
#include "services/refresh/UI_Base_EventName.h"

namespace {

using qb::UIFormOption;

class UIFormOptionTest : public e2etest::SdkWindowTest {
 protected:
  void TearDown() override {
    // The archive system is a singleton, so its state is dropped before the base fixture goes, and
    // the next test starts afresh.
    qb::GoogleArhiveSystem::ResetForTests();
    SdkWindowTest::TearDown();
  }
  UIFormOption* OpenOption() {
    option = Open<UIFormOption>();
    return option;
  }
  // A missing image or sprite gives an empty name, so the comparison fails with a readable message
  // instead of a crash.
  static std::string SpriteOf(engine::Image* image) { return image && image->sprite() ? image->sprite()->name() : ""; }
  // Looks at the label's own active flag and not at its parents, so a label inside a hidden tip
  // can still count as shown.
  static bool Shown(const engine::Handle<engine::Text>& text) { return text && text->gameObject()->activeSelf(); }
  // Sends the click straight to the button's UI_EventExtend component, without a hit test.
  void ClickSave() {
    engine::PointerEventData data;
    option->btn_save->gameObject()->GetComponent<qb::UI_EventExtend>()->OnClick(data);
  }
  qb::UserManager& record() { return *qb::UserManager::GetInstance(); }
  UIFormOption* option = nullptr;
};

using UIFormOptionWindowTest = sdltest::InWindow<UIFormOptionTest>;

}  // namespace

TEST_F(UIFormOptionTest, SlidersStartAtHalfTheStoredVolumeAndAtZeroWithTheOffIconWhenTheChannelIsOff) {
  struct Case {
    bool musicOn;
    float music, sound;
    float musicSlider, soundSlider;
    const char* musicIcon;
  };
  // Stored volumes run from 0 to 2 and the slider from 0 to 1, so 1.6 is shown as 0.8 and 0.4 as
  // 0.2. The second case stores 1.0 with music off: the slider must read 0, not 0.5.
  const Case cases[] = {
      {true, 1.0f, 1.0f, 0.5f, 0.5f, "toggle_music_on"},   // a new player
      {false, 1.0f, 0.4f, 0.0f, 0.2f, "toggle_music_off"},  // music switched off
      {true, 1.6f, 2.0f, 0.8f, 1.0f, "toggle_music_on"},
  };
  for (const Case& c : cases) {
    // The record is filled before the form opens, because the sliders take their starting values
    // on opening.
    record().MusicVolume(c.music);
    record().SoundVolume(c.sound);
    record().IsMusicCanPlay(c.musicOn);
    ASSERT_NE(OpenOption(), nullptr);
    EXPECT_FLOAT_EQ(option->music_slider->value(), c.musicSlider);
    EXPECT_FLOAT_EQ(option->sound_slider->value(), c.soundSlider);
    EXPECT_EQ(SpriteOf(option->icon_music.Get()), c.musicIcon);
    // The sound flag is not changed in any case, so this icon must stay on even while the music
    // icon changes.
    EXPECT_EQ(SpriteOf(option->icon_sound.Get()), "toggle_sound_on");
    // Closed before the next case, so that each one reads the record through a new form.
    option->Close(true);
    Frames(1);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormOptionTest, DraggingFromZeroTurnsTheChannelOnAndSwapsTheIconOnceThenBackAtZeroOff) {
  record().IsMusicCanPlay(false);
  ASSERT_NE(OpenOption(), nullptr);
  int swaps = 0;
  std::string last = SpriteOf(option->icon_music.Get());
  ASSERT_EQ(last, "toggle_music_off");
  for (float v : {0.1f, 0.25f, 0.4f}) {
    option->music_slider->SetValue(v);
    EXPECT_FLOAT_EQ(record().MusicVolume(), 2 * v) << "stores twice the slider's value";
    // `last` follows the icon, so each change is counted once. Off to on at 0.1 is the only one
    // expected; the steps to 0.25 and 0.4 must leave the icon alone.
    if (SpriteOf(option->icon_music.Get()) != last) ++swaps, last = SpriteOf(option->icon_music.Get());
  }
  EXPECT_TRUE(record().IsMusicCanPlay());
  EXPECT_EQ(last, "toggle_music_on");
  EXPECT_EQ(swaps, 1);
  // Zero is more than a low volume: it switches the music flag itself off, the reverse of what the
  // first step away from zero did.
  option->music_slider->SetValue(0);
  EXPECT_FALSE(record().IsMusicCanPlay());
  EXPECT_EQ(SpriteOf(option->icon_music.Get()), "toggle_music_off");
  option->sound_slider->SetValue(0.3f);
  EXPECT_FLOAT_EQ(record().SoundVolume(), 0.6f);
  EXPECT_EQ(SpriteOf(option->icon_sound.Get()), "toggle_sound_on") << "the sound icon stays while sound is on";
}

TEST_F(UIFormOptionTest, TogglesStartAtTheRecordsFlagsAndEachChangeSetsThem) {
  // The two flags start with opposite values and both are flipped, so toggles wired to each
  // other's flag would be noticed.
  record().IsShake(true);
  record().IsNotice(false);
  ASSERT_NE(OpenOption(), nullptr);
  EXPECT_TRUE(option->btn_shake->isOn());
  EXPECT_FALSE(option->btn_notice->isOn());
  option->btn_shake->SetIsOn(false);
  option->btn_notice->SetIsOn(true);
  EXPECT_FALSE(record().IsShake());
  EXPECT_TRUE(record().IsNotice());
}

TEST_F(UIFormOptionTest, ASuccessfulSignInSwitchesTheLabelAndBlocksTouchesUntilTheTipHasPlayed) {
  // The answer is set before opening, since the form picks its label from it.
  sdk->answers["isGoogleLogin"] = false;
  ASSERT_NE(OpenOption(), nullptr);
  EXPECT_TRUE(Shown(option->tb_login));
  EXPECT_FALSE(Shown(option->tb_logout));
  ClickSave();
  EXPECT_TRUE(Called("loginGoogle()"));
  // The answer changes before the event is sent, so whoever asks the SDK on hearing it finds the
  // player signed in.
  sdk->answers["isGoogleLogin"] = true;
  qb::UI_Base_EventName::Broadcast(qb::UI_Base_EventName::RefreshFBLoginSucces);
  Frames(2);
  EXPECT_TRUE(Shown(option->tb_logout));
  EXPECT_FALSE(Shown(option->tb_login));
  EXPECT_TRUE(option->tips_login->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(option->tb_succeed));
  EXPECT_FALSE(Shown(option->tb_failed));
  // While the tip plays the whole form is locked, so no second sign-in or sign-out can start from
  // it. 150 frames, 2.5 s, cover the tip, after which the lock, the tip and its text must all be
  // gone.
  EXPECT_FALSE(option->all->interactable());
  Frames(150);
  EXPECT_TRUE(option->all->interactable());
  EXPECT_FALSE(option->tips_login->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(option->tb_succeed));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormOptionTest, FailuresShowTheirTextAndSigningOutSwitchesTheLabelBackWithoutATip) {
  sdk->answers["isGoogleLogin"] = true;
  ASSERT_NE(OpenOption(), nullptr);
  EXPECT_TRUE(Shown(option->tb_logout));
  // The same button signs out when the SDK says the player is signed in, so only the logout call
  // may appear.
  ClickSave();
  EXPECT_TRUE(Called("logoutGoogle()"));
  EXPECT_FALSE(Called("loginGoogle()"));
  sdk->answers["isGoogleLogin"] = false;
  qb::UI_Base_EventName::Broadcast(qb::UI_Base_EventName::RefreshFBLogout);
  // Checked without stepping a frame: the label must change while the event is being handled.
  EXPECT_TRUE(Shown(option->tb_login));
  EXPECT_FALSE(option->tips_login->gameObject()->activeSelf());

  // The label handles are copied from the open form, so this table can only be built after
  // OpenOption.
  const std::pair<const char*, engine::Handle<engine::Text>> failures[] = {
      {qb::UI_Base_EventName::RefreshFBLoginFail, option->tb_failed},
      {qb::UI_Base_EventName::RefreshFBLoginPullFail, option->tb_pull_failed}};
  for (const auto& [event, text] : failures) {
    qb::UI_Base_EventName::Broadcast(event);
    EXPECT_TRUE(Shown(text)) << event;
    EXPECT_FALSE(Shown(option->tb_succeed)) << event;
    EXPECT_TRUE(Shown(option->tb_login)) << "a failure leaves the label";
    // Each tip is played to its end so that the next failure starts from an unlocked form.
    Frames(150);
    EXPECT_TRUE(option->all->interactable());
  }
}

TEST_F(UIFormOptionTest, TheSocialPageIsReportedOnOpeningAndOnItsClickOpensThroughTheSdk) {
  // The page id has to be in the settings before it is used, and the odd value makes it easy to
  // recognise in the SDK call at the end.
  engine::Settings::Set(UIFormOption::kSocialPageIdSetting, std::string("page-42"));
  ASSERT_NE(OpenOption(), nullptr);
  // Both parts must stand in the same line of the call log, so a show report of another button
  // does not count.
  auto reported = [&](const std::string& data) {
    for (const std::string& line : sdk->CallLines())
      if (line.find("button_fb") != std::string::npos && line.find(data) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(reported("show,1"));
  // Checked before the click, so the later click report can only come from the click.
  EXPECT_FALSE(reported("click,1"));
  engine::PointerEventData data;
  option->btn_fb_follow->gameObject()->GetComponent<qb::UI_EventExtend>()->OnClick(data);
  EXPECT_TRUE(reported("click,1"));
  EXPECT_TRUE(Called("openFacebook(page-42, Quorbel)"));
}

TEST_F(UIFormOptionTest, TheGiftCodeButtonOpensTheGiftCodeWindowAndCloseLeavesThroughTheExitTween) {
  ASSERT_NE(OpenOption(), nullptr);
  option->btn_cdkey->onClick().Invoke();
  Frames(2);
  EXPECT_TRUE(IsOpen("UIFormCDKey"));
  option->btn_close->onClick().Invoke();
  // Two frames after the press the form must still exist, and about half a second later it must be
  // gone. Removing it at once would cut the tween off.
  Frames(2);
  EXPECT_TRUE(IsOpen("UIFormOption")) << "the exit tween plays first";
  Frames(30);
  EXPECT_FALSE(IsOpen("UIFormOption"));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormOptionTest, TheHeadlessPictureShowsThePanelTheSlidersAndTheButtons) {
  ASSERT_NE(OpenOption(), nullptr);
  Frames(30);
  auto image = Picture("UIFormOption");
  // In a 720 wide picture the 640 wide panel starts at x = 40, so pixel 46 lies six pixels in,
  // matching column 6 of the sprite. The sign-in button spans 140 + 440 = 580 to 676, with its
  // middle at 628, and the gift-code button is sampled at 628 + 224 = 852.
  ASSERT_TRUE(image);
  // The panel (640 x 1000 around the centre) has its blue frame at its left edge.
  EXPECT_LT(Distance(image->GetPixel(46, 640), Texel("panel_blue", 6, 80)), 0.2f) << "panel frame";
  // The sign-in button: green, at 440 to 536 below the panel's top (140).
  EXPECT_LT(Distance(image->GetPixel(180, 628), Texel("button_green", 22, 60)), 0.15f) << "sign-in button";
  // The gift-code button: orange, 112 * 2 further down.
  EXPECT_LT(Distance(image->GetPixel(180, 852), Texel("button_orange", 22, 60)), 0.15f) << "gift-code button";
  // White labels on the buttons.
  int white = 0;
  // The area searched lies within the sign-in button. A pixel counts as white only if all three
  // channels exceed 0.9, which the green behind the label does not reach.
  for (int y = 590; y < 666; ++y)
    for (int x = 200; x < 520; ++x) white += image->GetPixel(x, y).r > 0.9f && image->GetPixel(x, y).g > 0.9f && image->GetPixel(x, y).b > 0.9f;
  EXPECT_GT(white, 150) << "the sign-in label";
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormOptionWindowTest, TheSettingsAndTheWindowsItLeadsToDrawInAWindowAsHeadless) {
  struct Case {
    const char* name;
    const char* panel;
    int x, y;  // a pixel of the panel's left frame
  };
  // All four panels are sampled at the same x near their left edge, and the colour of the sprite
  // tells them apart.
  const Case cases[] = {{"UIFormOption", "panel_blue", 46, 640}, {"UIFormCDKey", "panel_orange", 46, 640},
                        {"UIFormFbLogin", "panel_green", 46, 700}, {"UIFormRateus", "panel_blue", 46, 640}};
  for (const Case& c : cases) {
    // Puts the form's name into any failure message, since all cases share the same lines.
    SCOPED_TRACE(c.name);
    qb::UI_Manager* manager = qb::UI_Manager::GetInstance();
    // The forms are created by name and as plain game objects, so one loop can serve four
    // different classes.
    ASSERT_NE(manager->CreateAndAddWindowByName<engine::GameObject>(c.name, qb::UI_ManagerEx::kPopupLayer,
                                                                    qb::UI_Manager::UIAddType::eSuperposition),
              nullptr);
    Frames(30);
    auto pixels = platform->RenderAndRead();
    ASSERT_TRUE(pixels);
    // The folder is made before the first picture is saved; if it already exists, the call does
    // nothing.
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(platform->SaveScreenshot("screenshots/" + std::string(c.name) + "_window.png"));
    EXPECT_LT(Distance(pixels->GetPixel(c.x, c.y), Texel(c.panel, 6, 80)), 0.2f) << "panel frame";
    // Removed from the same layer it was added to, so the next form is not drawn over this one.
    manager->RemoveWindowByName(qb::UI_ManagerEx::kPopupLayer, c.name, true);
    Frames(2);
  }
  EXPECT_TRUE(problems.empty()) << problems.front();
}
