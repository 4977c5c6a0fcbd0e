/*
 * Checks how a term is put on a text label, either as the whole text or into the label's {0}
 * placeholder. The fixture writes a small English table into a temporary resource root and resets
 * the localization around each test, so lookups use these two terms.
 */
#include <gtest/gtest.h>

#include <memory>

#include "NodeFixture.h"
#include "TempResources.h"
#include "engine/io/Localization.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "scene/TextLabelExtend.h"

namespace scenetest {
namespace {

using qb::TextLabelExtend;

class TextLabelExtendTest : public NodeTest {
 protected:
  // The table is written before the reset, so that whatever is loaded after the reset finds it.
  void SetUp() override {
    NodeTest::SetUp();
    resources_ = std::make_unique<TempResources>("labels");
    resources_->Write("Localization/English", {{"tb_claim", "Claim"}, {"coins", "250"}});
    engine::Localization::Reset();
  }
  // The localization is reset and the temporary root removed before the base fixture is torn down,
  // the reverse of the order in SetUp.
  void TearDown() override {
    engine::Localization::Reset();
    resources_.reset();
    NodeTest::TearDown();
  }
  static engine::Text* Label(const std::string& text) {
    auto* label = engine::GameObject::Create("label")->AddComponent<engine::Text>();
    label->SetText(text);
    return label;
  }

  std::unique_ptr<TempResources> resources_;
};

TEST_F(TextLabelExtendTest, LocalisedLabelTakesTheTermAndPlainLabelTheText) {
  // given a localised and a plain label
  engine::Text* localised = Label("");
  auto* localize = localised->gameObject()->AddComponent<engine::Localize>();
  engine::Text* plain = Label("old");

  // when
  TextLabelExtend::SetTextEx(localised, "tb_claim");
  // Without a Localize component the term is not looked up, although the table has a translation
  // for it.
  TextLabelExtend::SetTextEx(plain, "tb_claim");

  // then
  EXPECT_EQ(localize->term(), "tb_claim");
  EXPECT_EQ(localised->text(), "Claim");
  EXPECT_EQ(plain->text(), "tb_claim");
}

TEST_F(TextLabelExtendTest, MontageFillsTheLabelsFormatOnce) {
  // given a label holding a placeholder
  engine::Text* label = Label("Get {0} coins");

  // when
  TextLabelExtend::SetTextMontageEx(label, "coins");
  // The first call replaces {0} by the translation 250 and so uses up the format. A label that is
  // to show a new value needs its format text set again first.
  TextLabelExtend::SetTextMontageEx(label, "coins");

  // then the first call filled the placeholder; the second found none left
  EXPECT_EQ(label->text(), "Get 250 coins");
}

TEST_F(TextLabelExtendTest, MontageWithoutTranslationUsesTheTermAndABadFormatIsLeft) {
  engine::Text* label = Label("{0}!");
  TextLabelExtend::SetTextMontageEx(label, "no_such_term");
  EXPECT_EQ(label->text(), "no_such_term!");

  engine::Text* broken = Label("{0");
  // The brace is not closed, so the format cannot be filled; the label keeps its text and the call
  // does not throw.
  TextLabelExtend::SetTextMontageEx(broken, "coins");
  EXPECT_EQ(broken->text(), "{0");
}

}  // namespace
}  // namespace scenetest
