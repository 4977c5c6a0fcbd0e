#pragma once
#include <cstdint>

namespace qb {

// Stone kinds of a drill wall cell (bits 0 to 7 of its code).
enum class BrickType : int32_t { eNone = 0, eStone1 = 1, eStone2 = 2, eStone3 = 4, eStone4 = 8 };

// Covers of a drill wall cell (bits 8 to 15): ore of three tiers on eStone2 (eGold1 to eGold3)
// and on eStone4 (eGold4 to eGold6), or a chest, which is a cell of its own without stone.
enum class BrickCoverType : int32_t {
  eNone = 0,
  eGold1 = 256,
  eGold2 = 512,
  eGold3 = 1024,
  eGold4 = 2048,
  eGold5 = 4096,
  eGold6 = 8192,
  eChest = 0x4000,
};

// The cell codes of the drill wall.
class DrillBase {
 public:
  static constexpr int32_t BrickTypeMask = 0xFF;
  static constexpr int32_t BrickCoverTypeMask = 0xFF00;
  static constexpr int32_t ChestCode = static_cast<int32_t>(BrickCoverType::eChest);

  static int32_t GetBrickType(int32_t code) { return code & BrickTypeMask; }
  static int32_t GetBrickCoverType(int32_t code) { return code & BrickCoverTypeMask; }
  // Ore is any cover bit but the chest's.
  static bool HasOre(int32_t code) { return (GetBrickCoverType(code) & ~ChestCode) != 0; }
  static bool IsChest(int32_t code) { return code == ChestCode; }
  // The ore tier 0 to 2 of a code that has ore, else -1.
  static int OreTier(int32_t code);
};

}  // namespace qb
