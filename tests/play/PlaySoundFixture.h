#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PieceFixture.h"
#include "engine/audio/SilentAudioOutput.h"
#include "corelib/sound/SoundManager.h"
#include "engine/audio/WavFile.h"

namespace qb::testing {

// The piece fixture with a recording silent output and short silent clips under the named sounds,
// so that a test counts how often a sound was heard.
class PlaySoundTest : public PieceTest {
 protected:
  void SetUp() override {
    PieceTest::SetUp();
    auto output = std::make_unique<engine::SilentAudioOutput>();
    silent_ = output.get();
    engine::AudioOutput::Install(std::move(output));
    SoundManager::ResetForTests();
    SoundManager::GetInstance();
    Frame();
  }
  void TearDown() override {
    SoundManager::ResetForTests();
    PieceTest::TearDown();
    engine::AudioOutput::Install(nullptr);
  }
  void WriteSounds(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
      resources_->WriteBytes(std::string(name), ".wav", engine::WavFile::Encode(std::vector<int16_t>(220), 22050));
  }
  // How often the sound at this path was heard (clips go by the path's last part).
  int Heard(std::string_view path) const {
    std::string_view clip = path.substr(path.find_last_of('/') + 1);
    return static_cast<int>(std::count_if(silent_->started().begin(), silent_->started().end(), [clip](const auto& r) { return r.clip == clip; }));
  }
  engine::SilentAudioOutput* silent_ = nullptr;
};

}  // namespace qb::testing
