#pragma once
#include <cstdint>
#include <string>

namespace qb {

// A named integer of the game with a default value; values start at the default each run and
// are never saved.
struct GameVariable {
  enum GameVariableType { eLocal = 0, eGloble = 1, eOther = 2 };  // for the editor only

  GameVariable() = default;
  GameVariable(std::string name, int32_t defaultValue, GameVariableType type)
      : mName_(std::move(name)), mDefaultValue_(defaultValue), mValue_(defaultValue), mType_(type) {}

  void ResetToDefaultValue() { mValue_ = mDefaultValue_; }
  void SetValue(int32_t v) { mValue_ = v; }
  void ChangeValue(int32_t v) { mValue_ += v; }
  int32_t GetValue() const { return mValue_; }

  std::string mName_;
  int32_t mDefaultValue_ = 0;
  int32_t mValue_ = 0;
  GameVariableType mType_ = eLocal;
  std::string mDescription_;
};

}  // namespace qb
