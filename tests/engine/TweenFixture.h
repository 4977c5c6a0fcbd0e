#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EngineFixture.h"
#include "ExpectNear.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace enginetest {

// A fresh engine whose frames step the tweens; 60 frames are one second.
class TweenTest : public EngineTest {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine().Step();
  }
  engine::Transform* Object(const char* name = "object", engine::Transform* parent = nullptr) {
    return engine::GameObject::Create(name, parent)->transform();
  }
  engine::TweenManager& manager() { return engine::TweenManager::Instance(); }
  // A linear move of the local x by this much.
  std::shared_ptr<engine::Tween> MoveX(engine::Transform* transform, float by = 1, float duration = 1) {
    auto tween = engine::Tweens::Move(transform, engine::Vec3{by, 0, 0}, duration, engine::Space::Local);
    tween->SetRelative().SetEase(engine::Ease::Linear);
    return tween;
  }
};

// Collects error lines while it lives.
class ErrorLines {
 public:
  ErrorLines() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) lines.emplace_back(text);
    });
  }
  ~ErrorLines() { engine::Log::SetSink(previous_); }
  std::vector<std::string> lines;

 private:
  engine::Log::Sink previous_;
};

}  // namespace enginetest
