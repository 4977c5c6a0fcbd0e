#pragma once
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/audio/WavFile.h"

namespace enginetest {

// A fresh engine and a fresh silent output per test, whose record tells what played.
class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto output = std::make_unique<engine::SilentAudioOutput>();
    silent = output.get();
    engine::AudioOutput::Install(std::move(output));
  }
  void TearDown() override {
    engine::AudioOutput::Install(nullptr);
    EngineTest::TearDown();
  }
  // A clip of silence lasting this many seconds.
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, double seconds) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * 22050));
    std::string error;
    auto clip = engine::AudioClip::FromBytes(name, engine::WavFile::Encode(samples, 22050), error);
    EXPECT_TRUE(clip) << error;
    return clip;
  }
  std::vector<std::string> Heard() const {
    std::vector<std::string> names;
    for (const auto& r : silent->started()) names.push_back(r.clip);
    return names;
  }
  engine::SilentAudioOutput* silent = nullptr;
};

}  // namespace enginetest
