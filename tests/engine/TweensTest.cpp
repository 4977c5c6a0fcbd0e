#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Axis;
using engine::Ease;
using engine::RotateMode;
using engine::Space;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;

namespace {
class TweensTest : public enginetest::TweenTest {};

template <typename T>
T* With(engine::Transform* transform) {
  return transform->gameObject()->AddComponent<T>();
}

// The angle from a to b, the short way round, in degrees.
float AngleBetween(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}
}  // namespace

TEST_F(TweensTest, EveryPropertyMovesFromItsValueToItsEnd) {
  // given one target per property, each at a known value
  auto* parent = Object("parent");
  parent->SetPosition({10, 0, 0});
  auto* child = Object("child", parent);
  auto* local = Object("local");
  auto* rect = With<engine::RectTransform>(Object("rect"));
  auto* scaled = Object("scaled");
  auto* turned = Object("turned");
  auto* group = With<engine::CanvasGroup>(Object("group"));
  auto* image = With<engine::Image>(Object("image"));
  auto* sprite = With<engine::SpriteRenderer>(Object("sprite"));
  auto* text = With<engine::TextMesh>(Object("text"));
  auto material = std::make_shared<engine::Material>("mask");
  material->SetFloat("_Fill", 0);
  float value = 2;
  struct Case {
    const char* name;
    std::shared_ptr<engine::Tween> tween;
    std::function<float()> read;
    float atHalf, atEnd;
  };
  // when each tweens linearly for one second
  Case cases[] = {
      {"world position", Tweens::Move(child, {20, 0, 0}, 1), [&] { return child->position().x; }, 15, 20},
      {"local position", Tweens::Move(local, {0, 4, 0}, 1, Space::Local), [&] { return local->localPosition().y; }, 2,
       4},
      {"anchored position", Tweens::MoveAnchored(rect, Vec2{0, 40}, 1), [&] { return rect->anchoredPosition().y; }, 20,
       40},
      {"scale", Tweens::Scale(scaled, 3.0f, 1), [&] { return scaled->localScale().z; }, 2, 3},
      {"rotation", Tweens::Rotate(turned, {0, 0, 90}, 1, RotateMode::Shortest, Space::Local),
       [&] { return turned->localEulerAngles().z; }, 45, 90},
      {"canvas group alpha", Tweens::Fade(group, 0, 1), [&] { return group->alpha(); }, 0.5f, 0},
      {"image alpha", Tweens::Fade(image, 0, 1), [&] { return image->color().a; }, 0.5f, 0},
      {"sprite alpha", Tweens::Fade(sprite, 0, 1), [&] { return sprite->color().a; }, 0.5f, 0},
      {"world text alpha", Tweens::Fade(text, 0, 1), [&] { return text->color().a; }, 0.5f, 0},
      {"material alpha", Tweens::Fade(material, 0, 1), [&] { return material->color().a; }, 0.5f, 0},
      {"material float", Tweens::MaterialFloat(material, "_Fill", 1, 1), [&] { return material->GetFloat("_Fill"); },
       0.5f, 1},
      {"value", Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10, 1), [&] { return value; }, 6, 10},
  };
  for (auto& c : cases) c.tween->SetEase(Ease::Linear);
  Frames(30);
  // then each is half-way after half a second
  for (auto& c : cases) EXPECT_NEAR(c.read(), c.atHalf, 1e-3f) << c.name;
  Frames(30);
  // and at its end, done, after one second
  for (auto& c : cases) {
    EXPECT_NEAR(c.read(), c.atEnd, 1e-4f) << c.name;
    EXPECT_FALSE(c.tween->IsActive()) << c.name;
  }
  EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweensTest, AnAxisTweenLeavesTheOtherAxesLive) {
  // given a position tween of y alone and an anchored tween of x alone
  auto* moved = Object();
  moved->SetLocalPosition({1, 2, 3});
  Tweens::Move(moved, Axis::Y, 10, 1, Space::Local);
  auto* rect = With<engine::RectTransform>(Object("rect"));
  rect->SetAnchoredPosition({5, 6});
  Tweens::MoveAnchored(rect, Axis::X, 50, 1);
  // when something else moves the other axes half-way
  Frames(30);
  moved->SetLocalPosition({7, moved->localPosition().y, 9});
  rect->SetAnchoredPosition({rect->anchoredPosition().x, 60});
  Frames(30);
  // then the tweens end on their axis and keep the others' new values
  enginetest::ExpectNear(moved->localPosition(), {7, 10, 9}, 1e-4f);
  enginetest::ExpectNear(rect->anchoredPosition(), {50, 60}, 1e-4f);
}

TEST_F(TweensTest, RelativeAndFromTweensStartWhereTheyShould) {
  // given objects at (10, 10) and (5, 5) and (5, 5)
  auto* relative = Object("relative");
  relative->SetLocalPosition({10, 10, 0});
  auto* from = Object("from");
  from->SetLocalPosition({5, 5, 0});
  auto* fromOffset = Object("fromOffset");
  fromOffset->SetLocalPosition({5, 5, 0});
  // when one moves by (0, 100), one from (0, 0), one from an offset of (0, -1)
  Tweens::Move(relative, {0, 100, 0}, 1, Space::Local)->SetRelative();
  Tweens::Move(from, {0, 0, 0}, 1, Space::Local)->From();
  Tweens::Move(fromOffset, {0, -1, 0}, 1, Space::Local)->From(true);
  // then the from tweens stand at their from values at once
  enginetest::ExpectNear(from->localPosition(), {0, 0, 0}, 1e-6f);
  enginetest::ExpectNear(fromOffset->localPosition(), {5, 4, 0}, 1e-6f);
  // and all end where the object was, or by the offset
  Frames(60);
  enginetest::ExpectNear(relative->localPosition(), {10, 110, 0}, 1e-4f);
  enginetest::ExpectNear(from->localPosition(), {5, 5, 0}, 1e-4f);
  enginetest::ExpectNear(fromOffset->localPosition(), {5, 5, 0}, 1e-4f);
}

TEST_F(TweensTest, RotationsGoTheShortWayOrBeyond360) {
  struct Case {
    const char* name;
    float from, to;
    RotateMode mode;
    float atHalf;
  };
  const Case cases[] = {
      {"short way across 0", 350, 10, RotateMode::Shortest, 0},
      {"short way of an angle past 360", 30, 450, RotateMode::Shortest, 60},
      {"the whole difference", 30, 450, RotateMode::Beyond360, 240},
      {"backwards the whole difference", 300, -60, RotateMode::Beyond360, 120},
  };
  std::vector<engine::Transform*> turned;
  for (const auto& c : cases) {
    turned.push_back(Object(c.name));
    turned.back()->SetLocalEulerAngles({0, 0, c.from});
    Tweens::Rotate(turned.back(), {0, 0, c.to}, 1, c.mode, Space::Local)->SetEase(Ease::Linear);
  }
  Frames(30);
  for (size_t i = 0; i < turned.size(); ++i)
    EXPECT_LT(AngleBetween(turned[i]->localEulerAngles().z, cases[i].atHalf), 0.01f) << cases[i].name;
  Frames(30);
  for (size_t i = 0; i < turned.size(); ++i)
    EXPECT_LT(AngleBetween(turned[i]->localEulerAngles().z, cases[i].to), 0.01f) << cases[i].name;
}

TEST_F(TweensTest, IntegerTweensWriteWholeStepsToTheirEnd) {
  // given a count-up from 0 to 3 over one second
  std::vector<int> written;
  int count = 0;
  Tweens::ToInt([&] { return count; },
                [&](int v) {
                  count = v;
                  written.push_back(v);
                },
                3, 1)
      ->SetEase(Ease::Linear);
  // when it runs
  Frames(61);
  // then it wrote every step from 0 to 3, rising
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.back(), 3);
  EXPECT_TRUE(std::is_sorted(written.begin(), written.end()));
  for (int step = 0; step <= 3; ++step) EXPECT_NE(std::find(written.begin(), written.end(), step), written.end()) << step;
}

TEST_F(TweensTest, APathIsWalkedAtConstantSpeedFromTheObject) {
  // given an object at (1, 1) following an L of length 4 given as offsets
  auto* walker = Object();
  walker->SetLocalPosition({1, 1, 0});
  Tweens::Path(walker, {{1, 0, 0}, {1, 3, 0}}, 1, engine::PathType::Linear, Space::Local)
      ->SetRelative()
      .SetEase(Ease::Linear);
  // when a quarter and a half of the time pass
  Frames(15);
  Vec3 quarter = walker->localPosition();
  Frames(15);
  // then it has covered a quarter and a half of the length, and ends at the last waypoint
  enginetest::ExpectNear(quarter, {2, 1, 0}, 1e-3f);
  enginetest::ExpectNear(walker->localPosition(), {2, 2, 0}, 1e-3f);
  Frames(30);
  enginetest::ExpectNear(walker->localPosition(), {2, 4, 0}, 1e-5f);
}

TEST_F(TweensTest, AShakeStaysInItsStrengthFadesAndComesBack) {
  // given a layer at rest, shaken in x and y for one second
  engine::Random::InitState(7);
  auto* layer = Object("layer");
  layer->SetLocalPosition({1, 2, 3});
  Tweens::Shake(layer, 1, {0.5f, 0.25f, 0}, 10, 90, true);
  // when it runs, noting how far it is from rest
  std::vector<Vec3> offsets;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    offsets.push_back(layer->localPosition() - Vec3{1, 2, 3});
  }
  // then it moved, never beyond the strength nor in z, less at the end than at the start
  float early = 0, late = 0, largest = 0;
  for (size_t i = 0; i < offsets.size(); ++i) {
    EXPECT_LE(std::fabs(offsets[i].x), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(offsets[i].y), 0.25f + 1e-5f);
    EXPECT_EQ(offsets[i].z, 0);
    float size = offsets[i].Length();
    largest = std::max(largest, size);
    if (i < 15) early = std::max(early, size);
    if (i >= 45 && i < 59) late = std::max(late, size);
  }
  EXPECT_GT(largest, 0.2f);
  EXPECT_LT(late, early);
  // and it is back at rest
  enginetest::ExpectNear(layer->localPosition(), {1, 2, 3}, 1e-6f);
}

TEST_F(TweensTest, AMissingTargetGivesAnInertTweenAndAnError) {
  // when tweens are asked of missing targets
  enginetest::ErrorLines errors;
  auto move = Tweens::Move(nullptr, Vec3{1, 0, 0}, 1);
  auto fade = Tweens::Fade(std::shared_ptr<engine::Material>(), 0, 1);
  auto value = Tweens::To(nullptr, nullptr, 1, 1);
  // then settings still chain on them, nothing plays and each is named in an error
  bool completed = false;
  move->SetEase(Ease::InSine).OnComplete([&] { completed = true; });
  Frames(70);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(fade->IsActive());
  EXPECT_FALSE(value->IsActive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(errors.lines.size(), 3u);
}

TEST_F(TweensTest, ATweenOfADestroyedTargetStopsSilently) {
  // given tweens of an object's transform, of a value linked to it and of a dropped material
  auto* doomed = Object("doomed");
  int completions = 0;
  float value = 0;
  Tweens::Move(doomed, Vec3{1, 0, 0}, 1)->OnComplete([&] { ++completions; });
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1)
      ->SetTarget(doomed->gameObject())
      .OnComplete([&] { ++completions; });
  auto material = std::make_shared<engine::Material>("gone");
  Tweens::Fade(material, 0, 1)->OnComplete([&] { ++completions; });
  // and one whose start destroys its target there and then
  auto* atOnce = Object("atOnce");
  Tweens::Move(atOnce, Vec3{1, 0, 0}, 1)
      ->OnStart([atOnce] { engine::DestroyImmediate(atOnce->gameObject()); })
      .OnComplete([&] { ++completions; });
  Frames(10);
  // when the object is destroyed and the material let go
  engine::Destroy(doomed->gameObject());
  material.reset();
  Frames(60);
  // then the tweens ended without completing and the value stopped where it was
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(manager().ActiveCount(), 0u);
  EXPECT_LT(value, 0.5f);
}
