/*
 * Keeps the installed output in a function-local static that is never left null, so Current can
 * dereference it unchecked.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/SilentAudioOutput.h"

namespace engine {

namespace {
std::unique_ptr<AudioOutput>& Installed() {
  static std::unique_ptr<AudioOutput> output = std::make_unique<SilentAudioOutput>();
  return output;
}
}  // namespace

AudioOutput& AudioOutput::Current() { return *Installed(); }

AudioOutput::Voice AudioOutput::NewVoice() {
  static Voice last = 0;
  return ++last;
}

// Destroys the previous output, so references taken from Current before this dangle.
void AudioOutput::Install(std::unique_ptr<AudioOutput> output) {
  Installed() = output ? std::move(output) : std::make_unique<SilentAudioOutput>();
}

}  // namespace engine
