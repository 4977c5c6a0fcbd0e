#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qb {

// The game's static tuning, read by the rules, the after-shot behaviours, the play layer and the
// pieces. Only attack.enable changes while the game runs (the developer panel's auto attack).
class GamePlayConfig {
 public:
  // The play layer's aim highlight.
  struct Select {
    Select() = default;
    Select(bool enable, bool chain, int32_t scope, int32_t bubble) : enable(enable), scope(scope), bubble(bubble), chain(chain) {}
    bool enable = false;
    int32_t scope = 0;
    int32_t bubble = 0;
    bool chain = false;
  };
  // The auto-play of the play layer.
  struct Attack {
    int32_t levelType = 0;
    bool enable = false;
    int32_t repeat = 0;
    int32_t interval = 0;
    int32_t angle = 0;
    std::vector<int32_t> levels;
  };

  static Select select;
  static Attack attack;
  static inline int32_t propBombRange = 2;
  static inline int32_t showSelectedType = 2;
  static inline int32_t propFlameEnergyCapacity = 6;
  static inline int32_t ballDeadsSoundMaxCount = 7;
  // Multiplier of the level reader's weighted star thresholds.
  static inline int32_t ballWeightScore = 10;
  static inline int32_t ballChompyMeetingType = 1;
  static inline bool ballBlackHolePriority = false;
  static inline bool ballFallImmediately = true;
  static inline bool ballShowLocation = false;
  static inline bool ballChompyCanEatHiddenCloak = false;
  static inline bool propBombEffect = true;
  static inline bool shootballDieImmediately = true;
  static inline bool ballPitcherShootRandomLocation = false;
  static inline bool ballPiecherShootSerial = true;
  static inline float coverScaleIfExistFlip = 1.0f;
  static inline float coverScaleIfExistMask = 0.8f;
  static inline float coverScaleIfExistLamber = 0.8f;
  static inline int32_t propBlackHoleEatType = 1;
  static inline int32_t SPACE_LINE_EXT = 0;
  static inline std::string version = "1.1.180";
};

}  // namespace qb
