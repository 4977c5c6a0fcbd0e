/*
 * Prepares sound tests that need no audio device: playback goes to an output that records each
 * clip it is asked to start. Set-up goes from the engine and output through the files on disk to
 * the asset manager and then the sound manager, each step relying on those before it. Tests call
 * the manager, advance frames and compare what was heard.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "corelib/sound/SoundManager.h"
#include "corelib/sound/SoundManagerEx.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "scene/AssetManager.h"
#include "scene/EventSoundHook.h"
#include "scene/TempResources.h"

namespace corelibtest {

// A fresh engine with a recording silent output, the sound manager, and sound resources written
// under "sounds/" (each a short silent WAV named after its file).
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>();
    auto output = std::make_unique<engine::SilentAudioOutput>();
    // The raw pointer is taken before ownership moves to the audio system. It stays valid until
    // TearDown installs a null output.
    silent = output.get();
    engine::AudioOutput::Install(std::move(output));
    resources_ = std::make_unique<scenetest::TempResources>("sounds");
    // Each file has 2205 samples at 22050 Hz, which is 0.1 s. The files must exist before the
    // asset manager loads.
    for (const char* name : {"sounds/pop", "sounds/gameplay/coin_get", "music/theme"})
      resources_->WriteBytes(name, ".wav", engine::WavFile::Encode(std::vector<int16_t>(2205), 22050));
    qb::AssetManager::ResetForTests();
    qb::AssetManager::GetInstance().Load();
    manager = qb::SoundManager::GetInstance();
    // One frame passes here so that a test begins with the manager already started.
    engine_->Step();
  }
  // The event player and the managers go first, while the engine and the output they use still
  // exist. The output is removed last, and silent dangles from then on.
  void TearDown() override {
    qb::EventSoundHook::SetPlayer(nullptr);
    qb::SoundManagerEx::ResetForTests();
    qb::SoundManager::ResetForTests();
    qb::AssetManager::ResetForTests();
    engine_.reset();
    resources_.reset();
    engine::AudioOutput::Install(nullptr);
  }
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }
  // The clips heard so far, in order.
  std::vector<std::string> Heard() const {
    // Only the starts are listed, so a clip that was stopped or has ended still appears.
    std::vector<std::string> names;
    for (const auto& r : silent->started()) names.push_back(r.clip);
    return names;
  }
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& path) { return engine::AudioClip::Load(path); }

  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<scenetest::TempResources> resources_;
  engine::SilentAudioOutput* silent = nullptr;
  qb::SoundManager* manager = nullptr;
};

}  // namespace corelibtest
