/*
 * Checks which addresses Browser passes to its opener and which it records. The opener and the
 * record are static, so the test resets them around its use.
 */
#include "engine/io/Browser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Browser;

TEST(BrowserTest, WebPagesGoToTheOpenerAndAnythingElseIsRefused) {
  Browser::Reset();
  std::vector<std::string> opened;
  Browser::InstallOpener([&](const std::string& url) {
    opened.push_back(url);
    // Any address containing "down" plays the part of a page that fails to open.
    return url.find("down") == std::string::npos;
  });
  EXPECT_TRUE(Browser::OpenURL("https://quorbel.example/index.php/privacy-policy/"));
  EXPECT_TRUE(Browser::OpenURL("http://127.0.0.1:8080/x"));
  EXPECT_FALSE(Browser::OpenURL("https://down.example/")) << "the opener's failure is reported";
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://", "", "-x https://a.example"})
    EXPECT_FALSE(Browser::OpenURL(refused)) << refused;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://quorbel.example/index.php/privacy-policy/",
                                              "http://127.0.0.1:8080/x", "https://down.example/"}));
  // A failed page is still recorded, while refused ones leave no trace.
  EXPECT_EQ(Browser::Opened(), opened);

  // without an opener (headless) a page is only recorded
  Browser::InstallOpener(nullptr);
  // Clears the three earlier pages, so the count below is 1.
  Browser::Reset();
  EXPECT_TRUE(Browser::OpenURL("https://quorbel.example/index.php/terms-of-use/"));
  EXPECT_EQ(Browser::Opened().size(), 1u);
  Browser::Reset();
}
