#include "engine/ui/ContentSizeFitter.h"

#include <gmock/gmock.h>

#include "UIFixture.h"
#include "engine/core/Prefab.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"

using engine::ContentSizeFitter;
using engine::RectTransform;
using engine::Vec2;
using enginetest::UITest;

namespace {
class ContentSizeFitterTest : public UITest {};
}  // namespace

TEST_F(ContentSizeFitterTest, ALabelTakesItsTextsSizeAroundItsPivot) {
  auto* text = engine::GameObject::Create("tb_name", canvas->transform())->AddComponent<engine::Text>();
  Place(text->rectTransform(), {100, 100, 10, 10});
  text->SetFontSize(20);
  text->SetText("abcd");
  auto* label = text->gameObject()->AddComponent<ContentSizeFitter>();
  label->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  label->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Frames(1);
  RectTransform* rt = label->GetComponent<RectTransform>();
  EXPECT_EQ(rt->rect().size(), (Vec2{45, 24}));
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{100, 100}));  // the pivot (bottom-left) stayed
}

TEST_F(ContentSizeFitterTest, AListsContentGrowsWithItsRows) {
  // Given a column content hung from its parent's top, fitted to its rows' height
  auto* content = Panel("content", {0, 0, 400, 10});
  RectTransform* rt = content->rectTransform();
  rt->SetPivot({0, 1});
  auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->SetChildControlHeight(false);
  column->SetSpacing(10);
  content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 50; ++i) {
    auto* row = engine::GameObject::Create("row", content->transform())->AddComponent<engine::Image>();
    row->rectTransform()->SetSizeDelta({400, 80});
  }
  Frames(1);
  EXPECT_FLOAT_EQ(rt->rect().height, 50 * 80 + 49 * 10);
  float top = rt->transform()->position().y;
  // A row more is laid out in the next frame
  engine::GameObject::Create("row", content->transform())->AddComponent<engine::Image>()->rectTransform()->SetSizeDelta({400, 80});
  Frames(1);
  EXPECT_FLOAT_EQ(rt->rect().height, 51 * 80 + 50 * 10);
  EXPECT_FLOAT_EQ(rt->transform()->position().y, top);  // grew downwards from its top
}

TEST_F(ContentSizeFitterTest, ATemplateWindowIsLaidOutBeforeItIsFirstDrawn) {
  // A window made from a layout document in the middle of a frame is drawn laid out at the end
  // of that frame, before any of its components had a frame step.
  nlohmann::json doc = R"({
    "name": "list", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 1],
                                          "sizeDelta": [300, 0], "anchoredPosition": [0, 1000]}},
      {"type": "VerticalLayoutGroup", "fields": {"spacing": 5, "childControlHeight": false}},
      {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}],
    "children": [
      {"name": "a", "components": [{"type": "Image"}, {"type": "RectTransform", "fields": {"sizeDelta": [300, 40]}}]},
      {"name": "b", "components": [{"type": "Image"}, {"type": "RectTransform", "fields": {"sizeDelta": [300, 40]}}]}]
  })"_json;
  engine::GameObject* list = engine::Prefab(doc).Instantiate(canvas->transform());
  Collect();
  EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->rect().height, 85);
  engine::Vec3 corners[4];
  list->transform()->Find("b")->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(corners);
  EXPECT_FLOAT_EQ(corners[1].y, 1000 - 45);
}
