// The gift-code window against the loopback server: the request it sends, the banner of each
// reply and fault, the spinner and the window's input around it, and the goods it grants.
#include "screens/settings/UIFormCDKey.h"

#include <chrono>
#include <thread>

#include "SdkWindowFixture.h"
#include "corelib/window/UI_Base.h"
#include "engine/core/GameObject.h"
#include "engine/io/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/LoopbackServer.h"

namespace {

using qb::ItemType;
using qb::UIFormCDKey;
using testsupport::Fault;
using testsupport::LoopbackServer;

// What the player sees of a result. None stands both for no banner yet and for a banner that has
// finished, which is how Submit knows when to stop waiting.
enum class Banner { None, Succeeded, Failed, PullFailed };

// Runs the window against a real HTTP server on this machine. The replies arrive in real time
// while the game advances only by Frames, so Submit has to wait on both clocks.
class UIFormCDKeyTest : public e2etest::SdkWindowTest {
 protected:
  void SetUp() override {
    SdkWindowTest::SetUp();
    ASSERT_TRUE(server.Start());
    // Longer than the window's 5 s time-out, so that Fault::Delay ends as a time-out, and shorter
    // than the 20 s for which Submit waits.
    server.SetDelaySeconds(8);
    // The server's address is known only once it has started, and it must be set before a code is
    // submitted.
    engine::Settings::Set("server.game", server.BaseUrl());
    sdk->answersByCall["getConfig(1)"] = std::string("quorbel-app");
    sdk->answersByCall["getConfig(11)"] = std::string("device-uuid");
    window = Open<UIFormCDKey>();
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override {
    // Requests still under way are cancelled before the server stops and the window goes, so that
    // no late reply reaches a window already torn down.
    engine::Http::CancelAll();
    server.Stop();
    SdkWindowTest::TearDown();
  }
  Banner Shown() const {
    // The three result boards share the parent tips_cdkey, so a board counts only while the parent
    // is active; its own flag may stay set after the banner has closed.
    if (!window || !window->tips_cdkey->gameObject()->activeSelf()) return Banner::None;
    if (window->tb_succeed->gameObject()->activeSelf()) return Banner::Succeeded;
    if (window->tb_failed->gameObject()->activeSelf()) return Banner::Failed;
    if (window->tb_pull_failed->gameObject()->activeSelf()) return Banner::PullFailed;
    return Banner::None;
  }
  // Submits the code and runs frames until the banner shows (the server answers in real time).
  Banner Submit(const std::string& code) {
    window->inputfield->SetText(code);
    window->btn_submit->onClick().Invoke();
    Frames(1);
    // The limit uses the steady clock, which a change of the system time does not move. When it
    // runs out, None is returned and the caller's comparison fails instead of the test hanging.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Shown() == Banner::None && std::chrono::steady_clock::now() < until) {
      // Gives the server's thread time to answer; each frame after it lets the game take in a
      // reply that has arrived.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Frames(1);
    }
    return Shown();
  }
  bool SpinnerUp() const { return IsOpen("UIFormLoading"); }
  int Coins() const { return qb::UserManager::GetInstance()->GetItemCount(ItemType::Golds); }

  LoopbackServer server;
  UIFormCDKey* window = nullptr;
};

}  // namespace

TEST_F(UIFormCDKeyTest, EachReplyAndFaultShowsItsBannerAndLeavesTheWindowOpenWithInputBack) {
  struct Case {
    const char* code;
    Fault fault;
    Banner banner;
  };
  // Failed goes with an empty code and with any body the server delivered, even an unreadable one.
  // PullFailed goes with an error status or no reply in time. Seven cases, the first of which
  // sends nothing, leave the six requests counted at the end.
  const Case cases[] = {
      {"", Fault::None, Banner::Failed},  // nothing typed: no request
      {LoopbackServer::kUsedCode, Fault::None, Banner::Failed},
      {"NOPE", Fault::None, Banner::Failed},
      {LoopbackServer::kValidCode, Fault::Status500, Banner::PullFailed},
      {LoopbackServer::kValidCode, Fault::Garbage, Banner::Failed},
      {LoopbackServer::kValidCode, Fault::TruncatedJson, Banner::Failed},
      {LoopbackServer::kValidCode, Fault::Delay, Banner::PullFailed},  // the 5 s time-out
  };
  int coins = Coins();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("code \"") + c.code + "\", fault " + std::to_string(static_cast<int>(c.fault)));
    // Set in every round, Fault::None included, so that the fault of an earlier case does not
    // carry over.
    server.SetFault(LoopbackServer::kRedeemCode, c.fault);
    EXPECT_EQ(Submit(c.code), c.banner);
    EXPECT_FALSE(SpinnerUp()) << "the spinner closes before the banner plays";
    EXPECT_FALSE(window->root->interactable()) << "no input while the banner plays";
    // 150 frames, or 2.5 s at 60 frames a second, outlast the banner. The next Submit needs it
    // gone, as it would otherwise return at once with the old result.
    Frames(150);
    EXPECT_EQ(Shown(), Banner::None);
    EXPECT_TRUE(window->root->interactable());
    EXPECT_TRUE(IsOpen("UIFormCDKey"));
    EXPECT_EQ(window->inputfield->text(), c.code) << "a failed code stays typed";
  }
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(server.RequestsTo(LoopbackServer::kRedeemCode).size(), 6u) << "an empty code is not sent";
}

TEST_F(UIFormCDKeyTest, TheFormCarriesAppIdUidAndTheCodeAsTypedInThatOrder) {
  // The typed text holds a space, "&" and "=". Unless these are escaped in the form, the server
  // would read a fourth field or a second uid.
  Submit("AB C&uid=x");
  auto requests = server.RequestsTo(LoopbackServer::kRedeemCode);
  ASSERT_EQ(requests.size(), 1u);
  const auto& fields = requests[0].fields;
  ASSERT_EQ(fields.size(), 3u) << "a typed separator stays inside the code";
  EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"appid", "quorbel-app"}));
  EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"uid", "device-uuid"})) << "never signed in: the device uuid";
  EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"redcode", "AB C&uid=x"}));
  // Compares only the beginning of the header, so a charset after the type is allowed.
  EXPECT_EQ(requests[0].contentType.rfind("application/x-www-form-urlencoded", 0), 0u);

  Frames(150);
  // Once the record has an account id, it takes the place of the device uuid in the uid field.
  qb::UserManager::GetInstance()->GoogleId("games-account-7");
  Submit("X");
  requests = server.RequestsTo(LoopbackServer::kRedeemCode);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].Field("uid"), "games-account-7");
}

TEST_F(UIFormCDKeyTest, AValidCodeGrantsItsGoodsOnceAndTheWindowClosesAfterTheBanner) {
  int coins = Coins();
  int vortex = qb::UserManager::GetInstance()->GetItemCount(ItemType::VortexBall);
  EXPECT_EQ(Submit(LoopbackServer::kValidCode), Banner::Succeeded);
  EXPECT_FALSE(SpinnerUp());
  // Submit returns as soon as the banner shows, so this reads the count while the banner is still
  // playing.
  EXPECT_EQ(Coins(), coins) << "granted when the banner has played";
  Frames(150);
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_EQ(qb::UserManager::GetInstance()->GetItemCount(ItemType::VortexBall), vortex + 1);
  // The window closes only after the goods are granted, and these frames cover its way out.
  Frames(30);
  EXPECT_FALSE(IsOpen("UIFormCDKey"));
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(UIFormCDKeyTest, NoServerAddressShowsTheUnreachableBannerWithoutARequest) {
  // An empty address is found out before anything is sent, so the server's list of requests stays
  // empty.
  engine::Settings::Set("server.game", std::string(""));
  EXPECT_EQ(Submit(LoopbackServer::kValidCode), Banner::PullFailed);
  EXPECT_TRUE(server.Requests().empty());
}

// Needs no window or server, as ReadReply is a static function from the body text to an optional
// reply.
TEST(UIFormCDKeyReplyTest, RepliesAreReadIntoGoodsDroppingKindsAndCountsTheRecordCannotHold) {
  struct Case {
    const char* body;
    bool readable;
    std::vector<std::pair<ItemType, int>> goods;
  };
  // goods_id decides the kind, not goods_type: the first body has type 3 and id 0 and gives Golds.
  // In the fourth body id 9, id -1, a count of 0, an id written as text and a bare 7 are all
  // dropped, which leaves only id 6 with a count of 2. A body whose top level is not an object is
  // unreadable.
  const Case cases[] = {
      {R"({"status":1,"data":[{"goods_type":3,"goods_id":0,"goods_num":100}]})", true, {{ItemType::Golds, 100}}},
      {R"({"status":1,"data":[]})", true, {}},
      {R"({"status":0})", true, {}},
      {R"({"data":[{"goods_id":9,"goods_num":1},{"goods_id":2,"goods_num":0},{"goods_id":-1,"goods_num":3},)"
       R"({"goods_id":6,"goods_num":2},{"goods_id":"1","goods_num":1},7]})",
       true, {{ItemType::GoldCardBag, 2}}},
      {R"({"data":[{"goods_id":1,"goods_num":3},{"goods_id":4,"goods_num":1}]})", true,
       {{ItemType::VortexBall, 3}, {ItemType::ColourfulBall, 1}}},
      {"null", false, {}},
      {R"([{"goods_id":0,"goods_num":1}])", false, {}},
      {R"({"data":[{"goods_id":0,"goo)", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    auto reply = UIFormCDKey::ReadReply(c.body);
    ASSERT_EQ(reply.has_value(), c.readable) << c.body;
    // The assertion above has already matched this against the case, so an empty reply here was
    // expected and has no goods to compare.
    if (!reply) continue;
    std::vector<std::pair<ItemType, int>> goods;
    for (const auto& item : reply->data) goods.emplace_back(item.goods_id, item.goods_num);
    EXPECT_EQ(goods, c.goods) << c.body;
  }
  EXPECT_EQ(UIFormCDKey::ReadReply(R"({"data":[]})")->status, -1) << "an absent status reads as -1";
}

// The panel is 640 wide on a screen of 720, so its left edge lies at x 40; the pixel at x 46 is
// thus compared with column 6 of the panel's image.
TEST_F(UIFormCDKeyTest, TheHeadlessPictureShowsThePanelTheCodeBoxAndTheResultBanner) {
  EXPECT_EQ(Submit("NOPE"), Banner::Failed);
  // Long enough for the banner to have come in and still short of the 150 frames after which the
  // other tests find it gone.
  Frames(30);
  auto image = Picture("UIFormCDKey");
  ASSERT_TRUE(image);
  // The orange panel's frame at its left edge (640 x 480 around the centre).
  EXPECT_LT(Distance(image->GetPixel(46, 640), Texel("panel_orange", 6, 80)), 0.2f) << "panel frame";
  // The banner's dark board over the panel, with white text on it.
  int board = 0, ink = 0;
  for (int y = 620; y < 740; ++y)
    for (int x = 140; x < 580; ++x) {
      engine::Color c = image->GetPixel(x, y);
      // Each comparison adds 0 or 1. The box holds 440 by 120, or 52,800 pixels, and a pixel
      // cannot count as both board and ink, since one needs red below 0.3 and the other above 0.9.
      board += c.r < 0.3f && c.b > 0.25f;
      ink += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
    }
  EXPECT_GT(board, 10000) << "the banner's board";
  EXPECT_GT(ink, 200) << "the banner's text";
  EXPECT_TRUE(problems.empty()) << problems.front();
}
