// soundsynth <table.json> <out-dir>: writes every sound of the recipe table as a WAV file below
// the output folder (the build's generated resources).
#include <fstream>
#include <iostream>

#include "engine/audio/SoundSynth.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: soundsynth <table.json> <out-dir>\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  if (table.is_discarded()) {
    std::cerr << "soundsynth: " << argv[1] << " is not valid JSON\n";
    return 1;
  }
  std::string error;
  if (!engine::SoundSynth::WriteAll(table, argv[2], error)) {
    std::cerr << "soundsynth: " << error << "\n";
    return 1;
  }
  return 0;
}
