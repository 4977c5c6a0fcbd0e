// A window of about 300 widgets over the UI kit's art: a title, a row of tab buttons and a
// scroll list of 50 rows (each a sliced panel, an icon, two labels and a button with its
// label), laid out by layout groups and a size fitter and clipped by a mask. Measured: one frame
// of the engine with a finger held on a row (the layout groups lay the window out, the event
// system tests the pointer, the widgets update: what every frame costs without drawing), and the
// same frame collected and drawn by SDL's software renderer (a headless screenshot; a floor for
// the window).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextMeasurer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine_sdl/OffscreenRenderer.h"
#include "engine_sdl/TtfFonts.h"

namespace {
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vec2;

RectTransform* Place(RectTransform* rt, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size, Vec2 at) {
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

Image* MakeImage(const char* name, engine::Transform* parent, const char* sprite, bool sliced = false) {
  auto* image = GameObject::Create(name, parent)->AddComponent<Image>();
  image->SetSprite(engine::SpriteAtlas::Find("Art/ui", sprite));
  if (sliced) image->SetType(Image::Type::Sliced);
  return image;
}

engine::Text* MakeLabel(const char* name, engine::Transform* parent, const std::string& text, int size) {
  auto* label = GameObject::Create(name, parent)->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(engine::TextAnchor::MiddleLeft);
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* MakeButton(const char* name, engine::Transform* parent, const char* sprite, const std::string& text) {
  Image* image = MakeImage(name, parent, sprite, true);
  auto* button = image->gameObject()->AddComponent<engine::Button>();
  engine::Text* label = MakeLabel("tb_label", image->transform(), text, 26);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  Place(label->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return button;
}

void BuildWindow() {
  auto* canvas = GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
  GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  Image* window = MakeImage("UIFormRanking", canvas->transform(), "panel_blue", true);
  Place(window->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -80}, {0, 0});

  Image* ribbon = MakeImage("ribbon_title", window->transform(), "ribbon_title", true);
  Place(ribbon->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {520, 112}, {0, 40});
  Place(MakeLabel("tb_title", ribbon->transform(), "Ranking", 44)->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-220, -24}, {0, 12});

  auto* tabs = GameObject::Create("tabs", window->transform())->AddComponent<engine::HorizontalLayoutGroup>();
  Place(engine::RectTransform::Ensure(tabs->gameObject()), {0, 1}, {1, 1}, {0.5f, 1}, {-60, 90}, {0, -90});
  tabs->SetSpacing(12);
  for (const char* tab : {"World", "Local", "Friends"}) MakeButton("btn_tab", tabs->transform(), "button_purple", tab);

  Image* view = MakeImage("ScrollView", window->transform(), "panel_inset", true);
  Place(view->rectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-60, -260}, {0, -80});
  view->gameObject()->AddComponent<engine::RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  auto* content = GameObject::Create("Content", view->transform());
  RectTransform* contentRect = Place(RectTransform::Ensure(content), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  scroll->SetContent(contentRect);
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(8);
  column->SetPadding({12, 12, 12, 12});
  column->SetChildControlHeight(false);
  column->SetChildForceExpandHeight(false);
  content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 1; i <= 50; ++i) {
    Image* row = MakeImage("row", content->transform(), "panel_grey", true);
    row->rectTransform()->SetSizeDelta({0, 88});
    auto* rowGroup = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    rowGroup->SetPadding({14, 14, 10, 10});
    rowGroup->SetSpacing(12);
    rowGroup->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    rowGroup->SetChildForceExpandWidth(false);
    rowGroup->SetChildForceExpandHeight(false);
    MakeImage("icon", row->transform(), "icon_star");
    MakeLabel("tb_name", row->transform(), "Player " + std::to_string(i), 28);
    MakeLabel("tb_score", row->transform(), std::to_string(1000 * (51 - i)), 28);
    MakeButton("btn_rename", row->transform(), "button_green", "Go")->GetComponent<RectTransform>()->SetSizeDelta({110, 64});
  }
}

class UiWindow : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State&) override {
    engine_ = std::make_unique<engine::Engine>();
    engine::Screen::SetSize(720, 1280);
    engine::TextMeasurer::Install(&engine::TtfFonts::Instance());
    BuildWindow();
    engine::Input::PushTouch(0, engine::TouchPhase::Began, {360, 700});
    engine_->Step();
  }
  void TearDown(benchmark::State&) override {
    engine_.reset();
    engine::TextMeasurer::Install(nullptr);
  }

 protected:
  std::unique_ptr<engine::Engine> engine_;
};

BENCHMARK_DEFINE_F(UiWindow, FrameWithoutDrawing)(benchmark::State& state) {
  for (auto _ : state) engine_->Step();
}
BENCHMARK_REGISTER_F(UiWindow, FrameWithoutDrawing)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame with the whole window laid out again, as after a change of its contents.
BENCHMARK_DEFINE_F(UiWindow, FrameLaidOutAfresh)(benchmark::State& state) {
  for (auto _ : state) {
    engine::LayoutRebuilder::NoteChange();
    engine_->Step();
  }
}
BENCHMARK_REGISTER_F(UiWindow, FrameLaidOutAfresh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_DEFINE_F(UiWindow, FrameDrawnBySoftware)(benchmark::State& state) {
  engine::OffscreenRenderer target(720, 1280);
  engine::RenderFrame frame;
  for (int i = 0; i < 2; ++i) {  // textures, text images and stretched parts made once
    engine::Graphics::CollectFrame(frame);
    target.Draw(frame);
  }
  for (auto _ : state) {
    engine_->Step();
    engine::Graphics::CollectFrame(frame);
    target.Draw(frame);
  }
}
BENCHMARK_REGISTER_F(UiWindow, FrameDrawnBySoftware)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace
