#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The game's sounds, made from a table of recipes (assets/synth/sounds.json) at build time and
// written as 16-bit mono WAV files among the generated resources:
//   { "presets": { "click": [ { "wave": "square", "from": 1400, "to": 900, "seconds": 0.04 } ] },
//     "sounds":  { "sounds/btn_click": { "preset": "click" },
//                  "sounds/ball_shot": { "preset": "whoosh", "pitch": 1.2, "volume": 0.8 },
//                  "music/map_bgm1":   { "segments": [ ... ], "repeat": 4 } } }
// A sound is a preset or its own "segments", tuned by "pitch" (frequency factor), "volume" and
// "repeat" (back-to-back copies). A segment is a tone ("wave": "sine", "square", "triangle" or
// "saw", sweeping from "from" to "to" Hz), "noise" or "silence", lasting "seconds" at "volume"
// (0..1) with linear "attack" and "release" (seconds); it starts where the one before it ends,
// or at its own "at" (seconds), and overlapping segments mix. Noise is seeded by the sound's
// name, so every build writes the same bytes.
class SoundSynth {
 public:
  static constexpr int kSampleRate = 22050;

  // One sound's samples; empty with error set for a bad recipe.
  static std::vector<int16_t> Render(const std::string& name, const nlohmann::json& sound,
                                     const nlohmann::json& presets, std::string& error);
  // Writes every sound of the table as "<out>/<name>.wav"; false with error at the first bad one.
  static bool WriteAll(const nlohmann::json& table, const std::filesystem::path& out, std::string& error);
};

}  // namespace engine
